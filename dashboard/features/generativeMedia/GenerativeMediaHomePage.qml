import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.GenerativeMedia
import Velmar.Theme

// "Mídia Generativa": the church's generations as cards, by status, with view and delete.
Item {
    id: page
    objectName: "generativeMediaHomePage"

    GenerativeMediaHomePageController {
        id: ctrl
        onRemoved: (text) => { bar.text = text; bar.failure = false; barTimer.restart() }
    }
    Rectangle { anchors.fill: parent; color: Theme.surface }

    VAppBar {
        id: appBar
        width: parent.width
        title: "Mídia Generativa"
        ToolButton { objectName: "refreshGenerations"; onClicked: ctrl.list.restart(); contentItem: VIcon { name: "refresh"; size: 20 } }
    }
    Row {
        id: tools
        anchors.top: appBar.bottom
        x: 16
        // As tall as the labelled filter with a margin: at 64 its box ran under the first card.
        height: statusFilter.height + 16
        spacing: 16
        VDropdown {
            id: statusFilter
            objectName: "statusFilter"
            anchors.verticalCenter: parent.verticalCenter
            width: 200
            labelText: "Filtrar por status"
            items: ["Todos", "pending", "completed", "failed"]
            value: ctrl.statusFilter
            onChanged: (v) => ctrl.statusFilter = v
        }
        VButton { objectName: "newGeneration"; anchors.verticalCenter: parent.verticalCenter; label: "Nova Geração"; onClicked: ctrl.newGeneration() }
    }
    ListView {
        id: cards
        objectName: "generationsList"
        anchors.top: tools.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        visible: ctrl.loaded && ctrl.list.model.count > 0
        clip: true
        spacing: 12
        model: ctrl.list.model
        ScrollBar.vertical: ScrollBar {}
        // The next page comes as the end of the list shows.
        onAtYEndChanged: if (atYEnd && ctrl.list.canLoadMore) ctrl.list.fetchMore()
        delegate: Rectangle {
            id: card
            required property var record
            required property int index
            x: 16
            width: cards.width - 32
            height: 96
            radius: 12
            color: Theme.surfaceContainer
            readonly property var kinds: ({ completed: ["#2e7d32", "checkmark"], pending: ["orange", "clockOutline"],
                                           failed: ["#c62828", "alertTriangleOutline"], other: ["grey", "questionMark"] })
            Rectangle {
                id: circle
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 40
                height: 40
                radius: 20
                color: card.kinds[card.record.statusKind][0]
                VIcon { anchors.centerIn: parent; name: card.kinds[card.record.statusKind][1]; size: 20; color: "white" }
            }
            Column {
                x: 72
                width: parent.width - x - 56
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                VText { width: parent.width; maxLines: 1; font.bold: true; text: card.record.titleText; color: Theme.onSurface }
                VText { text: "Status: " + card.record.status; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                VText { text: "Tipo: " + card.record.mediaType; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                VText { text: "Criado: " + card.record.createdText; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
            }
            TapHandler { onTapped: page.view(card.index) }
            ToolButton {
                objectName: "generationMenu"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                contentItem: VIcon { name: "moreVertical"; size: 20 }
                onClicked: menu.open()
                Menu {
                    id: menu
                    IconMenuItem { text: "Visualizar"; iconName: "eyeOutline"; onTriggered: page.view(card.index) }
                    IconMenuItem {
                        text: "Deletar"
                        iconName: "trash2Outline"
                        onTriggered: VModal.showVDialog("Confirmar exclusão", {
                            description: "Tem certeza que deseja deletar esta geração?",
                            buttons: [{ label: "Cancelar", value: false, outlined: true, primary: false },
                                      { label: "Deletar", value: true, primary: true }]
                        }, function (answer) { if (answer === true) ctrl.remove(card.index, card.record.id || "") })
                    }
                }
            }
        }
        footer: Item {
            width: cards.width
            height: ctrl.list.canLoadMore ? 64 : 16
            VBusyIndicator { anchors.centerIn: parent; running: ctrl.list.canLoadMore; visible: running }
        }
    }
    PullToRefresh {
        anchors.fill: cards
        visible: cards.visible
        flickable: cards
        refreshing: ctrl.list.refreshing
        // The app bar holds the refresh button.
        showHint: false
        onRefresh: ctrl.list.refresh()
    }
    VBusyIndicator { anchors.centerIn: parent; running: !ctrl.loaded; visible: running }
    VText {
        objectName: "noGenerations"
        anchors.centerIn: parent
        visible: ctrl.loaded && ctrl.list.model.count === 0 && !ctrl.list.model.loading
        text: "Nenhuma geração encontrada"
        color: Theme.onSurfaceVariant
    }
    MessageBar { id: bar; anchors.bottom: parent.bottom; anchors.horizontalCenter: parent.horizontalCenter }
    Timer { id: barTimer; interval: 4000; onTriggered: bar.text = "" }

    function view(row) {
        VModal.showVDialog("Detalhes da Geração", { description: ctrl.detailsText(row), buttons: [{ label: "Fechar", value: true }] })
    }

    // A menu entry led by its icon.
    component IconMenuItem: MenuItem {
        id: entry
        property string iconName
        contentItem: Row {
            spacing: 12
            VIcon { anchors.verticalCenter: parent.verticalCenter; name: entry.iconName; size: 20; color: Theme.onSurface }
            VText { anchors.verticalCenter: parent.verticalCenter; text: entry.text; color: Theme.onSurface }
        }
    }

    Component.onCompleted: ctrl.initState()
}
