import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Dashboard.Finance
import Velmar.Test
import Velmar.Theme

Item {
    id: suite
    width: 1280
    height: 800

    Component {
        id: frameComponent
        ManagerFinanceDashboardPage { anchors.fill: parent }
    }

    Component { id: toneComponent; FinanceTone {} }
    Component { id: cardComponent; TransactionCard {} }

    TestCase {
        name: "FinanceFrame"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
        }

        // Each tone's badge and its content take the theme's pair, in light and dark alike.
        function test_toneColours_data() {
            return [{ tag: "success", container: "successContainer", content: "onSuccessContainer" },
                    { tag: "error", container: "errorContainer", content: "onErrorContainer" },
                    { tag: "warning", container: "warningContainer", content: "onWarningContainer" }]
        }
        function test_toneColours(row) {
            const tone = createTemporaryObject(toneComponent, suite, { tone: row.tag })
            const wasDark = Theme.dark
            for (const dark of [false, true]) {
                Theme.dark = dark
                verify(Qt.colorEqual(tone.container, Theme[row.container]), row.container)
                verify(Qt.colorEqual(tone.contentColor, Theme[row.content]), row.content)
                verify(!Qt.colorEqual(tone.contentColor, tone.container))
            }
            Theme.dark = wasDark
        }

        // Opening the frame builds its overview once: one request for the figures.
        function test_overviewBuiltOnce() {
            testSetup.clearRequests()
            const frame = createTemporaryObject(frameComponent, suite)
            tryVerify(() => Probe.find(frame, "dashboardFinancePage") !== null)
            wait(300)
            compare(testSetup.requestsTo("finance/v1/dashboard").length, 1)
        }

        function test_transactionsListAsCardsAndTable() {
            const frame = createTemporaryObject(frameComponent, suite)
            verify(Probe.find(frame, "financeCreateButton") !== null)
            const shell = Probe.find(frame, "moduleShellScaffold")
            verify(shell !== null)
            shell.selectDestination(1)
            tryVerify(() => Probe.find(frame, "transactionsFinanceHomePage") !== null)
            const list = Probe.find(frame, "transactionsFinanceHomePage")
            tryVerify(() => list.list.model.count === 8, 5000)
            verify(Probe.find(list, "transactionCards").visible)
            // The paid tithe of the sample shows its signed amount, formatted in C++.
            const cards = Probe.findAll(list, o => o.amountText !== undefined && o.transaction !== undefined)
            compare(cards.length, 8)
            compare(cards[0].transaction.id, "tx-1")
            compare(cards[0].amountText, "R$\u00a03.500,00")
            Probe.find(list, "tableViewButton").clicked()
            tryVerify(() => Probe.find(list, "transactionTable").visible)
        }

        // On a narrow card a long account name gives way; the amount and the due date stay whole.
        function test_cardKeepsTheAmountWhole_data() {
            return [{ tag: "narrow", width: 300, leadCut: true },
                    { tag: "wide", width: 600, leadCut: false }]
        }
        function test_cardKeepsTheAmountWhole(row) {
            const card = createTemporaryObject(cardComponent, suite, {
                width: row.width, amountText: "R$\u00a03.500,00",
                transaction: { descriptionText: "Dízimos", categoryName: "Dízimos", statusLabel: "Pago",
                               accountLead: "Conta principal da igreja • ", dueDateText: "06/12/2026", tone: "success" } })
            const shown = t => Probe.findAll(card, o => o.shownText === t)[0]
            const amount = shown("R$\u00a03.500,00")
            verify(amount !== undefined, "the amount has a text of its own")
            verify(!amount.truncated)
            verify(!shown("06/12/2026").truncated)
            compare(shown("Conta principal da igreja • ").truncated, row.leadCut)
            const lead = shown("Conta principal da igreja • ")
            verify(amount.mapToItem(card, 0, 0).x >= lead.mapToItem(card, lead.width, 0).x - 0.5, "amount follows the account")
            verify(amount.mapToItem(card, amount.width, 0).x <= shown("06/12/2026").mapToItem(card, 0, 0).x, "amount stays clear of the date")
        }

        // A renewal builds the destination pages anew and keeps the chosen one.
        function test_refreshAllRebuildsAndKeepsTheDestination() {
            const frame = createTemporaryObject(frameComponent, suite)
            Probe.find(frame, "moduleShellScaffold").selectDestination(1)
            tryVerify(() => Probe.find(frame, "transactionsFinanceHomePage") !== null)
            const before = Probe.find(frame, "transactionsFinanceHomePage")
            before.refreshAllRequested()
            tryVerify(() => Probe.find(frame, "transactionsFinanceHomePage") !== null
                            && Probe.find(frame, "transactionsFinanceHomePage") !== before)
        }
    }
}
