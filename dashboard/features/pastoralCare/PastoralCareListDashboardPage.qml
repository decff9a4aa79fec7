import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell
import Velmar.Presenter.Pages
import Velmar.Dashboard.PastoralCare

// "Atendimentos": the church's pastoral-care meetings as cards or a table, with the reason
// chips, the filters screen, the favourite pin and "Novo". Entry 0 of the module's shell.
Item {
    id: page
    objectName: "pastoralCareListPage"

    PastoralCareListPageController { id: ctrl }

    ModuleHomeShellState { id: where }
    Component.onCompleted: ctrl.initState()

    Component { id: filtersScreen; FiltersPastoralCareScreen {} }
    function openFilters() {
        VModal.openModalPage(filtersScreen, { values: ctrl.filterValues }, (result) => ctrl.applyFilterResult(result))
    }

    ModuleListView {
        anchors.fill: parent
        controller: ctrl.list
        rows: ctrl.shown
        rowCount: ctrl.shownCount
        showsEmpty: ctrl.showsEmpty
        title: "Atendimentos"
        showsBack: !where.embedded
        emptyTitle: "Nenhum atendimento encontrado"
        emptyText: ctrl.reasonEmptyText
        newLabel: "Novo"
        columns: [{ title: "Pastor(a)", role: "servedByName", width: 150 },
                  { title: "Participantes", role: "participantNames", width: 250 },
                  { title: "Data", role: "dateText", width: 110 },
                  { title: "Motivo", role: "reasonLabel", width: 250 }]
        barActions: Row {
            VToolButton {
                objectName: "favoritePin"
                ToolTip.visible: hovered
                ToolTip.text: "Fixar no início"
                contentItem: VIcon { name: ctrl.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"; size: 20; color: Theme.onSurface }
                onClicked: ctrl.toggleFavorite()
            }
            VToolButton {
                objectName: "filtersButton"
                ToolTip.visible: hovered
                ToolTip.text: "Filtros"
                contentItem: VIcon { name: "EvaIcons.funnelOutline"; size: 22; color: Theme.onSurface }
                onClicked: page.openFilters()
                Rectangle {
                    objectName: "filtersDot"
                    visible: ctrl.filtersActive
                    width: 8; height: 8; radius: 4
                    color: Theme.primary
                    anchors.top: parent.top
                    anchors.right: parent.right
                    anchors.margins: 6
                }
            }
        }
        // The cards keep the grid's 16 clear of the chips above them.
        intro: Column {
            spacing: 8
            readonly property bool shows: reasonRow.visible || activeFilters.visible
            topPadding: shows ? 6 : 0
            bottomPadding: shows ? 16 : 0
            ListView {
                id: reasonRow
                objectName: "reasonChips"
                visible: ctrl.reasonChips.length > 0
                width: parent.width
                height: visible ? contentItem.childrenRect.height : 0
                orientation: ListView.Horizontal
                spacing: 10
                boundsBehavior: Flickable.StopAtBounds
                // By count: a choice gives new chips, and rebuilt ones would drop the keys the
                // chosen one held.
                model: ctrl.reasonChips.length
                delegate: CardFilter {
                    required property int index
                    readonly property var chip: ctrl.reasonChips[index] || ({})
                    title: chip.label || ""
                    selected: chip.selected === true
                    tapAction: () => ctrl.selectReason(chip.value)
                }
            }
            Column {
                id: activeFilters
                objectName: "activeFilters"
                visible: ctrl.filtersActive
                width: parent.width
                spacing: 6
                Row {
                    spacing: 6
                    VIcon { name: "EvaIcons.funnelOutline"; size: 16; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                    VText { text: "Filtros Ativos"; font.bold: true; color: Theme.onSurface; anchors.verticalCenter: parent.verticalCenter }
                    VButton {
                        objectName: "clearFilters"
                        anchors.verticalCenter: parent.verticalCenter
                        primary: false
                        backgroundColor: "transparent"
                        horizontalPadding: 12
                        label: "Limpar"
                        onClicked: ctrl.clearFilters()
                    }
                }
                Flow {
                    width: parent.width
                    spacing: 8
                    Repeater {
                        model: ctrl.filterChips
                        CardFilter {
                            required property var modelData
                            objectName: "filterChip_" + modelData.key
                            title: modelData.text
                            trailingIcon: "EvaIcons.close"
                            tapAction: () => ctrl.removeFilter(modelData.key)
                        }
                    }
                }
            }
        }
        card: Rectangle {
            id: cell
            property var record
            property int index
            implicitHeight: Math.max(84, content.implicitHeight + 24)
            radius: 15
            color: Theme.primaryContainer
            Row {
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: 12
                VIcon { name: "EvaIcons.peopleOutline"; size: 24; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    id: content
                    width: parent.width - 36
                    spacing: 4
                    VText { width: parent.width; maxLines: 2; text: cell.record ? cell.record.servedByName : ""; font.bold: true; color: Theme.onPrimaryContainer }
                    VText { width: parent.width; maxLines: 2; text: cell.record ? "Motivo: " + cell.record.reasonLabel : ""; color: Theme.onPrimaryContainer }
                    VText { text: cell.record ? "Data: " + cell.record.dateText : ""; color: Theme.onPrimaryContainer }
                }
            }
        }
        onOpenRequested: (record, row) => ctrl.openShown(row)
        onCreateRequested: ctrl.create()
    }
    // The first load, before any row: the kit's loading placeholder.
    CardLoadingPage {
        objectName: "pastoralCareLoading"
        x: 25
        y: 120
        width: parent.width - 50
        height: parent.height - y
        visible: !ctrl.list.loaded && ctrl.list.model.loading
        theme: 2
    }
}
