import QtQuick
import Velmar.Presenter.Ui

// The single-audio field.
MediaField { kind: "audio"; title: "Áudio" }
