import QtQuick
import QtQuick.Controls
import Velmar.Presenter

// "Carregar mais" under a list: a spinner while loading, else the button; nothing at the end.
Item {
    id: root
    property bool loading: false
    property bool ended: false
    signal loadMore()
    visible: !ended
    implicitHeight: visible ? (loading ? 150 : 64) : 0
    VBusyIndicator { anchors.centerIn: parent; running: root.loading; visible: root.loading }
    VButton {
        objectName: "loadMoreButton"
        visible: !root.loading
        x: 20
        width: parent.width - 40
        anchors.verticalCenter: parent.verticalCenter
        label: "Carregar mais"
        onClicked: root.loadMore()
    }
}
