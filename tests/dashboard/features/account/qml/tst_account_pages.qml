import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Account
import Velmar.Test
import "../../../ui/steps"

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: homeComponent; AccountDashboardPage { anchors.fill: parent } }
    Component { id: extractComponent; ExtractDashboardPage { anchors.fill: parent } }
    Component { id: dayComponent; DetailsOfTheDayPage { anchors.fill: parent } }
    Component { id: cardsComponent; MyCreditCardChurchPage { anchors.fill: parent } }
    Component { id: newCardComponent; NewCreditCardChurchPage { width: 600 } }
    Component { id: taxComponent; TaxDetailsPage { anchors.fill: parent } }
    Component { id: validateComponent; ValidateAccountPage { anchors.fill: parent } }
    Component { id: withdrawalsComponent; ListWithdrawalsPage { anchors.fill: parent } }
    UserSteps { id: steps; test: accountCase }
    Component { id: hourChartComponent; OperationsBarChart { width: 600 } }
    Component { id: operationsComponent; OperationsListPage { anchors.fill: parent; record: ({ status: "available", amount: 98730 }) } }

    TestCase {
        id: accountCase
        name: "AccountPages"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined); suite.width = 1280 }

        // A new card as typed: the number's digits, the month and year apart, another holder; the
        // toast follows.
        function test_newCardSaves() {
            const page = createTemporaryObject(newCardComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "saveCardButton")), 5000)
            steps.click(Probe.find(page, "holderBox"))  // the signed-in member is offered first
            for (const [name, keys] of [["holderNameField", "Carla Dias"], ["holderDocumentField", "52998224725"],
                                        ["cardNumberField", "4111111111111111"], ["validityField", "122030"],
                                        ["cvvField", "123"], ["nicknameField", "Principal"]])
                steps.typeInto(Probe.find(page, name), keys)
            testSetup.clearRequests()
            steps.click(Probe.find(page, "saveCardButton"))
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Cartão adicionado com sucesso."), 5000)
            const sent = testSetup.requests("wallet/v1/insert")
            compare(sent.length, 1)
            const body = sent[0].body
            compare([body.number, body.holderName, body.holderDocument, body.cvv, body.metadata.nickname, body.churchId],
                    ["4111111111111111", "Carla Dias", "52998224725", "123", "Principal", "ibe-001"])
            compare([Number(body.expMonth), Number(body.expYear)], [12, 2030])
        }

        // The bin of a card asks first; "Sim, remover" removes that card and its tile goes.
        function test_cardRemoval() {
            const page = createTemporaryObject(cardsComponent, suite)
            tryVerify(() => Probe.findAll(page, "cardTile").length > 0, 8000)
            const tiles = Probe.findAll(page, "cardTile").length
            testSetup.clearRequests()
            steps.click(Probe.find(page, "removeCardButton"))
            steps.press(suite, "Sim, remover")
            tryVerify(() => Probe.findAll(page, "cardTile").length === tiles - 1, 5000)
            const sent = testSetup.requests("wallet/v1/delete")
            compare(sent.length, 1)
            compare(sent[0].method, "DELETE")
        }

        // Cards, shortcuts and rows in one list; a row opens its details, which open the receipt.
        function test_homeOpensDetailsAndReceipt() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.findAll(page, "payableRow").length > 0, 8000)
            compare(Probe.findAll(page, "roundButton").length, 6)
            verify(Probe.findAll(page, "payableRow").length <= 30)
            const amounts = Probe.findAll(page, "balanceAmount")
            compare(amounts.length, 3)
            tryVerify(() => amounts[0].shownText.indexOf("987,30") >= 0, 5000)
            // The shell mirrors the settings store's flag here; the amounts follow it at once.
            KitState.hideAmounts = true
            tryVerify(() => amounts[0].shownText === "••••", 2000)
            verify(Probe.findAll(page, "payableNet").every(n => n.shownText === "••••"))
            KitState.hideAmounts = false
            mouseClick(Probe.findAll(page, "payableRow")[0])
            tryVerify(() => host.modals.length === 1, 3000)
            const sheet = host.modals[0].contentItem
            tryVerify(() => Probe.findAll(sheet, "itemTransaction").length > 4, 5000)
            Probe.find(sheet, "openReceipt").tapAction()
            tryVerify(() => host.modals.length === 2, 3000)
            tryVerify(() => Probe.findAll(host.modals[1].contentItem, "receiptRow").length > 4, 3000)
        }

        // The refresh button in the withdrawals' corner stands clear of the first row's texts.
        function test_refreshClearOfTheFirstWithdrawal() {
            const page = createTemporaryObject(withdrawalsComponent, suite)
            let row = null
            tryVerify(() => (row = Probe.find(page, "withdrawalRow")) !== null && Probe.shown(row), 8000, "the list shows")
            const hint = Probe.find(page, "refreshHint")
            verify(Probe.shown(hint), "the refresh button shows at the top")
            const box = item => { const p = item.mapToItem(page, 0, 0); return { x: p.x, y: p.y, r: p.x + item.width, b: p.y + item.height } }
            const h = box(hint)
            // What each text paints, not its box: a row's texts stretch to its edge.
            for (const t of Probe.findAll(row, o => o.paintedWidth !== undefined && o.text !== "" && Probe.shown(o))) {
                const b = box(t)
                const left = t.horizontalAlignment === Text.AlignRight ? b.r - t.paintedWidth : b.x
                const overlaps = left < h.r && h.x < left + t.paintedWidth && b.y < h.b && h.y < b.y + t.paintedHeight
                verify(!overlaps, t.text + " under the refresh button")
            }
        }

        // On a narrow window the balance cards run under the page's right edge; the refresh
        // button stands clear of their texts there too, and still refreshes the balances.
        function test_homeRefreshClearOfTheBalances_data() { return [{ tag: "wide", w: 1280 }, { tag: "narrow", w: 420 }] }
        function test_homeRefreshClearOfTheBalances(data) {
            suite.width = data.w
            KitState.windowWidth = data.w
            const page = createTemporaryObject(homeComponent, suite)
            let cards = null
            tryVerify(() => (cards = Probe.find(page, "balanceCards")) !== null && Probe.shown(cards)
                      && Probe.find(cards, o => o.text === "Saldo a receber") !== null, 8000, "the balances show")
            const refresh = Probe.findAll(page, o => (o.objectName === "refreshHint" || o.objectName === "refreshButton") && Probe.shown(o))
            compare(refresh.length, 1, "one refresh button")
            const box = item => { const p = item.mapToItem(page, 0, 0); return { x: p.x, y: p.y, r: p.x + item.width, b: p.y + item.height } }
            const h = box(refresh[0])
            for (const t of Probe.findAll(cards, o => o.paintedWidth !== undefined && o.text !== "" && Probe.shown(o))) {
                const b = box(t)
                const overlaps = b.x < h.r && h.x < b.x + t.paintedWidth && b.y < h.b && h.y < b.y + t.paintedHeight
                verify(!overlaps, t.text + " under the refresh button")
            }
            testSetup.clearRequests()
            // Every row made first: the view makes those under its fold later, and a reload that
            // empties the list meanwhile makes Qt warn of the cancelled ones.
            const list = Probe.find(page, "payablesList")
            tryVerify(() => list.count > 0 && Probe.findAll(page, "payableRow").length === list.count, 8000, "the first load ends")
            tryVerify(() => refresh[0].enabled, 5000, "the balances are in")
            steps.click(refresh[0])
            tryVerify(() => testSetup.requests().length > 0, 5000, "the refresh asks again")
        }

        // From the keyboard: Tab reaches a receivable and the period pills, Enter opens them.
        function test_keyboardOpens_data() {
            const pickerShown = () => Probe.find(suite.Window.contentItem, o => o.text === "Selecione" && Probe.shown(o)) !== null
            return [
                { tag: "receivable", page: homeComponent, target: page => Probe.find(Probe.find(page, "payableRow"), o => o.activated !== undefined),
                  opened: () => host.modals.length === 1 },
                { tag: "statement period", page: extractComponent, target: page => Probe.find(page, "periodKey"), opened: pickerShown },
                { tag: "day", page: dayComponent, target: page => Probe.find(page, "periodKey"), opened: pickerShown },
            ]
        }
        function test_keyboardOpens(data) {
            const page = createTemporaryObject(data.page, suite)
            let target = null
            tryVerify(() => (target = data.target(page)) !== null && Probe.shown(target), 8000, data.tag + " takes the keys")
            for (let i = 0; i < 40 && !target.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(target.activeFocus, data.tag + " reached by Tab")
            keyClick(Qt.Key_Return)
            tryVerify(data.opened, 3000, data.tag + " opens")
        }

        // A bar tap narrows the summary to its day; "Acumulado" swaps in the line chart and
        // keeps the selection.
        function test_statementSelectsADay() {
            const page = createTemporaryObject(extractComponent, suite)
            const chart = Probe.find(page, "dailyChart")
            tryVerify(() => Probe.find(page, "dailyChart") !== null && Probe.shown(Probe.find(page, "dailyChart")), 8000)
            const bars = Probe.find(page, "dailyChart")
            const rows = () => Probe.findAll(page, "summaryItem").map(r => r.label)
            compare(rows()[0], "Resumo do período")
            bars.selectionRequested(1)
            tryVerify(() => rows()[0] === "Resumo do dia", 2000)
            verify(Probe.shown(Probe.find(page, "wholePeriodChip")))
            Probe.find(page, "accumulatedChip").tapAction()
            tryVerify(() => Probe.shown(Probe.find(page, "accumulatedChart")), 2000)
            verify(!Probe.shown(Probe.find(page, "dailyChart")))
            compare(rows()[0], "Resumo do dia")
            Probe.find(page, "wholePeriodChip").tapAction()
            tryVerify(() => rows()[0] === "Resumo do período", 2000)
        }

        // The operations' count scale reads whole numbers, each once: 0, 1, 2 for a busiest hour of two.
        function test_operationsScaleCountsWholeOperations() {
            const chart = createTemporaryObject(hourChartComponent, suite,
                { bars: [{ label: "8h00", count: 1, tip: "" }, { label: "9h00", count: 2, tip: "" }] })
            const scale = Probe.texts(chart).filter(t => !t.endsWith("h00"))
            compare(scale, ["0", "1", "2"])
        }

        // The payment status badge reads on its tinted pill, light and dark.
        function test_kycBadgeReads_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_kycBadgeReads(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(taxComponent, suite)
            let badge = null
            tryVerify(() => (badge = Probe.find(page, "kycBadge")) !== null && Probe.shown(badge) && badge.text !== "", 5000)
            const tone = badge.color, surface = Theme.surface
            const pill = Qt.rgba(surface.r * 0.9 + tone.r * 0.1, surface.g * 0.9 + tone.g * 0.1, surface.b * 0.9 + tone.b * 0.1, 1)
            const ratio = Contrast.ratio(tone, pill)
            Theme.dark = false
            verify(ratio >= 4.5, badge.text + " reads at " + ratio.toFixed(2) + ":1")
        }

        // The bar's logo keeps its own size, however wide the bar.
        function test_validateLogoKeepsItsSize() {
            const page = createTemporaryObject(validateComponent, suite)
            let logo = null
            tryVerify(() => (logo = Probe.find(page, "logo-velmar")) !== null && Probe.shown(logo), 5000)
            compare([logo.width, logo.height], [30, 30])
        }

        function test_dayPageRows() {
            const page = createTemporaryObject(dayComponent, suite)
            tryVerify(() => Probe.findAll(page, "summaryItem").length >= 4, 8000)
            verify(Probe.shown(Probe.find(page, "dayPie")))
        }

        // The shares on the day's income and outgoings read on their slices, light and dark.
        function test_dayPieTitlesRead_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_dayPieTitlesRead(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(dayComponent, suite)
            let pie = null
            tryVerify(() => (pie = Probe.find(page, "dayPie")) !== null && Probe.shown(pie) && pie.slices.length > 0, 8000)
            const checked = []
            for (const slice of Probe.findAll(pie, "slice")) {
                const fill = slice.entry.color
                if (!Qt.colorEqual(fill, Theme.success) && !Qt.colorEqual(fill, Theme.error)) continue
                const title = Probe.find(slice, o => o.text !== undefined && o.text.endsWith("%"))
                checked.push(Contrast.ratio(title.color, fill))
            }
            Theme.dark = false
            compare(checked.length, 2)
            for (const ratio of checked) verify(ratio >= 3, "a share reads at " + ratio.toFixed(2) + ":1")
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        // "Dados fiscais": its heading and boxes take the page's width, also on a wide window.
        function test_taxDetailsFillTheWidth() {
            const page = createTemporaryObject(taxComponent, suite)
            const heading = () => Probe.find(page, o => (o.text === "Detalhes Fiscais" || o.text === "Completar cadastro") && Probe.shown(o))
            tryVerify(() => heading() !== null, 10000)
            const h = heading()
            compare(h.mapToItem(page, 0, 0).x, 20)
            // All of it but the margins and the scroll bar's lane.
            verify(h.width >= page.width - 40 - 15, h.width + " of " + page.width)
        }

        function test_pictures_data() {
            const out = []
            for (const page of ["home", "details", "receipt", "extract", "extractDay", "accumulated", "operationsTab", "day", "dayOperations", "operations", "operationReceipt", "validate"])
                for (const look of [{ tag: "wide-light", w: 1280, dark: false }, { tag: "wide-dark", w: 1280, dark: true },
                                    { tag: "narrow-light", w: 420, dark: false }, { tag: "narrow-dark", w: 420, dark: true }])
                    out.push({ tag: page + "-" + look.tag, page: page, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            const components = { home: homeComponent, details: homeComponent, receipt: homeComponent, extract: extractComponent,
                                 extractDay: extractComponent, accumulated: extractComponent, operationsTab: extractComponent,
                                 day: dayComponent, dayOperations: dayComponent, operations: operationsComponent,
                                 operationReceipt: operationsComponent, validate: validateComponent }
            const page = createTemporaryObject(components[data.page], suite)
            wait(1500)
            if (data.page === "details" || data.page === "receipt") {
                mouseClick(Probe.findAll(page, "payableRow")[0])
                wait(800)
                if (data.page === "receipt") {
                    Probe.find(host.modals[0].contentItem, "openReceipt").tapAction()
                    wait(600)
                }
            }
            if (data.page === "extractDay") { Probe.find(page, "dailyChart").selectionRequested(1); wait(300) }
            if (data.page === "accumulated") { Probe.find(page, "accumulatedChip").tapAction(); wait(300) }
            if (data.page === "operationsTab") { mouseClick(Probe.find(page, "tab_operacoes")); wait(300) }
            if (data.page === "dayOperations") { mouseClick(Probe.find(page, "tab_operacoes")); wait(300) }
            if (data.page === "operationReceipt") { mouseClick(Probe.findAll(page, "operationRow")[0]); wait(600) }
            let done = false
            suite.Window.contentItem.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/account-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
            Theme.dark = false
        }
    }
}
