import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Dashboard.People

// "Exportar dados": the fields of the spreadsheet in three collapsible sections, the people
// filters, and "Baixar dados da membresia". The sheet closes with the download link.
Item {
    id: sheet
    objectName: "exportReportListPage"
    implicitHeight: 10000  // a sheet is as tall as its page asks: as tall as it may be

    ExportReportListController {
        id: ctrl
        onDownloaded: (link) => VModal.closeTop(link)
    }

    function openFilters() {
        VModal.openBottomSheet(filtersComponent, { values: ctrl.filterValues }, function (result) { ctrl.applyFilters(result) })
    }
    Component { id: filtersComponent; FiltersPeopleScreen {} }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Exportar dados"
            leading: Component { IconAction { objectName: "closeExport"; glyph: "EvaIcons.close"; tip: "Fechar"; onClicked: VModal.closeTop(undefined) } }
        }
        body: VScrollView {
            id: scroll
            Column {
                x: 20
                width: scroll.width - 40
                spacing: 16
                topPadding: 8
                bottomPadding: 24
                VText { width: parent.width; maxLines: 3; text: "Selecione os dados necessários para o relatório"; font.bold: true; font.pixelSize: 22; color: Theme.onSurface }
                CardFilter {
                    objectName: "exportFilters"
                    icon: "EvaIcons.funnelOutline"
                    title: "Filtros (" + ctrl.activeFilters + ") "
                    tapAction: function () { sheet.openFilters() }
                }
                // By count, each entry read by index: a tick or an opened section changes the
                // values, and a model of values would rebuild every row, taking the keys away.
                Repeater {
                    model: ctrl.sections.length
                    Rectangle {
                        id: section
                        objectName: "exportSection"
                        required property int index
                        readonly property var entry: ctrl.sections[index] || ({ fields: [] })
                        width: parent ? parent.width : 0  // no parent while the sheet closes
                        height: header.height + (body.visible ? body.height : 0)
                        radius: 16
                        color: Theme.surfaceContainerLowest
                        border.width: 1
                        border.color: Qt.alpha(Theme.shadow, 0.08)
                        clip: true
                        Behavior on height { NumberAnimation { duration: 200 } }
                        Item {
                            id: header
                            width: parent.width
                            height: 56
                            // Inset: the section clips whatever stands outside it, the ring too.
                            TapTarget {
                                objectName: "sectionHeader"
                                anchors.margins: 4
                                radius: 12
                                onActivated: ctrl.toggleOpen(section.index)
                            }
                            ToolButton {
                                id: selectAll
                                objectName: "selectAll"
                                x: 8
                                anchors.verticalCenter: parent.verticalCenter
                                icon.source: ""
                                contentItem: VIcon {
                                    name: section.entry.allSelected ? "EvaIcons.checkmarkSquare2Outline" : "EvaIcons.squareOutline"
                                    color: Theme.primary
                                }
                                onClicked: ctrl.toggleAll(section.index)
                            }
                            VText {
                                anchors.left: selectAll.right
                                anchors.leftMargin: 8
                                anchors.right: chevron.left
                                anchors.verticalCenter: parent.verticalCenter
                                text: section.entry.title
                                font.bold: true
                                color: Theme.onSurface
                            }
                            VIcon {
                                id: chevron
                                anchors.right: parent.right
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                name: section.entry.open ? "EvaIcons.arrowIosUpward" : "EvaIcons.arrowIosDownward"
                                color: Theme.onSurfaceVariant
                            }
                        }
                        Column {
                            id: body
                            y: header.height
                            width: parent.width
                            visible: section.entry.open
                            bottomPadding: 8
                            Repeater {
                                model: section.entry.fields.length
                                RowCheckBox {
                                    required property int index
                                    readonly property var field: section.entry.fields[index] || ({})
                                    ringInside: true
                                    objectName: "field_" + field.key
                                    x: 8
                                    width: body.width - 16
                                    text: field.label
                                    checked: field.checked
                                    onToggled: ctrl.setField(section.index, field.key, checked)
                                }
                            }
                        }
                    }
                }
            }
        }
        bottomBar: VBottomAppBar {
            padding: 16
            VButton {
                objectName: "downloadButton"
                width: parent.width
                label: "Baixar dados da membresia"
                onClicked: ctrl.download()
            }
        }
    }
}
