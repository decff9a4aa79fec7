import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Event
import Velmar.Theme

// The church's events: chips by publication, cards or table, "Carregar mais", the entries to a
// new event, the editor and ticket validation.
Item {
    id: page
    objectName: "eventDashboardPage"

    EventDashboardPageController { id: ctrl }
    ModuleHomeShellState { id: shell }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    Column {
        anchors.fill: parent
        ChurchHeaderSlot {
            id: header
            width: parent.width
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        Item {
            width: parent.width
            height: parent.height - header.height

            ModuleListView {
                id: list
                anchors.fill: parent
                controller: ctrl.events
                title: "Eventos"
                emptyTitle: "Nenhum evento encontrado"
                emptyText: ctrl.emptyText
                newLabel: "Novo Evento"
                columns: [{ title: "Título", role: "title", width: 150 },
                          { title: "Conteúdo", role: "description", width: 250 },
                          { title: "Status", role: "visibility", width: 90 }]
                cellText: (role, value) => role === "visibility" ? (value ? "Publicado" : "Rascunho") : (value ? String(value) : "")
                barActions: VToolButton {
                    objectName: "ticketValidationButton"
                    ToolTip.visible: hovered
                    ToolTip.text: "Validar Ingressos"
                    contentItem: VIcon { name: "camera"; size: 22; color: Theme.onSurface }
                    onClicked: ctrl.openTicketValidation()
                }
                intro: Item {
                    implicitHeight: infoBox.height + 16
                    Rectangle {
                        id: infoBox
                        width: parent.width
                        height: info.implicitHeight + 32
                        radius: 12
                        color: Theme.tertiaryContainer
                        VText {
                            id: info
                            x: 16
                            y: 16
                            width: parent.width - 32
                            font.bold: true
                            color: Theme.onTertiaryContainer
                            text: "O módulo de eventos é ideal para adicionar eventos únicos ou pontuais. Para eventos que se repetem, como cultos semanais ou programações fixas, use o módulo de agendas recorrentes."
                        }
                    }
                }
                card: Rectangle {
                    id: card
                    property var record
                    property int index
                    readonly property bool hasCover: !!record && ctrl.hasCover(record.cover)
                    implicitHeight: Math.max(84, texts.implicitHeight + 16)
                    radius: 15
                    color: Theme.primaryContainer
                    ImageNetwork {
                        id: cover
                        visible: card.hasCover
                        x: 4
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 76 : 0
                        height: 76
                        radius: 16
                        url: card.hasCover ? card.record.cover : ""
                    }
                    Column {
                        id: texts
                        x: cover.width + 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 12
                        spacing: 2
                        Row {
                            width: parent.width
                            spacing: 6
                            VIcon {
                                id: statusIcon
                                name: card.record && card.record.visibility ? "globe" : "edit"
                                size: 18
                                color: Theme.onPrimaryContainer
                            }
                            VText {
                                width: parent.width - statusIcon.width - 6
                                maxLines: 2
                                font.bold: true
                                color: Theme.onPrimaryContainer
                                text: card.record ? card.record.title : ""
                            }
                        }
                        VText {
                            width: parent.width
                            maxLines: 2
                            color: Theme.onPrimaryContainer
                            text: card.record ? card.record.description : ""
                        }
                        VText {
                            width: parent.width
                            maxLines: 1
                            font.pixelSize: 12
                            color: Theme.onPrimaryContainer
                            text: card.record ? ctrl.updatedText(card.record.updatedAt || "") : ""
                        }
                    }
                }
                onOpenRequested: (record, row) => ctrl.openEvent(row, record.id)
                onCreateRequested: ctrl.newEvent()
            }
            // The first load, before any row: the kit's loading placeholder.
            CardLoadingPage {
                objectName: "eventsLoading"
                x: 25
                // Under the app bar: its chips and toggle stay pressable while a chip's first page loads.
                y: AppBarRules.expandedHeight + (list.controller.chipRows.length ? list.chipBandHeight : 0)
                width: parent.width - 50
                height: parent.height - y
                visible: !ctrl.events.loaded && ctrl.events.model.loading
                theme: 2
            }
        }
    }

    Component.onCompleted: ctrl.initState()
}
