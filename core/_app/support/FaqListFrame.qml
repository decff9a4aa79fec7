import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.App.Support

// The body of a help-centre list page: the placeholder until the first page, the retry box when
// the load failed on the only page, else the header, the tiles, "Carregar mais" and the empty
// state, under pull to refresh.
Item {
    id: root
    property var controller
    property Component header
    property Component footer
    property string emptyTitle
    property string emptyDescription
    // Tiles of categories show the icon and the description.
    property bool categories: false

    CardLoadingPage {
        objectName: "faqPlaceholder"
        anchors.fill: parent
        implicitWidth: 0  // filled by its parent: the skeleton's own width measure loops
        visible: !root.controller.loaded && !root.controller.showsRetry
        theme: 3
    }
    BoxTryAgain {
        objectName: "faqRetry"
        visible: root.controller.showsRetry
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        message: root.controller.failure
        onRetry: root.controller.start()
    }

    VScrollView {
        id: scroll
        anchors.fill: parent
        visible: root.controller.loaded
        Column {
            width: parent.width
            Loader { width: parent.width; sourceComponent: root.header }
            Column {
                x: 16
                width: parent.width - 32
                topPadding: 8
                bottomPadding: 8
                spacing: 2
                Repeater {
                    model: root.controller.list.model
                    FaqTile {
                        required property int index
                        required property var model
                        objectName: "faqTile"
                        first: index === 0
                        last: index === root.controller.list.model.count - 1
                        icon: root.categories && model.icon ? model.icon : ""
                        title: model.title || ""
                        subtitle: root.categories && model.description ? model.description : ""
                        onTapped: {
                            const path = root.controller.pathAt(index, model.id || "")
                            if (path !== "") Navigation.push(path, root.controller.recordAt(index, model.id || ""))
                        }
                    }
                }
            }
            FaqEmptyState {
                visible: root.controller.list.empty
                width: parent.width
                title: root.emptyTitle
                description: root.emptyDescription
            }
            Item {
                visible: root.controller.list.canLoadMore
                width: parent.width
                implicitHeight: 80
                VButton {
                    objectName: "loadMoreButton"
                    anchors.centerIn: parent
                    primary: false
                    secondary: true
                    label: "Carregar mais"
                    enabled: !root.controller.list.loadingMore
                    onClicked: root.controller.loadMore()
                }
            }
            Loader { width: parent.width; sourceComponent: root.footer }
            Item { width: 1; height: 24 }
        }
    }
    PullToRefresh {
        anchors.fill: scroll
        visible: scroll.visible
        flickable: scroll.flickable
        refreshing: false
        onRefresh: root.controller.start()
    }
}
