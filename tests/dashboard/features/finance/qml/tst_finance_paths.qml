import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Finance
import Velmar.Test
import "../../steps/UserSteps.js" as Steps
import "../../steps/KeySteps.js" as Keys

// What a treasurer does on the finance pages, from the click to the request the gateway got.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: transactionForm; TransactionFinanceCrudPage { anchors.fill: parent } }
    Component { id: accountForm; AccountFinanceCrudPage { anchors.fill: parent; record: undefined } }
    Component { id: categoryForm; CategoryFinanceCrudPage { anchors.fill: parent } }
    Component { id: costCenterForm; CostCenterFinanceCrudPage { anchors.fill: parent } }
    Component { id: transactionsList; TransactionsFinanceHomePage { anchors.fill: parent } }
    Component { id: reportsPage; ReportsFinanceHomePage { anchors.fill: parent } }
    Component { id: narrowReportsPage; ReportsFinanceHomePage { width: 400; height: 800 } }
    Component { id: accountsList; AccountsFinanceHomePage { anchors.fill: parent } }
    Component { id: categoriesList; CategoriesFinanceHomePage { anchors.fill: parent } }
    Component { id: costCentersList; CostCenterFinanceHomePage { anchors.fill: parent } }
    Component { id: overviewPage; DashboardFinancePage { anchors.fill: parent } }
    Component { id: morePage; MoreFinancePage { anchors.fill: parent } }
    Component { id: snapshotPage; FinancialSnapshotPage { anchors.fill: parent } }
    Component { id: resultsPage; FinancialResultsPage { anchors.fill: parent } }
    Component {
        id: createButton
        FinanceCreateButton {
            x: 1100; y: 700
            shortcuts: [{ label: "Lançamento", icon: "EvaIcons.plus" }, { label: "Conta", icon: "EvaIcons.plus" }]
            property int pickedIndex: -1
            onPicked: (index) => pickedIndex = index
        }
    }
    // Stands in for the shell's back shortcut.
    property int backPresses: 0
    Shortcut { sequence: "Escape"; onActivated: suite.backPresses++ }

    TestCase {
        id: tc
        name: "FinancePaths"
        when: windowShown

        function sample(type, endpoint, index) { return testSetup.sampleRecord(type, endpoint, index) }

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            testSetup.serveSampleData()
            Steps.clearSent()
            UiFeedback.removeAll()
            // The sample's pictures live on hosts that do not answer. The kit's loading skeleton and
            // date-range picker still loop on their implicit width on wide windows (a kit fix).
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error|.*(CardLoadingPage|DateRangePicker): Binding loop).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined); Theme.dark = false }

        // A new expense: type, amount, category from its list, description; the account comes chosen.
        function test_newExpenseIsSent() {
            const page = createTemporaryObject(transactionForm, suite, { record: undefined })
            Steps.tap(tc, page, "type_expense")
            tryCompare(Probe.find(page, "type_expense"), "selected", true)
            Steps.type(tc, page, "amountField", "4990")
            Steps.pick(tc, page, "categoryField", "Energia elétrica")
            Steps.type(tc, page, "descriptionField", "Conta de luz")
            tryVerify(() => Probe.find(page, "accountField").value === "acc-1")
            Steps.tap(tc, page, "saveButton")
            tryVerify(() => Steps.toasted("Item salvo"), 5000)
            const body = Steps.lastSent(tc, "finance/v1/transaction/insert").body
            compare(body.type, "expense")
            compare(body.amount, 4990)
            compare(body.category, "cat-3")
            compare(body.account, "acc-1")
            compare(body.description, "Conta de luz")
            compare(body.church, "ibe-001")
        }

        function tabTo(target, what) {
            verify(target !== null, what + " can take the keyboard")
            for (let i = 0; i < 40 && !target.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(target.activeFocus, what + " reached by Tab")
        }
        // Without the mouse: Tab reaches the type and the category whose list is still to load,
        // Space chooses the type and loads the list, the arrows and Enter pick, Enter saves.
        function test_newExpenseFromTheKeyboard() {
            const page = createTemporaryObject(transactionForm, suite, { record: undefined })
            const expense = Probe.find(page, "type_expense")
            tabTo(Probe.find(expense, o => o.activated !== undefined), "Despesa")
            keyClick(Qt.Key_Space)
            tryCompare(expense, "selected", true)
            const amount = Steps.item(tc, page, "amountField")
            tabTo(amount.input, "the amount")
            for (const c of "4990") keyClick(c)
            const category = Steps.item(tc, page, "categoryField")
            tabTo(Probe.find(category, "loadKey"), "the category")
            keyClick(Qt.Key_Space)
            const box = Probe.find(category, "choice")
            tryVerify(() => box.popupOpen, 5000, "the loaded list opens")
            verify(box.activeFocus, "the list has the keys")
            const first = category.items[0].value
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryCompare(category, "value", first)
            verify(Probe.shown(Probe.find(box, "focusRing")), "the picked field wears the focus ring")
            tryVerify(() => Probe.find(page, "accountField").value === "acc-1")
            tabTo(Steps.item(tc, page, "saveButton"), "Salvar")
            keyClick(Qt.Key_Return)
            const body = Steps.lastSent(tc, "finance/v1/transaction/insert").body
            compare(body.type, "expense")
            compare(body.amount, 4990)
            compare(body.category, first)
        }
        // A stored transaction's category holds only its own choice; opening it from the keyboard
        // loads the whole list, as a click does.
        function test_storedCategoryListLoadsFromTheKeyboard() {
            const page = createTemporaryObject(transactionForm, suite,
                                               { record: sample("TransactionFinanceEntity", "finance/v1/transaction/list.post", 0) })
            const category = Steps.item(tc, page, "categoryField")
            compare(category.items.length, 1)
            tabTo(Probe.find(category, "choice"), "the category")
            keyClick(Qt.Key_Space)
            tryVerify(() => category.items.length > 1, 5000, "the categories load")
            compare(Steps.sent(tc, "finance/v1/category/list").length, 1)
        }

        // Removing asks first; only "Sim, remover" sends the removal of that record.
        function test_removeAsksThenSends() {
            const page = createTemporaryObject(transactionForm, suite,
                                               { record: sample("TransactionFinanceEntity", "finance/v1/transaction/list.post", 0) })
            Steps.tap(tc, page, "deleteButton")
            Steps.answer(tc, host, "Não, manter")
            tryCompare(host.modals, "length", 0)
            compare(Steps.sent(tc, "finance/v1/transaction/delete").length, 0)
            Steps.tap(tc, page, "deleteButton")
            Steps.answer(tc, host, "Sim, remover")
            const request = Steps.lastSent(tc, "finance/v1/transaction/delete")
            compare(request.method, "DELETE")
            compare(request.query.id, "tx-1")
        }

        // A new account: its icon from the picker sheet, a name, then "Adicionar conta".
        function test_newAccountWithAPickedIcon() {
            const page = createTemporaryObject(accountForm, suite)
            mouseClick(Steps.item(tc, page, "resourceSelector"), 50, 50)
            tryVerify(() => Probe.find(host, "resource_0") !== null, 5000, "the icons load")
            const tile = Probe.find(host, "resource_0")
            Steps.tap(tc, host, tile)
            tryCompare(host.modals, "length", 0)
            Steps.type(tc, page, "accountNameField", "Caixa da cantina")
            Steps.tap(tc, page, "saveAccountButton")
            const body = Steps.lastSent(tc, "finance/v1/account/insert").body
            compare(body.nickname, "Caixa da cantina")
            verify(String(body.resource).length > 0, "the picked icon is sent")
        }

        // The bank logos do not load: the error is shown, and closing it closes the picker sheet too,
        // leaving the form as it was instead of a sheet stuck on its loading skeleton.
        function test_aFailedIconListClosesThePicker() {
            testSetup.failRequests("GET", "finance/v1/account/bank-resource", "Serviço indisponível")
            const page = createTemporaryObject(accountForm, suite)
            Steps.type(tc, page, "accountNameField", "Caixa")
            mouseClick(Steps.item(tc, page, "resourceSelector"), 50, 50)
            Steps.answer(tc, host, "Fechar")
            tryCompare(host.modals, "length", 0)
            tryVerify(() => Probe.find(host, "selectResourceScreen") === null, 5000, "the sheet is gone")
            compare(Steps.item(tc, page, "accountNameField").text, "Caixa")
        }

        // Before an icon is chosen the new account's avatar draws the default icon, not an empty circle.
        function test_newAccountShowsTheDefaultIcon() {
            const page = createTemporaryObject(accountForm, suite)
            const avatar = Probe.find(page, "accountAvatarIcon")
            verify(avatar !== null)
            verify(avatar.resolved.glyph !== "", "a glyph is drawn")
        }

        // A new category: its icon from the sheet, a name, a colour and the kind "Despesas".
        function test_newExpenseCategory() {
            const page = createTemporaryObject(categoryForm, suite, { record: undefined })
            mouseClick(Steps.item(tc, page, "iconSelector"), 50, 50)
            let icon = null
            tryVerify(() => (icon = Probe.find(host, o => o.objectName.startsWith("iconTile_") && Probe.shown(o))) !== null, 5000)
            const iconName = icon.objectName.slice("iconTile_".length)
            mouseClick(icon)
            tryCompare(host.modals, "length", 0)
            Steps.type(tc, page, "categoryNameField", "Transporte")
            const colour = Probe.find(page, o => o.objectName.startsWith("color_") && Probe.shown(o))
            mouseClick(colour)
            Steps.tap(tc, page, "segment1")
            Steps.tap(tc, page, "saveCategoryButton")
            const body = Steps.lastSent(tc, "finance/v1/category/insert").body
            compare(body.name, "Transporte")
            compare(body.type, "expense")
            compare(body.icon, iconName)
            compare(String(body.color).toLowerCase(), colour.objectName.slice("color_".length).toLowerCase())
        }

        // A cost centre: a new one is inserted, a stored one updated with its id and removed after the question.
        function test_costCenter_data() {
            return [{ tag: "new", record: -1, path: "finance/v1/costCenter/insert", method: "POST" },
                    { tag: "edit", record: 0, path: "finance/v1/costCenter/update", method: "PUT" }]
        }
        function test_costCenter(data) {
            const record = data.record < 0 ? undefined : sample("CostCenterFinanceEntity", "finance/v1/costCenter/list", data.record)
            const page = createTemporaryObject(costCenterForm, suite, { record: record })
            Steps.type(tc, page, "costCenterNameField", "Juventude")
            Steps.tap(tc, page, "saveCostCenterButton")
            const request = Steps.lastSent(tc, data.path)
            compare(request.method, data.method)
            compare(request.body.title, "Juventude")
            compare(request.body.id, record ? "cc-1" : undefined)
        }
        function test_costCenterRemove() {
            const page = createTemporaryObject(costCenterForm, suite,
                                               { record: sample("CostCenterFinanceEntity", "finance/v1/costCenter/list", 0) })
            Steps.tap(tc, page, "deleteCostCenterButton")
            Steps.answer(tc, host, "Sim, remover")
            compare(Steps.lastSent(tc, "finance/v1/costCenter/delete").query.id, "cc-1")
        }

        // The filters sheet of the transactions and of the reports: a chip chosen and "Aplicar"
        // reach the next request of that page.
        function test_filtersReachTheRequest_data() {
            return [{ tag: "transactions", page: transactionsList, path: "finance/v1/transaction/list" },
                    { tag: "reports", page: reportsPage, path: "finance/v1/transaction/reports" }]
        }
        function test_filtersReachTheRequest(data) {
            const page = createTemporaryObject(data.page, suite)
            Steps.lastSent(tc, data.path)
            Steps.tap(tc, page, "filterButton")
            let chip = null
            tryVerify(() => (chip = Probe.find(host, "type_expense")) !== null && Probe.shown(chip), 5000, "the filter chips")
            mouseClick(chip)
            Steps.clearSent()
            Steps.tap(tc, host, "applyFilters")
            tryCompare(host.modals, "length", 0)
            const body = Steps.lastSent(tc, data.path).body
            compare(body.type, ["expense"])
        }

        // A type chosen with Space in the filters sheet keeps the keys, so Tab goes on to the next type.
        function test_filterChipChosenFromTheKeys() {
            const page = createTemporaryObject(transactionsList, suite)
            Steps.tap(tc, page, "filterButton")
            const chip = (i) => () => Probe.findAll(host, o => o.objectName.startsWith("type_") && Probe.shown(o))[i] ?? null
            tryVerify(() => chip(1)() !== null, 5000, "the type chips")
            Keys.spaceChoosesAndGoesOn(tc, chip(0), chip(1))
        }

        // The sheet's "Limpar" and close, reached by Tab from the results page, wear the focus
        // mark and answer Enter: the chosen chip is cleared, then the sheet closes.
        function test_filterSheetButtonsFromTheKeys() {
            const page = createTemporaryObject(resultsPage, suite)
            let button = null
            tryVerify(() => (button = Probe.find(page, "accountsButton")) !== null && Probe.shown(button), 10000, "the filter button")
            Steps.tap(tc, page, button)
            const chip = () => Probe.find(host, o => o.objectName.startsWith("accounts_") && Probe.shown(o))
            tryVerify(() => chip() !== null, 5000, "the account chips")
            mouseClick(chip())
            tryVerify(() => chip().selected, 2000, "the chip chosen")
            const ring = (o) => Probe.find(o, "focusRing")
            for (const name of ["clearFilters", "closeFilters"]) {
                const target = Probe.find(host, name)
                Keys.tabTo(tc, Probe.find(chip(), "chipKeys"), target)
                verify(ring(target) !== null && Probe.shown(ring(target)), name + " shows the focus mark")
                keyClick(Qt.Key_Return)
                if (name === "clearFilters")
                    tryVerify(() => !chip().selected, 2000, "Enter on Limpar clears the chip")
            }
            tryCompare(host.modals, "length", 0, 2000, "Enter on the close closes the sheet")
        }

        // What a click on a list opens: the record's page, or the new record's form.
        function test_listOpensThePage_data() {
            const card = prefix => (o => o.objectName.startsWith(prefix) && Probe.shown(o))
            return [
                { tag: "transaction", page: transactionsList, target: o => o.transaction !== undefined && o.amountText !== undefined
                                                                  && Probe.shown(o),
                  path: "/manager/finance/transaction/detalhes/tx-1/edit" },
                { tag: "account", page: accountsList, target: "accountCard_acc-1", path: "/manager/finance/accounts/detalhes/acc-1" },
                { tag: "new category", page: categoriesList, target: "newButton", path: "/manager/finance/category/new" },
                { tag: "category", page: categoriesList, target: o => o.objectName.startsWith("categoryCard_") && Probe.shown(o),
                  path: /\/manager\/finance\/category\/detalhes\/cat-\d+\/edit$/ },
                { tag: "new cost centre", page: costCentersList, target: "newButton", path: "/manager/finance/cost-center/new" },
                { tag: "cost centre", page: costCentersList, target: "costCenterCard_0", path: "/manager/finance/cost-center/detalhes/cc-1/edit" }]
        }
        function test_listOpensThePage(data) {
            Router.go("/igreja/ibe-001/manager/finance")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/manager/finance")
            const page = createTemporaryObject(data.page, suite)
            let target = null
            tryVerify(() => (target = Probe.find(page, data.target)) !== null && Probe.shown(target), 10000, "the list shows")
            Steps.tap(tc, page, target)
            const expected = "/igreja/ibe-001" + (typeof data.path === "string" ? data.path : "")
            tryVerify(() => typeof data.path === "string" ? Router.current.path === expected : data.path.test(Router.current.path),
                      5000, String(Router.current.path))
            Router.pop()
        }

        // The same from the keyboard: Tab reaches the card or the button, Enter opens it.
        function test_listOpensFromTheKeyboard_data() {
            return test_listOpensThePage_data().concat([
                { tag: "tool", page: morePage, target: "tool_0", path: "/manager/finance/category" }])
        }
        function test_listOpensFromTheKeyboard(data) {
            Router.go("/igreja/ibe-001/manager/finance")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/manager/finance")
            const page = createTemporaryObject(data.page, suite)
            let target = null
            tryVerify(() => (target = Probe.find(page, data.target)) !== null && Probe.shown(target), 10000, "the list shows")
            tabTo(target.activeFocusOnTab ? target : Probe.find(target, o => o.activated !== undefined), data.tag)
            keyClick(Qt.Key_Return)
            const expected = "/igreja/ibe-001" + (typeof data.path === "string" ? data.path : "")
            tryVerify(() => typeof data.path === "string" ? Router.current.path === expected : data.path.test(Router.current.path),
                      5000, String(Router.current.path))
            Router.pop()
        }

        // What a tap opens on a form or a report opens from the keys too: the icon sheet, the period picker.
        function test_pickersOpenFromTheKeyboard_data() {
            return [{ tag: "account icon", page: accountForm, key: "resourceKey", opened: () => host.modals.length === 1 },
                    { tag: "report period", page: reportsPage, key: "periodKey",
                      opened: () => Probe.find(suite.Window.contentItem, o => o.text === "Selecione o período" && Probe.shown(o)) !== null }]
        }
        function test_pickersOpenFromTheKeyboard(data) {
            const page = createTemporaryObject(data.page, suite)
            let key = null
            tryVerify(() => (key = Probe.find(page, data.key)) !== null && key.enabled && Probe.shown(key), 10000, data.key)
            tabTo(key, data.tag)
            keyClick(Qt.Key_Return)
            tryVerify(data.opened, 3000, data.tag + " opens")
        }

        // The icon sheet's close, reached by Tab, wears the focus ring and closes the sheet on Space.
        function test_iconSheetClosesFromTheKeys() {
            const page = createTemporaryObject(accountForm, suite)
            let key = null
            tryVerify(() => (key = Probe.find(page, "resourceKey")) !== null && key.enabled && Probe.shown(key), 10000, "resourceKey")
            tabTo(key, "the icon")
            keyClick(Qt.Key_Return)
            tryVerify(() => Probe.find(host, "resource_0") !== null, 5000, "the icons load")
            const close = Probe.find(host, "closeResources")
            tabTo(close, "the close")
            const ring = Probe.find(close, "focusRing")
            verify(ring !== null, "the close has a focus mark")
            tryVerify(() => Probe.shown(ring), 2000, "the close shows the focus mark")
            tryCompare(host.modals[0], "opened", true)
            keyClick(Qt.Key_Space)
            tryCompare(host.modals, "length", 0, 2000, "Space closes the sheet")
        }

        // Enter in a form's name saves the form, as its button does.
        function test_enterInTheNameSaves_data() {
            return [{ tag: "account", form: accountForm, record: () => sample("AccountFinanceEntity", "finance/v1/account/list", 0),
                      field: "accountNameField", path: "finance/v1/account/update" },
                    { tag: "category", form: categoryForm, record: () => sample("CategoryFinanceEntity", "finance/v1/category/list", 0),
                      field: "categoryNameField", path: "finance/v1/category/update" },
                    { tag: "cost centre", form: costCenterForm, record: () => undefined,
                      field: "costCenterNameField", path: "finance/v1/costCenter/insert" }]
        }
        function test_enterInTheNameSaves(data) {
            const page = createTemporaryObject(data.form, suite, { record: data.record() })
            Steps.type(tc, page, data.field, "Juventude")
            keyClick(Qt.Key_Return)
            const body = Steps.lastSent(tc, data.path).body
            compare(body.nickname || body.name || body.title, "Juventude")
        }

        // The account form's colours are chosen from the keys as well.
        function test_accountColourFromTheKeyboard() {
            const page = createTemporaryObject(accountForm, suite,
                                               { record: sample("AccountFinanceEntity", "finance/v1/account/list", 0) })
            const row = Steps.item(tc, page, "colorRow")
            tryVerify(() => Probe.shown(row))
            const blue = Probe.find(row, "color_#2196F3")
            verify(blue !== null, "the blue circle")
            tabTo(Probe.find(blue, o => o.activated !== undefined), "the blue circle")
            keyClick(Qt.Key_Space)
            tryCompare(row, "chosen", blue.modelData)
        }

        // The "+" opens its shortcuts from the keys; Escape closes them without leaving the page,
        // and Enter on a shortcut picks it.
        function test_createMenuFromTheKeyboard() {
            const fab = createTemporaryObject(createButton, suite)
            const key = Probe.find(fab, "createKey")
            tabTo(key, "the + button")
            keyClick(Qt.Key_Space)
            verify(fab.open)
            verify(!key.activeFocus, "the keys go to the shortcuts")
            const presses = suite.backPresses
            keyClick(Qt.Key_Escape)
            verify(!fab.open)
            compare(suite.backPresses, presses, "Escape only closed the shortcuts")
            verify(key.activeFocus, "the keys are back on the button")
            keyClick(Qt.Key_Return)
            verify(fab.open)
            keyClick(Qt.Key_Return)
            verify(!fab.open)
            compare(fab.pickedIndex, 0)
        }

        // The mouse: "+" opens the shortcuts, "+" again over the dim layer closes them, and so
        // does a click on the layer.
        function test_createMenuByMouse() {
            const fab = createTemporaryObject(createButton, suite, { x: 600, y: 500, width: 56, height: 56 })
            mouseClick(fab, 28, 28)
            verify(fab.open)
            wait(200)
            mouseClick(fab, 28, 28)
            verify(!fab.open, "the + over the layer closes")
            wait(200)
            mouseClick(fab, 28, 28)
            verify(fab.open)
            wait(200)
            mouseClick(fab, -200, 28)
            verify(!fab.open, "a click outside closes")
        }

        // One refresh on each page, in the app bar where the page has one, and no round button
        // over the first card.
        function test_oneRefreshPerPage_data() {
            const shown = name => (o => o.objectName === name && Probe.shown(o))
            return [{ tag: "overview", page: overviewPage, ready: shown("refreshAllButton"), barButtons: 1 },
                    { tag: "transactions", page: transactionsList, ready: shown("refreshAllButton"), barButtons: 1 },
                    { tag: "accounts", page: accountsList, ready: shown("accountCard_acc-1"), barButtons: 1 },
                    { tag: "categories", page: categoriesList, ready: o => o.objectName.startsWith("categoryCard_") && Probe.shown(o),
                      barButtons: 0 }]
        }
        function test_oneRefreshPerPage(data) {
            const page = createTemporaryObject(data.page, suite)
            tryVerify(() => Probe.find(page, data.ready) !== null, 10000, "the page loads")
            verify(Probe.findAll(page, "pullIndicator").length > 0, "the page can be pulled")
            compare(Probe.findAll(page, "refreshHint").filter(o => Probe.shown(o)).length, 0)
            compare(Probe.findAll(page, "refreshAllButton").filter(o => Probe.shown(o)).length, data.barButtons)
        }

        // Each report card draws one block per row, with the row's name.
        function test_reportBlocksShowTheirRows() {
            const page = createTemporaryObject(reportsPage, suite)
            let card = null
            tryVerify(() => (card = Probe.find(page, "categoriesCard")) !== null && card.rows.length > 0, 10000, "the report loads")
            const names = card.rows.map(r => r.name)
            verify(names.every(n => Probe.find(card, o => o.text === n) !== null), JSON.stringify(names))
        }

        // On a narrow window two summary tiles share a row; their labels and amounts stay inside.
        function test_reportTilesKeepTheirTextInside() {
            KitState.windowWidth = 400
            const page = createTemporaryObject(narrowReportsPage, suite)
            let tiles = []
            tryVerify(() => (tiles = Probe.findAll(page, o => o.modelData !== undefined && o.modelData.tone !== undefined
                                                           && o.modelData.label !== undefined)).length === 4, 10000, "the tiles load")
            tryVerify(() => tiles.every(t => t.width > 0 && t.width < 200), 5000, "two tiles a row")
            for (const tile of tiles) {
                const texts = Probe.findAll(tile, o => o.shownText !== undefined)
                compare(texts.length, 2)
                for (const t of texts) {
                    const right = t.mapToItem(tile, t.width, 0).x
                    verify(right <= tile.width - 16 + 0.5, t.shownText + " ends at " + right + " in a tile " + tile.width + " wide")
                    verify(!t.truncated, t.shownText)
                }
            }
        }

        // The overview's counts in their circles ("a pagar" on its red one among them) read in
        // both themes.
        function test_overviewCountsRead_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_overviewCountsRead(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(overviewPage, suite)
            const circles = () => Probe.findAll(page, o => o.objectName === "roundButton" && Probe.shown(o))
            tryVerify(() => circles().length >= 3, 10000, "the week's counts show")
            for (const circle of circles()) {
                const numbers = Probe.findAll(circle, o => typeof o.text === "string" && o.text !== "" && o.color !== undefined && Probe.shown(o))
                verify(numbers.length > 0)
                for (const n of numbers) {
                    const ratio = Contrast.ratio(n.color, circle.color)
                    verify(ratio >= 4.5, n.text + " reads at " + ratio.toFixed(2) + ":1")
                }
            }
        }

        // The green of a gain (the balanced trial balance, a surplus, an income's save bar) reads in
        // both themes: its texts at 4.5:1 on the tint, the save button at 3:1 against its bar.
        function test_greenTintsRead_data() {
            const out = []
            for (const look of [{ tag: "light", dark: false }, { tag: "dark", dark: true }])
                for (const place of ["snapshot", "results", "incomeForm"])
                    out.push({ tag: place + "-" + look.tag, place: place, dark: look.dark })
            return out
        }
        function test_greenTintsRead(data) {
            Theme.dark = data.dark
            if (data.place === "snapshot")
                testSetup.serveMessage("POST", "finance/v1/transaction/trial-balance", JSON.stringify([
                    { name: "Dízimos", classification: "Receitas", debit: 0, credit: 150000, finalBalance: 150000 },
                    { name: "Aluguel", classification: "Despesas", debit: 150000, credit: 0, finalBalance: -150000 }]))
            const pages = { snapshot: snapshotPage, results: resultsPage, incomeForm: transactionForm }
            const page = createTemporaryObject(pages[data.place], suite, data.place === "incomeForm" ? { record: undefined } : {})
            const bandName = { snapshot: "balanceBanner", results: "resultBand", incomeForm: "saveButton" }[data.place]
            let band = null
            tryVerify(() => (band = Probe.find(page, bandName)) !== null && Probe.shown(band), 10000, bandName + " shows")
            if (data.place === "incomeForm") {
                const bar = band.parent
                const ratio = Contrast.ratio(band.backgroundColor, Contrast.over(bar.color, Theme.surface))
                verify(ratio >= 3, "Salvar stands out from its bar at " + ratio.toFixed(2) + ":1")
                return
            }
            const ground = Contrast.over(band.color, Theme.surface)
            const texts = Probe.findAll(band, o => typeof o.text === "string" && o.text !== "" && o.color !== undefined && Probe.shown(o))
            verify(texts.length > 0)
            for (const t of texts) {
                const ratio = Contrast.ratio(t.color, ground)
                verify(ratio >= 4.5, t.text + " reads at " + ratio.toFixed(2) + ":1")
            }
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const out = []
            for (const page of ["overview", "transactions", "accounts", "categories", "reports"])
                for (const look of [{ tag: "wide-light", w: 1280, dark: false }, { tag: "wide-dark", w: 1280, dark: true },
                                    { tag: "narrow-light", w: 420, dark: false }, { tag: "narrow-dark", w: 420, dark: true }])
                    out.push({ tag: page + "-" + look.tag, page: page, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            const pages = { overview: overviewPage, transactions: transactionsList, accounts: accountsList,
                            categories: categoriesList, reports: reportsPage }
            suite.width = data.w
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            createTemporaryObject(pages[data.page], suite)
            wait(2000)
            let done = false
            suite.Window.contentItem.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/finance-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
            Theme.dark = false
            suite.width = 1280
        }
    }
}
