import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Dashboard.Account

// "Resumo": the period's net, the daily bars or the accumulated line, and the totals of the
// period or of the day picked on a bar.
VScrollView {
    id: root
    required property ExtractDashboardPageController controller
    objectName: "resumoTab"
    // Sized by the tab view; its content follows the width, not the other way round.
    implicitWidth: 0
    implicitHeight: 0
    readonly property bool hasBars: controller.hasDays && controller.dayCount > 0

    function tone(t) {
        if (t === "selected") return Theme.outlineVariant
        if (t === "other") return Theme.outline
        if (t === "negative") return Theme.error
        return Theme.greenColor
    }
    function halfTone(t) {
        const c = t === "negative" ? Theme.error : Theme.greenColor
        return Qt.rgba(c.r, c.g, c.b, 128 / 255)
    }

    Column {
        width: root.width
        Item { width: 1; height: 30 }
        VText { x: 20; text: "Saldo no período selecionado"; font.bold: true; font.pixelSize: VType.bodyMedium; color: Theme.outline }
        Item { width: 1; height: 8 }
        Row {
            x: 20
            spacing: 16
            Rectangle { objectName: "netDot"; width: 15; height: 15; radius: 7.5; color: root.controller.netNegative ? Theme.error : Theme.greenColor; anchors.verticalCenter: parent.verticalCenter }
            VText { objectName: "periodNet"; text: root.controller.netText; font.bold: true; font.pixelSize: VType.headlineMedium; color: Theme.onSurface }
        }
        Item { visible: !root.hasBars; width: 1; height: 30 }
        Row {
            visible: root.hasBars
            padding: 20
            spacing: 8
            CardFilter { objectName: "dailyChip"; title: "Movimentação diária"; selected: !root.controller.isAccumulated; tapAction: () => root.controller.isAccumulated = false }
            CardFilter { objectName: "accumulatedChip"; title: "Acumulado"; selected: root.controller.isAccumulated; tapAction: () => root.controller.isAccumulated = true }
        }
        VText {
            visible: !root.controller.isAccumulated
            x: 20
            width: root.width - 40
            padding: 0
            text: "Selecione uma das barras do gráfico para visualizar detalhes do dia."
            font.pixelSize: VType.bodyMedium
            color: Theme.onSurface
            maxLines: 3
        }
        Flickable {
            objectName: "dailyChartScroll"
            visible: root.hasBars && !root.controller.isAccumulated
            width: root.width
            height: visible ? 232 : 0
            contentWidth: bars.width + 32
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            BarChart {
                id: bars
                objectName: "dailyChart"
                x: 16; y: 16
                width: 60 * root.controller.dayCount
                height: 200
                categories: root.controller.dayLabels
                series: [{ name: "Saldo", values: root.controller.barValues, colors: root.controller.barTones.map(t => root.tone(t)) }]
                barWidth: 30
                radius: 3
                leftAxis: false
                showGrid: false
                labelHeight: 22
                selectable: true
                selectedIndex: root.controller.selectedDayIndex
                tapPauseMs: 0
                tooltipText: (s, i, v) => root.controller.barTips[i] || ""
                onSelectionRequested: index => root.controller.requestDay(index)
            }
        }
        Flickable {
            objectName: "accumulatedChartScroll"
            visible: root.hasBars && root.controller.isAccumulated
            width: root.width
            height: visible ? 270 : 0
            contentWidth: line.width + 80
            flickableDirection: Flickable.HorizontalFlick
            clip: true
            LineChart {
                id: line
                objectName: "accumulatedChart"
                x: 20; y: 50
                width: 100 * root.controller.dayCount
                height: 200
                categories: root.controller.lineLabels
                series: [{ name: "Saldo", values: root.controller.lineValues,
                           colors: root.controller.lineTones.map(t => root.halfTone(t)),
                           areaColors: root.controller.lineTones.map(t => root.halfTone(t)) }]
                lineWidth: 4
                dots: true
                area: true
                axisMin: root.controller.lineMin
                axisMax: root.controller.lineMax
                axisWidth: 80
                verticalGrid: true
                labelHeight: 22
                valueText: v => root.controller.axisMoney(v)
                tooltipText: i => root.controller.lineTips[i] || ""
                tooltipAlignment: Text.AlignHCenter
            }
        }
        Item {
            visible: !root.controller.hasDays
            width: root.width
            height: visible ? 150 : 0
            VBusyIndicator { anchors.centerIn: parent; running: parent.visible }
        }
        Repeater {
            model: root.controller.summaryRows
            SummaryItem { required property var modelData; width: root.width; label: modelData.label; value: modelData.value }
        }
        Item {
            visible: root.controller.selectedDayIndex >= 0
            width: root.width
            height: visible ? wholePeriod.implicitHeight + 30 : 0
            CardFilter {
                id: wholePeriod
                objectName: "wholePeriodChip"
                x: 20; y: 10
                title: "Mostrar todo o período"
                icon: "EvaIcons.refreshOutline"
                selected: true
                tapAction: () => root.controller.showWholePeriod()
            }
        }
        Item { width: 1; height: 24 }
    }
}
