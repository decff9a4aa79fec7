import QtQuick
import Velmar.Presenter.Pages

// A church module that is not available yet.
SoonPage {
    required property var params
    required property var record
    required property var query
}
