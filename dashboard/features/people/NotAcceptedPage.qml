import QtQuick
import Velmar.Presenter

// A refused or cancelled link: only the app bar.
Item {
    objectName: "notAcceptedPage"
    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {}
        body: Item {}
    }
}
