import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Dashboard.Finance

// "Balancete": the period's lines grouped by classification, with subtotals and the grand total.
Item {
    id: page
    objectName: "financialSnapshotPage"

    FinancialSnapshotController { id: snapshot }
    Component.onCompleted: snapshot.initState()
    Component { id: filtersScreen; FiltersTransactionsScreen {} }

    DateRangePicker {
        id: rangePicker
        title: "Selecione o período"
        minimumDate: new Date(2020, 0, 1)
        maximumDate: new Date(2100, 0, 1)
        onPicked: (start, end) => snapshot.choosePeriod(start, end)
    }
    function openFilters() {
        VModal.openModalPage(filtersScreen, { values: snapshot.filterValues(), hiddenFields: snapshot.hiddenFilterFields() },
                             (answer) => snapshot.answerFilters(answer))
    }
    readonly property var columnWidths: [260, 160, 150, 150, 150]
    readonly property real tableWidth: Math.max(width, 870)

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Balancete" }
        body: Item {
            VBusyIndicator { anchors.centerIn: parent; running: visible; visible: !snapshot.loaded }
            VText {
                objectName: "snapshotEmpty"
                anchors.centerIn: parent
                visible: snapshot.empty
                text: "Nenhum dado encontrado."
                color: Theme.onSurface
            }
            Column {
                id: content
                anchors.fill: parent
                Flickable {
                    objectName: "snapshotHeader"
                    width: parent.width
                    height: 56
                    contentWidth: filterRow.width + 32
                    clip: true
                    Row {
                        id: filterRow
                        x: 16
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 8
                        CardFilter {
                            objectName: "periodButton"
                            title: snapshot.periodText
                            icon: "EvaIcons.calendarOutline"
                            tapAction: snapshot.loaded ? () => rangePicker.openRange(snapshot.startDate, snapshot.endDate) : null
                        }
                        CardFilter { objectName: "accountsButton"; title: snapshot.accountsText; tapAction: () => page.openFilters() }
                        CardFilter { objectName: "costCentersButton"; title: snapshot.costCentersText; tapAction: () => page.openFilters() }
                    }
                }
                Rectangle {
                    objectName: "balanceBanner"
                    visible: snapshot.loaded && !snapshot.empty
                    width: parent.width
                    height: bannerText.implicitHeight + 24
                    color: Qt.alpha(snapshot.balanced ? Theme.successContainer : Theme.errorContainer, 0.4)
                    Column {
                        id: bannerText
                        anchors.centerIn: parent
                        width: parent.width - 32
                        readonly property color ink: snapshot.balanced ? Theme.onSuccessContainer : Theme.onErrorContainer
                        VText { width: parent.width; textAlign: Text.AlignHCenter; font.bold: true; color: bannerText.ink; text: snapshot.totalsText }
                        VText { width: parent.width; textAlign: Text.AlignHCenter; font.bold: true; color: bannerText.ink
                                text: snapshot.balanced ? "Balancete conferido: Débitos = Créditos."
                                                        : "Balancete incorreto: Há diferença entre débitos e créditos." }
                    }
                }
                VScrollView {
                    id: scroll
                    visible: snapshot.loaded && !snapshot.empty
                    width: parent.width
                    height: parent.height - y
                    Flickable {
                        width: parent.width
                        height: table.height
                        contentWidth: page.tableWidth
                        flickableDirection: Flickable.HorizontalFlick
                        clip: true
                        Column {
                            id: table
                            width: page.tableWidth
                            Row {
                                height: 44
                                Repeater {
                                    model: ["Nome", "Classificação", "Débito", "Crédito", "Saldo Final"]
                                    Item {
                                        required property string modelData
                                        required property int index
                                        width: page.columnWidths[index] * page.tableWidth / 870
                                        height: 44
                                        VText { x: 12; anchors.verticalCenter: parent.verticalCenter; font.bold: true
                                                text: parent.modelData; color: Theme.onSurfaceVariant }
                                    }
                                }
                            }
                            Repeater {
                                model: snapshot.rows
                                Rectangle {
                                    id: rowItem
                                    required property var modelData
                                    required property int index
                                    objectName: "snapshotRow_" + index
                                    width: page.tableWidth
                                    height: 44
                                    color: modelData.kind === "group" ? Qt.alpha(Theme.surfaceContainerHighest, 0.2)
                                         : modelData.kind === "total" ? Qt.alpha(Theme.surfaceContainerHighest, 0.4) : "transparent"
                                    Row {
                                        anchors.fill: parent
                                        Repeater {
                                            model: [rowItem.modelData.name, rowItem.modelData.classification,
                                                    rowItem.modelData.debit, rowItem.modelData.credit, rowItem.modelData.balance]
                                            Item {
                                                id: slot
                                                required property var modelData
                                                required property int index
                                                readonly property var line: rowItem.modelData
                                                width: page.columnWidths[index] * page.tableWidth / 870
                                                height: 44
                                                Row {
                                                    x: slot.index === 0 && slot.line.kind === "line" ? 48 : 12
                                                    anchors.verticalCenter: parent.verticalCenter
                                                    spacing: 4
                                                    VIcon {
                                                        visible: slot.index === 0 && slot.line.kind === "group"
                                                        anchors.verticalCenter: parent.verticalCenter
                                                        name: slot.line.expanded ? "EvaIcons.chevronUpOutline" : "EvaIcons.chevronDownOutline"
                                                        size: 18
                                                        color: Theme.onSurface
                                                    }
                                                    VText { text: slot.modelData; font.bold: slot.line.kind !== "line"; color: Theme.onSurface; maxLines: 1 }
                                                }
                                            }
                                        }
                                    }
                                    Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: Theme.outlineVariant }
                                    TapTarget { enabled: rowItem.modelData.kind === "group"; radius: 4; onActivated: snapshot.toggleGroup(rowItem.modelData.name) }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
