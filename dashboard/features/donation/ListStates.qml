import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.State

// What a donation list shows before its first page: the loading cards, or "Tentar novamente"
// after a failed first page. Covers the list while either applies.
Rectangle {
    id: root
    required property ModuleListController list
    property string title
    property bool showsBack: true
    readonly property bool active: !list.loaded || list.firstPageFailed
    visible: active
    color: Theme.surface

    VAppBar { id: bar; width: parent.width; title: root.title; automaticallyImplyLeading: root.showsBack }
    CardLoadingPage {
        objectName: "listLoading"
        visible: !root.list.firstPageFailed
        anchors.top: bar.bottom
        width: parent.width
        theme: 2
    }
    BoxTryAgain {
        objectName: "listRetry"
        visible: root.list.firstPageFailed
        anchors.centerIn: parent
        width: Math.min(parent.width - 48, 420)
        message: root.list.model.error
        onRetry: root.list.retry()
    }
}
