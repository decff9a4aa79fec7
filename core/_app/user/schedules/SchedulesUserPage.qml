import QtQuick
import Velmar.Presenter.Pages

// Not available yet: the kit's coming-soon page.
SoonPage {
    objectName: "schedulesUserPage"
    property var params
    property var record
    property var query
}
