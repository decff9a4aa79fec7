import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.Album
import Velmar.Theme

// The album's photos in cursor pages; a processed photo opens in the file viewer.
Item {
    id: page
    objectName: "photoHomePage"
    required property var record
    // The album details page's "Imagens" tab hands the album here.
    property var album: record

    PhotoHomePageController { id: ctrl; album: page.album }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    VAppBar {
        id: bar
        width: parent.width
        title: ctrl.title
        ToolButton { objectName: "sharePhotos"; onClicked: ctrl.share(); contentItem: VIcon { name: "share"; size: 20 } }
    }
    Flickable {
        id: scroll
        objectName: "photosScroll"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: ctrl.loaded
        contentHeight: Math.max(body.implicitHeight, height + 1)
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Column {
            id: body
            width: scroll.width
            topPadding: 20
            spacing: 16
            QzGrid {
                objectName: "photoGrid"
                x: 20
                width: parent.width - 40
                breakpoints: ctrl.gridBreakpoints
                horizontalSpacing: 16
                verticalSpacing: 16
                Repeater {
                    model: ctrl.list.model
                    delegate: Rectangle {
                        id: photo
                        required property var record
                        required property int index
                        implicitHeight: 228
                        radius: 12
                        color: Theme.surfaceContainer
                        Row {
                            x: 12
                            y: 12
                            width: parent.width - 24
                            spacing: 8
                            VIcon { id: kind; name: ctrl.iconFor(photo.record.mediaType); size: 18; color: Theme.onSurface }
                            VText { width: parent.width - kind.width - 8; maxLines: 1; font.bold: true; text: photo.record.displayName; color: Theme.onSurface }
                        }
                        ImageNetwork {
                            x: 12
                            y: 40
                            width: parent.width - 24
                            height: 180
                            url: photo.record.thumbnailUrl
                        }
                        TapTarget { radius: parent.radius + 3; onActivated: ctrl.openFile(photo.index, photo.record.id) }
                    }
                }
            }
            VButton {
                objectName: "loadMoreButton"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: ctrl.list.canLoadMore && ctrl.list.model.count > 0 && !ctrl.list.model.loading
                label: "Carregar mais"
                onClicked: ctrl.list.fetchMore()
            }
            VText {
                visible: ctrl.list.model.count === 0 && !ctrl.list.model.loading
                anchors.horizontalCenter: parent.horizontalCenter
                text: "Nenhum arquivo encontrado"
                color: Theme.onSurfaceVariant
            }
            Item { width: 1; height: 86 }
        }
    }
    PullToRefresh {
        anchors.fill: scroll
        visible: scroll.visible
        flickable: scroll
        refreshing: ctrl.list.refreshing
        onRefresh: ctrl.list.restart()
    }
    CardLoadingPage {
        anchors.top: bar.bottom
        x: 20
        width: parent.width - 40
        height: parent.height - bar.height
        visible: !ctrl.loaded || ctrl.list.model.loading && ctrl.list.model.count === 0
        theme: 2
    }
    RoundButton {
        objectName: "addPhotos"
        visible: ctrl.loaded
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        radius: 16
        padding: 16
        highlighted: true
        contentItem: Row {
            spacing: 8
            VIcon { name: "plus"; size: 20; color: Theme.onPrimary }
            VText { text: "Adicionar"; color: Theme.onPrimary }
        }
        onClicked: ctrl.addPhotos()
    }

    Component.onCompleted: ctrl.initState()
}
