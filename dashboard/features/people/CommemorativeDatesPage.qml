import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Theme
import Velmar.Dashboard.People

// "Comemorações": people with a commemorative date on the chosen day, as cards or a table.
Item {
    id: page
    objectName: "commemorativeDatesPage"

    CommemorativeDatesPageController { id: controller }
    Component.onCompleted: controller.initState()

    DatePicker {
        id: datePicker
        title: "Selecione o dia e mês"
        minimumDate: new Date(1900, 0, 1)
        maximumDate: new Date(2100, 0, 1)
        onPicked: (day, end, text) => controller.onDateSelected(text)
    }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: "Comemorações"
            IconAction {
                objectName: "pickDate"
                glyph: "EvaIcons.calendarOutline"
                tip: "Selecione o dia e mês"
                onClicked: datePicker.openAt(controller.dayLine.substring(4))
            }
            ViewToggle { visible: controller.list.loaded; gridView: controller.list.gridView; onChosen: (grid) => controller.list.gridView = grid }
        }
        body: ColumnLayout {
            spacing: 8
            VText {
                objectName: "dayLine"
                Layout.leftMargin: 20
                text: controller.dayLine
                color: Theme.onSurfaceVariant
            }
            WeekStrip {
                objectName: "weekStrip"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                selectedDate: Date.fromLocaleString(Qt.locale("en_US"), controller.selectedDay, "yyyy-MM-dd")
                onPicked: (iso) => controller.onDateSelected(iso)
            }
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
                    // By count: each choice gives new chips, and rebuilt ones would drop the keys
                    // the chosen one held.
                    Repeater {
                        model: controller.chips.length
                        CardFilter {
                            id: dateChip
                            required property int index
                            readonly property var chip: controller.chips[index] || ({})
                            objectName: "chip " + (chip.key || "")
                            title: chip.label || ""
                            selected: chip.selected === true
                            tapAction: () => controller.onDateTypeChanged(!dateChip.selected, dateChip.chip.key)
                        }
                    }
                }
            }
            CardFilter {
                objectName: "applyFilters"
                Layout.alignment: Qt.AlignHCenter
                visible: controller.filtersChanged
                selected: true
                title: "Aplicar"
                tapAction: () => controller.applyFilters()
            }
            Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
            Item {
                Layout.fillWidth: true
                Layout.fillHeight: true
                CardLoadingPage {
                    x: 16; y: 16; width: parent.width - 32; theme: 2
                    visible: !controller.list.loaded && !controller.list.firstPageFailed
                }
                ColumnLayout {
                    anchors.centerIn: parent
                    visible: controller.list.firstPageFailed && !controller.list.loaded
                    VBusyIndicator { Layout.alignment: Qt.AlignHCenter }
                    VButton { objectName: "retryFirstPage"; label: "Carregar mais"; onClicked: controller.list.retry() }
                }
                // A page of its own: inside the list's column it got no height and hid its text.
                EmptyPage {
                    objectName: "commemorationsEmpty"
                    anchors.fill: parent
                    visible: controller.list.loaded && controller.list.empty
                    title: "Nenhuma data comemorativa encontrada"
                    description: "Nenhuma pessoa encontrada com os filtros aplicados."
                }
                VScrollView {
                    id: scroll
                    anchors.fill: parent
                    visible: controller.list.loaded && !controller.list.empty
                    ColumnLayout {
                        x: 20
                        width: scroll.width - 40
                        spacing: 16
                        Item { implicitHeight: 2 }
                        QzGrid {
                            objectName: "commemorationsGrid"
                            Layout.fillWidth: true
                            visible: controller.list.gridView && !controller.list.empty
                            breakpoints: [460, 880, 1200, 1600]
                            horizontalSpacing: 16
                            verticalSpacing: 16
                            Repeater {
                                model: controller.list.gridView ? controller.list.model : null
                                delegate: PersonCard {
                                    required property int index
                                    required property var model
                                    name: model.name
                                    photo: model.photo
                                    firstLine: model.numberLine
                                    secondLine: model.sinceLine
                                    onTapped: controller.open(index)
                                }
                            }
                        }
                        // As tall as all its rows, so they scroll with the page and "Carregar mais"
                        // follows the last one; it only drags sideways. The e-mail takes the width
                        // the other columns leave.
                        DataTable {
                            objectName: "commemorationsTable"
                            Layout.fillWidth: true
                            Layout.preferredHeight: headerHeight + rowHeight * count
                            visible: !controller.list.gridView && !controller.list.empty
                            headerPositioning: ListView.InlineHeader
                            interactive: contentWidth > width
                            flickableDirection: Flickable.HorizontalFlick
                            ScrollBar.vertical: ScrollBar { policy: ScrollBar.AlwaysOff }
                            model: controller.list.gridView ? null : controller.list.model
                            columns: [
                                { title: "Matrícula", role: "registration", width: 100 },
                                { title: "Foto", role: "photo", width: 60, picture: true, icon: true, align: "center" },
                                { title: "Nome", role: "name", width: 250 },
                                { title: "Função", role: "role", width: 150 },
                                { title: "Telefone", role: "phone", width: 150 },
                                { title: "Email", role: "email", width: Math.max(220, width - 710) }
                            ]
                            cellIcon: (role, value, record) => ({ name: "EvaIcons.personOutline", color: Theme.onSurfaceVariant })
                            onRowTapped: (row, record) => controller.open(row)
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
                PullToRefresh {
                    anchors.fill: scroll
                    visible: scroll.visible
                    flickable: scroll.flickable
                    refreshing: !controller.list.loaded
                    // No corner button over the first card: F5 and the pull refresh the list.
                    showHint: false
                    onRefresh: controller.refreshPeoples()
                }
            }
        }
    }
}
