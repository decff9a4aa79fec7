import QtQuick
import Velmar.Presenter.Pages

// A church module that is not available yet.
SoonPage {
}
