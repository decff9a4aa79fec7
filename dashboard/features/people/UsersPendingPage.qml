import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.People

// "Pendentes": links to approve and links to complete, split by three chips.
Item {
    id: page
    objectName: "usersPendingPage"

    UsersPendingPageController { id: controller }
    Component.onCompleted: controller.initState()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Pendentes"
            IconAction { objectName: "refreshButton"; visible: controller.list.loaded; glyph: "EvaIcons.refreshOutline"; tip: "Atualizar"; onClicked: controller.list.reload() }
            ViewToggle { visible: controller.list.loaded; gridView: controller.list.gridView; onChosen: (grid) => controller.list.gridView = grid }
        }
        body: Item {
            CardLoadingPage { x: 16; y: 16; width: parent.width - 32; theme: 2; visible: !controller.list.loaded }
            ColumnLayout {
                anchors.fill: parent
                visible: controller.list.loaded
                spacing: 8
                Flickable {
                    Layout.fillWidth: true
                    Layout.preferredHeight: 48
                    contentWidth: chipRow.width + 32
                    flickableDirection: Flickable.HorizontalFlick
                    clip: true
                    Row {
                        id: chipRow
                        x: 16
                        y: 6
                        spacing: 10
                        Repeater {
                            model: controller.chips
                            CardFilter {
                                id: pendingChip
                                required property string modelData
                                objectName: "chip " + modelData
                                title: modelData
                                selected: controller.chip === modelData
                                tapAction: () => controller.filterPeople(pendingChip.modelData)
                            }
                        }
                    }
                }
                VScrollView {
                    id: scroll
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    ColumnLayout {
                        x: 16
                        width: scroll.width - 32
                        spacing: 16
                        EmptyPage {
                            objectName: "pendingEmpty"
                            Layout.fillWidth: true
                            visible: shownCount.count === 0
                            title: "Nenhuma pessoa encontrada"
                            description: controller.emptyText
                        }
                        QzGrid {
                            Layout.fillWidth: true
                            visible: controller.list.gridView && shownCount.count > 0
                            breakpoints: [460, 880, 1200, 1600]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Repeater {
                                id: shownCount
                                model: controller.shown
                                delegate: PersonCard {
                                    required property int index
                                    required property var model
                                    visible: controller.list.gridView
                                    avatarWithoutPhoto: false
                                    name: model.name
                                    photo: model.photo
                                    firstLine: model.stateLine
                                    secondLine: model.sinceLine
                                    onTapped: controller.open(controller.loadedRow(index))
                                }
                            }
                        }
                        DataTable {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Math.min(contentHeight + headerHeight, Math.max(320, scroll.height - 120))
                            visible: !controller.list.gridView && shownCount.count > 0
                            model: controller.list.gridView ? null : controller.shown
                            columns: [{ title: "Nome", role: "name", width: 150 }, { title: "Status", role: "status", width: 250 }]
                            onRowTapped: (row, record) => controller.open(controller.loadedRow(row))
                        }
                        LoadMoreFooter {
                            Layout.fillWidth: true
                            loading: controller.list.model.loading && controller.list.loaded
                            canLoadMore: controller.list.canLoadMore
                            onLoadMore: controller.list.loadMore()
                        }
                        Item { implicitHeight: 24 }
                    }
                }
            }
            PullToRefresh {
                anchors.fill: parent
                visible: controller.list.loaded
                flickable: scroll.flickable
                refreshing: !controller.list.loaded
                // The app bar holds the refresh button.
                showHint: false
                onRefresh: controller.list.reload()
            }
        }
    }
}
