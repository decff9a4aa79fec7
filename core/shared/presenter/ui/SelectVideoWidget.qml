import QtQuick
import Velmar.Presenter.Ui

// The single-video field; redrawn with its texts whenever its width changes.
MediaField { kind: "video"; title: "Adicione um vídeo, selecione da mídia ou entre com uma URL" }
