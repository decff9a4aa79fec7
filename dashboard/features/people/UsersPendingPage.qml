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
    property var params: ({})
    property var record
    property var query: ({})

    UsersPendingPageController { id: state }
    Component.onCompleted: state.initState()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Pendentes"
            IconAction { visible: state.ready; glyph: "EvaIcons.refreshOutline"; tip: "Atualizar"; onClicked: state.reload() }
            ViewToggle { visible: state.ready; gridView: state.gridView; onChosen: (grid) => state.gridView = grid }
        }
        body: Item {
            CardLoadingPage { x: 16; y: 16; width: parent.width - 32; theme: 2; visible: !state.ready }
            ColumnLayout {
                anchors.fill: parent
                visible: state.ready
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
                            model: state.chips
                            CardFilter {
                                required property string modelData
                                objectName: "chip " + modelData
                                title: modelData
                                selected: state.chip === modelData
                                onTapped: state.filterPeople(modelData)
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
                            description: state.emptyText
                        }
                        QzGrid {
                            Layout.fillWidth: true
                            visible: state.gridView && shownCount.count > 0
                            breakpoints: [460, 880, 1200, 1600]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Repeater {
                                id: shownCount
                                model: state.shown
                                delegate: PersonCard {
                                    required property int index
                                    required property var model
                                    visible: state.gridView
                                    avatarWithoutPhoto: false
                                    name: model.name
                                    photo: model.photo
                                    firstLine: model.stateLine
                                    secondLine: model.sinceLine
                                    onTapped: state.openPerson(state.loadedRow(index), model.id)
                                }
                            }
                        }
                        DataTable {
                            Layout.fillWidth: true
                            Layout.preferredHeight: Math.min(contentHeight + headerHeight, Math.max(320, scroll.height - 120))
                            visible: !state.gridView && shownCount.count > 0
                            model: state.gridView ? null : state.shown
                            columns: [{ title: "Nome", role: "name", width: 150 }, { title: "Status", role: "status", width: 250 }]
                            onRowTapped: (row, record) => state.openPerson(state.loadedRow(row), record.id)
                        }
                        LoadMoreFooter {
                            Layout.fillWidth: true
                            loading: state.list.model.loading && state.ready
                            canLoadMore: state.canLoadMore
                            onLoadMore: state.loadMore()
                        }
                        Item { implicitHeight: 24 }
                    }
                }
            }
            PullToRefresh {
                anchors.fill: parent
                visible: state.ready
                flickable: scroll.flickable
                refreshing: !state.ready
                onRefresh: state.reload()
            }
        }
    }
}
