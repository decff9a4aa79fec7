import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Finance
import Velmar.Test

// The overview's annual chart and the reports' pie cards against the sample fixtures: they
// draw in each view and mode, with their tooltips and share badges.
Item {
    id: suite
    width: 1280
    height: 800

    Component { id: overviewComponent; DashboardFinancePage { anchors.fill: parent } }
    Component { id: reportsComponent; ReportsFinanceHomePage { anchors.fill: parent } }

    TestCase {
        name: "FinanceCharts"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
        }

        function test_annualChartInEachView() {
            const page = createTemporaryObject(overviewComponent, suite)
            tryVerify(() => Probe.find(page, "cashFlowChart") !== null && Probe.find(page, "cashFlowChart").months.length > 0, 5000)
            const chart = Probe.find(page, "cashFlowChart")
            const months = chart.months.length
            compare(Probe.findAll(chart, "cashFlowBar").length, months)
            compare(Probe.findAll(chart, "cashFlowDot").length, months)
            const dropdown = Probe.find(page, "regimeDropdown")
            const titles = []
            for (let view = 0; view < 3; ++view) {
                dropdown.changed(String(view))
                titles.push(chart.title)
                const area = Probe.find(chart, "cashFlowArea")
                area.follow(area.plotX + area.centres[months - 1], true)
                const tooltip = Probe.find(chart, "cashFlowTooltip")
                // The chart sits below the fold: its own visibility is what counts here.
                verify(tooltip.visible)
                verify(Probe.find(tooltip, "cashFlowTooltipText").text.indexOf("Acumulado: ") > 0)
                area.follow(0, false)
                verify(!tooltip.visible)
            }
            compare(titles, ["Análise Anual (Fluxo de Caixa)", "Análise Anual (Competência)", "Análise Anual (Projeções)"])
        }

        function test_pieCardsWithBadgesInBothModes() {
            const page = createTemporaryObject(reportsComponent, suite)
            tryVerify(() => Probe.findAll(page, "reportPieCard").length === 4, 5000)
            const cards = Probe.findAll(page, "reportPieCard")
            compare(cards[0].chart.title, "Categorias")
            compare(Probe.findAll(cards[0], "shareBadge").length, cards[0].slices.length)
            verify(cards[0].slices[0].share.indexOf("%") > 0)
            cards[0].modeToggled()
            tryVerify(() => Probe.findAll(page, "reportPieCard")[0].chart.amountMode === false)
            const legend = Probe.findAll(page, "reportPieCard")[0].slices[0].legend
            verify(legend.indexOf("transações") > 0)
            Probe.find(page, "chartViewToggle").segmentPressed(2)
            tryVerify(() => Probe.findAll(page, "reportPieCard")[0].slices.length === 1)
        }
    }
}
