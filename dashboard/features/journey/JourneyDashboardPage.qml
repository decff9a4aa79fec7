import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Journey
import Velmar.Theme

// The church's journey tracks: chips by visibility, cards or table, more on scrolling or with
// "Carregar mais", a new track and each track's details.
Item {
    id: page
    objectName: "journeyDashboardPage"

    JourneyDashboardPageController { id: ctrl }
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
                anchors.fill: parent
                controller: ctrl.tracks
                title: "Jornadas"
                emptyTitle: "Nenhuma jornada encontrada"
                emptyText: ctrl.emptyText
                emptyImage: "image://picture/Velmar/Dashboard/Journey/images/3d_location.svg"
                newLabel: "Nova Jornada"
                columns: [{ title: "Título", role: "title", width: 150 },
                          { title: "Descrição", role: "description", width: 250 },
                          { title: "Status", role: "visibility", width: 90, align: "center", icon: true },
                          { title: "Configurações", role: "mustFollowOrder", width: 150, icons: true }]
                statusOnIcon: "eyeOutline"
                statusOffIcon: "eyeOffOutline"
                cellIcons: (role, value, r) => ctrl.switchIcons(r)
                card: Rectangle {
                    id: card
                    property var record
                    property int index
                    implicitHeight: Math.max(84, texts.implicitHeight + 24)
                    radius: 15
                    color: Theme.primaryContainer
                    Column {
                        id: texts
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - 32
                        spacing: 4
                        Row {
                            width: parent.width
                            spacing: 8
                            VIcon {
                                id: visibilityIcon
                                name: card.record && card.record.visibility ? "eyeOutline" : "eyeOffOutline"
                                size: 18
                                color: Theme.onPrimaryContainer
                            }
                            VText {
                                width: parent.width - visibilityIcon.width - 8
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
                        Row {
                            topPadding: 4
                            spacing: 6
                            opacity: 0.8
                            Repeater {
                                model: card.record ? ctrl.switchIcons(card.record) : []
                                VIcon { required property var modelData; name: modelData.name; size: 16; color: Theme.onPrimaryContainer }
                            }
                        }
                    }
                }
                onOpenRequested: (record, row) => ctrl.editTrack(row, record.id)
                onCreateRequested: ctrl.addTrack()
            }
            // Loading with no track shown: a progress indicator in the middle.
            VBusyIndicator {
                objectName: "tracksLoading"
                anchors.centerIn: parent
                running: visible
                visible: ctrl.tracks.model.loading && ctrl.tracks.model.count === 0
            }
        }
    }

    Component.onCompleted: ctrl.initState()
}
