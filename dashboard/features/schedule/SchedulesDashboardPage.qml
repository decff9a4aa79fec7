import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Schedule

// "Programações": the church's recurring programmes as cards or a table, with the publication
// chips, "Carregar mais" and the entry to a new programme.
Item {
    id: page
    objectName: "schedulesDashboardPage"

    SchedulesDashboardPageController { id: ctrl }
    ModuleHomeShellState { id: shell }
    Component.onCompleted: ctrl.initState()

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
                id: moduleList
                anchors.fill: parent
                controller: ctrl.list
                title: "Programações"
                emptyTitle: "Nenhuma programação encontrada"
                emptyText: ctrl.emptyText
                newLabel: "Nova"
                columns: [{ title: "Título", role: "title", width: 150 }, { title: "Descrição", role: "description", width: 250 },
                          { title: "Início", role: "startTime", width: 90 }, { title: "Término", role: "endTime", width: 90 },
                          { title: "Status", role: "visibility", width: 90, align: "center", icon: true }]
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
                            text: "O módulo de agendas recorrentes é ideal para programações que acontecem com frequência, como cultos semanais ou eventos mensais. Se você precisa adicionar um evento único ou pontual, use o módulo de eventos."
                        }
                    }
                }
                card: Rectangle {
                    id: card
                    property var record
                    property int index
                    readonly property bool hasCover: !!record && record.hasCover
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
                                name: card.record && card.record.visibility ? "EvaIcons.checkmarkCircle2Outline" : "EvaIcons.closeSquareOutline"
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
                        VText { objectName: "schedulePhrase"; width: parent.width; maxLines: 2; color: Theme.onPrimaryContainer
                                text: card.record ? card.record.phrase : "" }
                        VText { width: parent.width; maxLines: 1; color: Theme.onPrimaryContainer
                                text: card.record ? card.record.timeText : "" }
                    }
                }
                onOpenRequested: (record, row) => ctrl.open(row)
                onCreateRequested: ctrl.create()
            }
            CardLoadingPage {
                objectName: "schedulesLoading"
                x: 25
                // Under the app bar: its chips and toggle stay pressable while a chip's first page loads.
                y: AppBarRules.expandedHeight + (moduleList.controller.chipRows.length ? moduleList.chipBandHeight : 0)
                width: parent.width - 50
                height: parent.height - y
                visible: !ctrl.list.loaded && ctrl.list.model.loading
                theme: 2
            }
        }
    }
}
