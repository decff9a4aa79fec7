import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Finance

// The frame of the categories and cost-centres lists: the view toggle, optional chips, cards or
// a table with pull-to-refresh and "Carregar mais", the empty state and the "+" button.
VScaffold {
    id: page
    // A CatalogListController.
    required property var controller
    // What the cards and the table show (the list's model or a chip's view of it).
    required property var rows
    property string title
    property var chipLabels: []
    property string selectedChip
    property string emptyText
    property string emptyButton
    property string fabLabel
    // One card; it gets `record` and `index`.
    property Component card
    property var columns: []
    property var cellIcon: null
    property var cellText: null
    signal chipChosen(string label)
    // A row of `rows` was tapped.
    signal opened(int row)
    readonly property var list: controller.list

    appBar: VAppBar {
        title: page.title
        HeaderIconButton {
            objectName: "cardsViewButton"
            visible: page.list.loaded
            icon: "EvaIcons.grid"
            tooltip: "Cartões"
            color: page.list.gridView ? Theme.primary : Theme.onSurfaceVariant
            onClicked: page.list.gridView = true
        }
        HeaderIconButton {
            objectName: "tableViewButton"
            visible: page.list.loaded
            icon: "EvaIcons.list"
            tooltip: "Tabela"
            color: !page.list.gridView ? Theme.primary : Theme.onSurfaceVariant
            onClicked: page.list.gridView = false
        }
    }
    floatingActionButton: VButton {
        objectName: "newButton"
        visible: page.list.loaded
        label: page.fabLabel
        leadingIcon: "EvaIcons.plus"
        onClicked: page.controller.create()
    }

    body: Item {
        CardLoadingPage { anchors.fill: parent; theme: 2; visible: !page.list.loaded }
        Column {
            anchors.fill: parent
            visible: page.list.loaded
            Flickable {
                visible: page.chipLabels.length > 0
                width: parent.width
                height: visible ? 56 : 0
                contentWidth: chipRow.width + 32
                clip: true
                Row {
                    id: chipRow
                    x: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 8
                    Repeater {
                        model: page.chipLabels
                        CardFilter {
                            required property string modelData
                            objectName: "chip_" + modelData
                            title: modelData
                            selected: page.selectedChip === modelData
                            tapAction: () => page.chipChosen(modelData)
                        }
                    }
                }
            }
            Item {
                width: parent.width
                height: parent.height - y
                VScrollView {
                    id: scroll
                    anchors.fill: parent
                    visible: page.list.gridView || page.rows.count === 0
                    Column {
                        id: content
                        width: parent.width
                        padding: 16
                        spacing: 16
                        Column {
                            objectName: "catalogEmpty"
                            visible: page.rows.count === 0
                            width: content.width - 32
                            topPadding: 48
                            spacing: 12
                            VText { width: parent.width; textAlign: Text.AlignHCenter; font.bold: true
                                    font.pixelSize: VType.titleLarge; color: Theme.onSurface
                                    text: "Sua gestão financeira começa aqui" }
                            VText { width: parent.width; textAlign: Text.AlignHCenter; color: Theme.onSurfaceVariant; text: page.emptyText }
                            VButton { anchors.horizontalCenter: parent.horizontalCenter; label: page.emptyButton
                                      onClicked: page.controller.create() }
                        }
                        QzGrid {
                            objectName: "catalogCards"
                            width: content.width - 32
                            breakpoints: [650, 1150, 1600, 1950]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Repeater { model: page.rows; delegate: page.card }
                        }
                        Item {
                            visible: page.list.canLoadMore
                            width: content.width - 32
                            height: page.list.model.loading ? 150 : moreButton.height
                            VBusyIndicator { anchors.centerIn: parent; running: visible; visible: page.list.model.loading }
                            VButton {
                                id: moreButton
                                objectName: "loadMoreButton"
                                visible: !page.list.model.loading
                                anchors.horizontalCenter: parent.horizontalCenter
                                label: "Carregar mais"
                                onClicked: page.list.fetchMore()
                            }
                        }
                        Item { width: 1; height: 86 }
                    }
                }
                PullToRefresh {
                    anchors.fill: scroll
                    visible: scroll.visible
                    flickable: scroll.flickable
                    refreshing: page.list.refreshing
                    // No corner button over the first card: F5 and the pull refresh the list.
                    showHint: false
                    onRefresh: page.controller.refresh()
                }
                Item {
                    anchors.fill: parent
                    visible: !scroll.visible
                    DataTable {
                        objectName: "catalogTable"
                        anchors.fill: parent
                        anchors.bottomMargin: tableMore.visible ? tableMore.height + 16 : 0
                        model: page.rows
                        columns: page.columns
                        cellIcon: page.cellIcon
                        cellText: page.cellText
                        onRowTapped: (row) => page.opened(row)
                    }
                    VButton {
                        id: tableMore
                        visible: page.list.canLoadMore
                        enabled: !page.list.model.loading
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        label: "Carregar mais"
                        onClicked: page.list.fetchMore()
                    }
                }
            }
        }
    }
}
