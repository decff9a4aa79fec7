import QtQuick
import QtQuick.Controls
import Velmar.Presenter

// Under a people list: a spinner while a page loads, "Carregar mais" while more can be asked,
// nothing at the end.
Item {
    id: root
    property bool loading: false
    property bool canLoadMore: false
    signal loadMore()
    implicitHeight: loading ? 150 : (canLoadMore ? 64 : 0)
    visible: loading || canLoadMore
    VBusyIndicator { anchors.centerIn: parent; running: root.loading; visible: root.loading }
    VButton {
        objectName: "loadMoreButton"
        anchors.centerIn: parent
        visible: !root.loading && root.canLoadMore
        primary: false
        label: "Carregar mais"
        onClicked: root.loadMore()
    }
}
