import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Ministry
import Velmar.Theme

// The church's ministries: chips by publication, cards or table, "Carregar mais", a new
// ministry and each ministry's details.
Item {
    id: page
    objectName: "ministryHomePage"

    MinistryHomePageController { id: ctrl }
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
                id: moduleList
                anchors.fill: parent
                controller: ctrl.ministries
                title: "Ministérios"
                emptyTitle: "Nenhum ministério encontrado"
                emptyText: ctrl.emptyText
                newLabel: "Adicionar Ministério"
                sidePadding: 20
                columns: [{ title: "Título", role: "title", width: 150 },
                          { title: "Conteúdo", role: "content", width: 250 },
                          { title: "Status", role: "visibility", width: 90, align: "center", icon: true }]
                cellText: (role, value) => value ? String(value) : ""
                statusOnIcon: "checkmarkCircleOutline"
                statusOffIcon: "closeSquareOutline"
                intro: Item {
                    implicitHeight: infoBox.height + 24
                    Rectangle {
                        id: infoBox
                        y: 8
                        width: parent.width
                        height: info.implicitHeight + 40
                        radius: 16
                        color: Theme.tertiaryContainer
                        VText {
                            id: info
                            x: 20
                            y: 20
                            width: parent.width - 40
                            font.bold: true
                            color: Theme.onTertiaryContainer
                            text: "No módulo de ministérios, você pode cadastrar os ministérios e departamentos da sua igreja — como louvor, intercessão, jovens, crianças e muitos outros. Uma forma organizada de apresentar e envolver cada área da igreja!"
                        }
                    }
                }
                card: Rectangle {
                    id: card
                    property var record
                    property int index
                    readonly property bool hasImage: !!record && ctrl.hasImage(record.image)
                    implicitHeight: Math.max(84, Math.max(texts.implicitHeight, hasImage ? 76 : 0) + 32)
                    radius: 15
                    color: Theme.primaryContainer
                    ImageNetwork {
                        id: cover
                        visible: card.hasImage
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: visible ? 76 : 0
                        height: 76
                        radius: 16
                        url: card.hasImage ? card.record.image : ""
                    }
                    Column {
                        id: texts
                        x: card.hasImage ? cover.width + 32 : 16
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - 16
                        spacing: 10
                        Row {
                            width: parent.width
                            spacing: 8
                            VIcon {
                                id: statusIcon
                                name: card.record && card.record.visibility ? "checkmarkCircleOutline" : "closeSquareOutline"
                                size: 20
                                color: Theme.onPrimaryContainer
                            }
                            VText {
                                width: parent.width - statusIcon.width - 8
                                font.bold: true
                                font.pixelSize: VType.titleMedium
                                color: Theme.onPrimaryContainer
                                text: card.record ? card.record.title : ""
                            }
                        }
                        VText {
                            width: parent.width
                            maxLines: 1
                            font.pixelSize: VType.bodySmall
                            color: Theme.onPrimaryContainer
                            text: card.record ? card.record.content : ""
                        }
                    }
                }
                onOpenRequested: (record, row) => ctrl.openMinistry(row, record.id)
                onCreateRequested: ctrl.newMinistry()
            }
            CardLoadingPage {
                objectName: "ministriesLoading"
                x: 20
                // Under the app bar: its chips and toggle stay pressable while a chip's first page loads.
                y: AppBarRules.expandedHeight + (moduleList.controller.chipRows.length ? moduleList.chipBandHeight : 0)
                width: parent.width - 40
                height: parent.height - y
                visible: !ctrl.ministries.loaded && ctrl.ministries.model.loading
                theme: 2
            }
            // A failed first page: its message and another try.
            BoxTryAgain {
                objectName: "ministriesRetry"
                anchors.centerIn: parent
                width: Math.min(parent.width - 40, 420)
                visible: ctrl.ministries.firstPageFailed && !ctrl.ministries.model.loading
                message: ctrl.ministries.model.error
                onRetry: ctrl.ministries.retry()
            }
        }
    }

    Component.onCompleted: ctrl.initState()
}
