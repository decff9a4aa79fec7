import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages

// What stands above the receivable rows: a spinner while a fresh load runs, the empty state
// when none came, else the optional title and subtitle.
Column {
    id: root
    property var paging               // the PagedListController
    property string title
    property string subtitle
    readonly property bool none: paging.model.count === 0
    Item {
        visible: root.none && root.paging.model.loading
        width: root.width
        height: visible ? 150 : 0
        VBusyIndicator { anchors.centerIn: parent; running: parent.visible }
    }
    Column {
        objectName: "payablesEmpty"
        visible: root.none && !root.paging.model.loading
        width: root.width
        topPadding: 24
        spacing: 8
        TintedPicture { anchors.horizontalCenter: parent.horizontalCenter; picture: "empty"; width: 150; height: 150; tint: Theme.onSurface }
        VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Nenhuma movimentação encontrada"; font.bold: true; color: Theme.onSurface }
        VText { width: parent.width; textAlign: Text.AlignHCenter; text: "Ainda não há movimentações cadastradas."; color: Theme.onSurfaceVariant }
    }
    Column {
        visible: !root.none && root.title !== ""
        x: 20
        width: root.width - 40
        topPadding: 16
        spacing: 2
        VText { text: root.title; font.bold: true; font.pixelSize: VType.titleLarge; color: Theme.onSurface }
        VText { text: root.subtitle; color: Theme.onSurfaceVariant }
    }
}
