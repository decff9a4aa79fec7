import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Event
import Velmar.Dashboard.Album
import Velmar.Dashboard.Account
import Velmar.Dashboard.Journey
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../../ui/steps"

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; EventDashboardPage { anchors.fill: parent } }
    Component { id: newComponent; EventNewDashboardPage { anchors.fill: parent } }
    Component { id: infoComponent; QRScannerInfoPage { anchors.fill: parent } }
    Component { id: scannerComponent; QRCodeScannerPage { anchors.fill: parent } }
    Component { id: editorComponent; EventDetailDashboardPage { anchors.fill: parent; record: testSetup.sampleEvent(0) } }
    Component { id: noneEditorComponent; EventDetailDashboardPage { anchors.fill: parent; record: testSetup.sampleEvent(1) } }
    Component { id: ticketComponent; TicketDetailDashboardPage { anchors.fill: parent; eventId: "ev-001" } }
    Component { id: salesComponent; EventTicketDashboardPage { anchors.fill: parent; event: testSetup.sampleEvent(0) } }
    Component { id: saleComponent; SaleDetailsPage { anchors.fill: parent; record: testSetup.sampleSale(0) } }
    // Pages of other areas with tab bars: their tabs wear the same mark.
    Component { id: albumComponent; AlbumDetailsPage { anchors.fill: parent; record: testSetup.sampleRecord("Album", "album/v1/dashboard-list", 0) } }
    Component { id: extractComponent; ExtractDashboardPage { anchors.fill: parent } }
    Component { id: dayComponent; DetailsOfTheDayPage { anchors.fill: parent } }
    Component { id: stepComponent; JourneyStepDetailsPage { anchors.fill: parent
            record: ({ track: testSetup.sampleRecord("JourneyTrack", "journey_tracks/v1/dashboard-list", 0),
                       stage: testSetup.sampleRecord("JourneyStage", "journey_stages/v1/dashboard-list", 1) }) } }
    Component { id: receiptComponent; ReceiptOfPaymentTicketPage { anchors.fill: parent; ticket: testSetup.sampleSale(0).ticketDetail } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    UserSteps { id: steps; test: eventCase }

    TestCase {
        id: eventCase
        name: "EventPages"
        when: windowShown

        // A sheet a failed test left open would take the next test's keys.
        function cleanup() {
            while (host.modals.length) VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 0, 2000)
            testSetup.serveSampleData()
        }

        function init() {
            resize(1440, 900)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error|.*camera.*|.*Camera.*).*/)
        }

        // The sample church's events as cards; the toggle shows the table, the chip filters.
        function test_listShowsCardsThenTable() {
            const page = createTemporaryObject(listComponent, suite)
            const grid = Probe.find(page, "moduleGrid")
            tryVerify(() => Probe.shown(grid), 10000)
            verify(Probe.shown(Probe.find(page, "ticketValidationButton")))
            verify(Probe.shown(Probe.find(page, "moduleListIntro")))
            verify(Probe.shown(Probe.find(page, "newButton")))
            verify(!Probe.shown(Probe.find(page, "loadMoreButton")), "one short page: nothing more to load")
            mouseClick(Probe.find(page, "tableToggle"))
            tryVerify(() => Probe.shown(Probe.find(page, "moduleTable")), 2000)
            verify(!Probe.shown(grid))
        }

        // Each chip pressed in turn asks the service again with its publication filter.
        function test_chipsFilterTheList() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            const chip = (title) => Probe.find(page, o => o.title === title && o.tapAction !== undefined && Probe.shown(o))
            for (const [title, visibility] of [["Rascunhos", "false"], ["Publicados", "true"], ["Todos", undefined]]) {
                testSetup.clearRequests()
                tryVerify(() => chip(title) !== null, 5000, title)
                mouseClick(chip(title))
                tryVerify(() => testSetup.requests("event/v1/dashboard-list").length > 0, 5000, title + " sends a request")
                const sent = testSetup.requests("event/v1/dashboard-list")
                const sentVisibility = sent[sent.length - 1].query.visibility
                compare(sentVisibility === "null" ? undefined : sentVisibility, visibility, title)
                tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")) || Probe.shown(Probe.find(page, "emptyState")), 5000)
            }
            // A second chip pressed while the first one's page is still on its way wins.
            testSetup.clearRequests()
            mouseClick(chip("Rascunhos"))
            tryVerify(() => chip("Publicados") !== null, 2000)
            mouseClick(chip("Publicados"))
            tryVerify(() => testSetup.requests("event/v1/dashboard-list").length === 2, 5000, "both chips send")
            compare(testSetup.requests("event/v1/dashboard-list")[1].query.visibility, "true")
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 5000)
        }

        // The address card and the url field follow the place toggle.
        function test_newEventPlaceFields() {
            const page = createTemporaryObject(newComponent, suite)
            const address = Probe.find(page, "addressCard")
            const url = Probe.find(page, "urlField")
            tryVerify(() => Probe.shown(address), 5000)
            verify(!Probe.shown(url))
            mouseClick(Probe.find(page, "type_online"))
            tryVerify(() => Probe.shown(url), 2000)
            verify(!Probe.shown(address))
            mouseClick(Probe.find(page, "type_hibrid"))
            tryVerify(() => Probe.shown(address) && Probe.shown(url), 2000)
        }

        // The whole form as a user fills it: both dates through the day and time pickers, then
        // "Criar evento" sends them with the rest and the page closes with a toast.
        function test_newEventIsCreatedWithThePickedDates() {
            const page = createTemporaryObject(newComponent, suite)
            steps.typeInto(Probe.find(page, "titleField"), "Culto de Ano Novo")
            steps.typeInto(Probe.find(page, "descriptionField"), "Culto de passagem de ano")
            mouseClick(Probe.find(page, "type_online"))
            steps.typeInto(Probe.find(page, "urlField"), "https://meet.example.org/culto")
            mouseClick(Probe.find(page, "startField"))
            const start = steps.pickDay(1)
            steps.pickTime(19, 30)
            mouseClick(Probe.find(page, "endField"))
            const end = steps.pickDay(2)
            steps.pickTime(21, 5)
            const startText = Probe.find(page, "startField").text
            const endText = Probe.find(page, "endField").text
            verify(/^\d\d\/\d\d\/\d{4} 19:30$/.test(startText), startText)
            verify(/^\d\d\/\d\d\/\d{4} 21:05$/.test(endText), endText)
            testSetup.clearRequests()
            mouseClick(Probe.find(page, "createButton"))
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Evento criado com sucesso"), 5000)
            const sent = testSetup.requests("event/v1/insert")
            compare(sent.length, 1)
            const body = sent[0].body
            compare([body.title, body.description, body.eventType, body.onlineEventUrl],
                    ["Culto de Ano Novo", "Culto de passagem de ano", "online", "https://meet.example.org/culto"])
            compare([body.startDate, body.endDate], [serviceTime(startText), serviceTime(endText)])
        }

        // "dd/MM/yyyy HH:mm" as picked (local time), in the service's form: UTC, "yyyy-MM-dd HH:mm:ss.zzzZ".
        function serviceTime(picked) {
            const [day, time] = picked.split(" ")
            const [d, m, y] = day.split("/").map(Number)
            const [h, min] = time.split(":").map(Number)
            return new Date(y, m - 1, d, h, min).toISOString().replace("T", " ")
        }

        // The start is chosen with the keys alone: Enter opens the calendar, an arrow moves a day,
        // Enter takes it, Down turns the hour, Enter takes the time; Tab then reaches the end.
        function test_startIsChosenWithTheKeys() {
            const page = createTemporaryObject(newComponent, suite)
            const start = Probe.find(page, "startField")
            tryVerify(() => Probe.shown(start), 5000)
            start.input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            const shown = (pred) => Probe.find(suite.Window.contentItem, o => pred(o) && Probe.shown(o))
            tryVerify(() => shown(o => o.objectName === "yearToggle") !== null, 5000, "the calendar opens")
            keyClick(Qt.Key_Right)
            keyClick(Qt.Key_Return)
            tryVerify(() => shown(o => o.visibleItemCount !== undefined && o.currentIndex !== undefined) !== null, 5000, "the time opens")
            const hours = shown(o => o.visibleItemCount !== undefined && o.currentIndex !== undefined)
            tryVerify(() => hours.activeFocus, 2000, "the hours hold the keys")
            const hour = hours.currentIndex
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => start.text !== "", 5000)
            const tomorrow = new Date()
            tomorrow.setDate(tomorrow.getDate() + 1)
            compare(start.text.slice(0, 13), Qt.formatDate(tomorrow, "dd/MM/yyyy") + " " + String((hour + 1) % 24).padStart(2, "0"))
            tryVerify(() => start.input.activeFocus, 2000, "the keys are back on the start")
            keyClick(Qt.Key_Tab)
            verify(Probe.find(page, "endField").input.activeFocus, "Tab goes on to the end")
        }

        // The editor's dates come from the same pickers; "Salvar" sends them.
        function test_editorSavesThePickedDates() {
            const page = createTemporaryObject(editorComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "eventStartField")), 5000)
            mouseClick(Probe.find(page, "eventStartField"))
            steps.pickDay(3)
            steps.pickTime(10, 0)
            mouseClick(Probe.find(page, "eventEndField"))
            steps.pickDay(4)
            steps.pickTime(12, 15)
            const startText = Probe.find(page, "eventStartField").text
            const endText = Probe.find(page, "eventEndField").text
            verify(/ 10:00$/.test(startText) && / 12:15$/.test(endText), startText + " / " + endText)
            testSetup.clearRequests()
            mouseClick(Probe.find(page, "saveEventButton"))
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Evento atualizado com sucesso!"), 5000)
            const sent = testSetup.requests("event/v1/update")
            compare(sent.length, 1)
            // The same moments as picked, whatever zone form the text takes.
            compare([Date.parse(sent[0].body.startDate), Date.parse(sent[0].body.endDate)],
                    [Date.parse(serviceTime(startText).replace(" ", "T")), Date.parse(serviceTime(endText).replace(" ", "T"))])
        }

        function test_infoPageSaysWhy() {
            const page = createTemporaryObject(infoComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "backButton")), 5000)
        }

        function showTab(page, title) {
            const tab = Probe.find(page, "tab_" + title)
            tryVerify(() => Probe.shown(tab) && tab.width > 0, 2000)
            wait(200)
            mouseClick(tab)
        }

        // A ticketed event with a ready account: switches, ticket types and the payment methods;
        // no tab lays anything square over a rounded card's corner.
        function test_editorTabsForTickets() {
            const page = createTemporaryObject(editorComponent, suite)
            const cornersKept = tab => {
                tryVerify(() => !Probe.picturesLoading(page), 5000)
                compare(Probe.squareCorners(page), [], tab)
            }
            tryVerify(() => Probe.shown(Probe.find(page, "eventTitleField")), 5000)
            cornersKept("Detalhes")
            showTab(page, "Inscrições")
            tryVerify(() => Probe.shown(Probe.find(page, "ticketSection")), 2000)
            verify(!Probe.shown(Probe.find(page, "accountWarning")))
            tryVerify(() => Probe.shown(Probe.find(page, "ticketCard_0")), 5000)
            cornersKept("Inscrições")
            showTab(page, "Financeiro")
            tryVerify(() => Probe.shown(Probe.find(page, "paymentMethods")), 2000)
            tryVerify(() => Probe.shown(Probe.find(page, "managementCard_0")), 2000)
            verify(!Probe.shown(Probe.find(page, "paymentsNeedTicket")))
            cornersKept("Financeiro")
            showTab(page, "Divulgação")
            tryVerify(() => Probe.shown(Probe.find(page, "promotionQr")), 2000)
            compare(Probe.find(page, "promotionLink").text, "https://igrejas.example.org/batistaesperanca/events/ev-001")
            cornersKept("Divulgação")
        }

        // No registration: only the dropdown, the notice in place of the payment methods, a draft.
        function test_editorTabsWithoutRegistration() {
            const page = createTemporaryObject(noneEditorComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "eventTitleField")), 5000)
            showTab(page, "Inscrições")
            tryVerify(() => Probe.shown(Probe.find(page, "registrationTypeDropdown")), 2000)
            verify(!Probe.shown(Probe.find(page, "ticketSection")))
            showTab(page, "Financeiro")
            tryVerify(() => Probe.shown(Probe.find(page, "paymentsNeedTicket")), 2000)
            verify(!Probe.shown(Probe.find(page, "paymentMethods")))
            showTab(page, "Divulgação")
            tryVerify(() => Probe.shown(Probe.find(page, "draftNotice")), 2000)
        }

        // Each tab scrolls far enough that its last row stands whole above the "Salvar" bar.
        function test_editorTabsScrollClearOfTheBar_data() {
            return [{ tag: "details wide", w: 1440, tab: "Detalhes", inside: "publishSwitch" },
                    { tag: "details narrow", w: 420, tab: "Detalhes", inside: "publishSwitch" },
                    { tag: "tickets", w: 1440, tab: "Inscrições", inside: "ticketSection" }]
        }
        function test_editorTabsScrollClearOfTheBar(data) {
            resize(data.w, 700)
            const page = createTemporaryObject(editorComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "eventTitleField")), 5000)
            showTab(page, data.tab)
            const inner = Probe.find(page, data.inside)
            tryVerify(() => Probe.laidOut(inner), 5000)
            let view = inner
            while (view && view.flickable === undefined) view = view.parent
            verify(view, data.inside + " lies in a scroll view")
            const flick = view.flickable
            tryVerify(() => flick.contentHeight > flick.height, 5000, "the tab scrolls")
            wait(300)
            flick.contentY = flick.contentHeight - flick.height
            const column = flick.contentItem.children[0].children[0]
            const end = column.mapToItem(flick, 0, column.height).y
            verify(end <= flick.height + 0.5, "the last row ends at " + end + " in a view " + flick.height + " high")
            const bar = Probe.find(page, "saveEventButton")
            verify(flick.mapToItem(page, 0, flick.height).y <= bar.mapToItem(page, 0, 0).y, "the view stops above the bar")
        }

        // Tab from the page's first stop until the keyboard is inside `target` (an item, or a
        // function that finds it again: a list whose rows arrive late makes them anew).
        function tabInto(page, target) {
            const now = () => typeof target === "function" ? target() : target
            const inside = () => { const t = now(); return t !== null && (t === suite.Window.activeFocusItem
                                   || Probe.find(t, x => x === suite.Window.activeFocusItem) !== null) }
            for (let i = 0; i < 60 && !inside(); ++i) keyClick(Qt.Key_Tab)
            verify(inside(), "Tab reaches " + (now() ? now().objectName : "nothing") + ", not " + suite.Window.activeFocusItem)
        }

        // The icon buttons and tabs of the event pages, and the tabs of the other pages with tab
        // bars, reached by Tab, wear the focus mark.
        function test_iconButtonsShowTheFocus_data() {
            return [{ tag: "ticket validation", component: listComponent, name: "ticketValidationButton" },
                    { tag: "editor's tab", component: editorComponent, name: "tab_Local" },
                    { tag: "sales dashboard's tab", component: salesComponent, name: "tab_sales" },
                    { tag: "scanner info", component: salesComponent, name: "scannerInfoButton" },
                    { tag: "share event", component: editorComponent, tab: "Divulgação", name: "shareButton" },
                    { tag: "copy link", component: editorComponent, tab: "Divulgação", name: "copyButton" },
                    { tag: "torch", component: scannerComponent, name: "torchButton" },
                    { tag: "close receipt", component: receiptComponent, name: "closeReceipt" },
                    { tag: "share receipt", component: receiptComponent, name: "shareReceipt" },
                    { tag: "album's tab", component: albumComponent, name: "tab_Imagens" },
                    { tag: "statement's tab", component: extractComponent, name: "tab_operacoes" },
                    { tag: "day's tab", component: dayComponent, name: "tab_operacoes" },
                    { tag: "journey step's tab", component: stepComponent, name: "tab_Vídeo" }]
        }
        function test_iconButtonsShowTheFocus(data) {
            const page = createTemporaryObject(data.component, suite)
            if (data.tab) showTab(page, data.tab)
            let button = null
            tryVerify(() => (button = Probe.find(page, data.name)) !== null && Probe.shown(button) && button.enabled, 10000)
            const ring = () => Probe.find(button, "focusRing")
            verify(ring() === null || !Probe.shown(ring()), "no mark before the keyboard")
            button.forceActiveFocus(Qt.TabFocusReason)
            tryVerify(() => ring() !== null && Probe.shown(ring()), 2000, "the button wears the focus mark")
        }

        // The tappable cards are Tab stops, and Enter does what a tap does.
        function test_cardsOpenFromTheKeyboard_data() {
            const sheetOpens = () => host.modals.length > 0
            return [
                { tag: "event in the list", component: listComponent, from: "/igreja/ibe-001/events",
                  // The first card's cell, which holds the card and its key target.
                  find: (page) => Probe.find(Probe.find(page, "moduleGrid"), o => o.item !== undefined && o.item !== null
                                                                                   && o.item.record !== undefined && o.item.index === 0),
                  opened: () => /\/events\/detalhes\//.test(Router.current.path) },
                { tag: "new event's address", component: newComponent, name: "addressCard", opened: sheetOpens },
                { tag: "editor's address", component: editorComponent, tab: "Local", name: "eventAddressCard", opened: sheetOpens },
                { tag: "editor's ticket type", component: editorComponent, tab: "Inscrições", name: "ticketCard_0" },
                { tag: "editor's sales dashboard", component: editorComponent, tab: "Financeiro", name: "managementCard_0" },
                { tag: "ticket type's figures", component: salesComponent, name: "ticketStats_0",
                  opened: (card) => card.modelData.expanded },
                { tag: "sale", component: salesComponent, tab: "sales", name: "saleCard_0", from: "/igreja/ibe-001/events",
                  opened: () => /\/events\/ev-001\/sales\//.test(Router.current.path) },
            ]
        }
        function test_cardsOpenFromTheKeyboard(data) {
            if (data.from) {
                Router.go(data.from)
                tryVerify(() => Router.current.path === data.from)
            }
            const page = createTemporaryObject(data.component, suite)
            const find = () => data.find ? data.find(page) : Probe.find(page, data.name)
            tryVerify(() => find() !== null, 5000)
            if (data.tab) {
                const tab = Probe.find(page, "tab_" + data.tab)
                tryVerify(() => Probe.shown(tab) && tab.width > 0, 2000)
                tab.toggle()
            }
            tryVerify(() => find() !== null && Probe.shown(find()), 5000)
            tabInto(page, find)
            if (!data.opened) return
            keyClick(Qt.Key_Return)
            tryVerify(() => data.opened(find()), 5000, data.tag + " opens; at " + Router.current.path)
            while (host.modals.length) VModal.closeTop(undefined)
        }

        // The address sheet opened from the keyboard takes the postal code as it is typed; once
        // the code is whole, Tab walks down every field to "Confirmar endereço" in one pass.
        function test_addressSheetFromTheKeyboard_data() {
            return [{ tag: "new event", component: newComponent, name: "addressCard" },
                    { tag: "editor", component: editorComponent, tab: "Local", name: "eventAddressCard" }]
        }
        function test_addressSheetFromTheKeyboard(data) {
            const page = createTemporaryObject(data.component, suite)
            tryVerify(() => Probe.find(page, data.name) !== null, 5000)
            if (data.tab) showTab(page, data.tab)
            const card = Probe.find(page, data.name)
            tryVerify(() => Probe.shown(card), 5000)
            tabInto(page, card)
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1 && host.modals[0].opened, 5000)
            const sheet = host.modals[0]
            const postalCode = Probe.find(sheet.contentItem, "postalCodeField")
            for (const c of "01310100") keyClick(c)
            compare(postalCode.text, "01.310-100")
            // The rest of the form shows once the code's place is found.
            tryVerify(() => Probe.shown(Probe.find(sheet.contentItem, o => o.labelText === "Rua (logradouro)")), 5000)
            // The field's label, or the button's; the "Não tem" chips between them count as "".
            const label = () => {
                let o = suite.Window.activeFocusItem
                if (!(o instanceof TextEdit || o instanceof TextInput)) return o && typeof o.label === "string" ? o.label : ""
                while (o && o.labelText === undefined) o = o.parent
                return o ? o.labelText : ""
            }
            const met = []
            for (let i = 0; i < 12 && label() !== "Confirmar endereço"; ++i) {
                keyClick(Qt.Key_Tab)
                met.push(label())
            }
            compare(met.filter(l => l !== "").slice(0, 6),
                    ["Rua (logradouro)", "Bairro", "Número", "Complemento", "Ponto de Referência", "Confirmar endereço"])
        }

        // The church header goes when the window narrows, and leaves no blank band over the list.
        function test_listDropsTheHeaderWhenNarrowed() {
            Router.go("/igreja/ibe-001/events")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/events")
            const page = createTemporaryObject(listComponent, suite)
            const list = Probe.find(page, "moduleListScroll")
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            const top = () => list.mapToItem(page, 0, 0).y
            tryVerify(() => top() > 0, 5000, "the header stands over the list in a wide window")
            resize(420, 900)
            tryVerify(() => top() === 0, 2000, "the list starts at the top, not at " + top())
        }

        // In a narrow window the tab bar scrolls, but opens with its first tab whole at the left.
        function test_narrowTabsStartAtTheFirst_data() {
            return [{ tag: "editor", component: editorComponent, first: "tab_Detalhes" },
                    { tag: "sales", component: salesComponent, first: "tab_overview" }]
        }
        function test_narrowTabsStartAtTheFirst(data) {
            resize(360, 900)
            const page = createTemporaryObject(data.component, suite)
            const tab = Probe.find(page, data.first)
            tryVerify(() => Probe.laidOut(tab) && tab.width > 0, 5000)
            wait(400)
            const x = tab.mapToItem(page, 0, 0).x
            verify(x >= 0, data.first + " starts at " + x)
        }

        // The purchase data is one line a fact: label and value side by side, nothing drawn over
        // the next row, in a wide and a narrow window.
        function test_purchaseRowsStandApart_data() { return [{ tag: "wide", w: 1440 }, { tag: "narrow", w: 420 }] }
        function test_purchaseRowsStandApart(data) {
            resize(data.w, 900)
            const page = createTemporaryObject(saleComponent, suite)
            const section = Probe.find(page, "purchaseData")
            tryVerify(() => Probe.laidOut(section), 5000)
            const rows = Probe.findAll(section, o => o.objectName.startsWith("purchaseRow_"))
            verify(rows.length >= 4, "rows: " + rows.length)
            let bottom = -1
            for (const row of rows) {
                const r = row.mapToItem(section, 0, 0, row.width, row.height)
                for (const part of Probe.findAll(row, o => o.objectName === "label" || o.objectName === "value" || o.objectName === "icon")) {
                    const p = part.mapToItem(section, 0, 0, part.width, part.height)
                    verify(p.y >= r.y - 0.5 && p.y + p.height <= r.y + r.height + 0.5,
                           row.objectName + "'s " + part.objectName + " stays in its row: " + p.y + "+" + p.height + " in " + r.y + "+" + r.height)
                }
                verify(r.y >= bottom, row.objectName + " starts below the row before: " + r.y + " < " + bottom)
                bottom = r.y + r.height
            }
        }

        // The refund's answer opens with the keys in it, not on the page behind: Enter takes
        // its OK and Tab stays inside.
        function test_refundAnswerHoldsTheKeys() {
            const page = createTemporaryObject(saleComponent, suite, { record: testSetup.sampleSale(0, new Date().toISOString()) })
            steps.click(Probe.find(page, "refundButton"))
            tryVerify(() => host.modals.length === 1 && host.modals[0].opened && !host.loadingShown, 5000, "the answer shows")
            const dialog = host.modals[0]
            const inDialog = () => { for (let i = suite.Window.activeFocusItem; i; i = i.parent) if (i === dialog.contentItem) return true; return false }
            verify(inDialog(), "keys in the dialog, not on " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Tab)
            verify(inDialog(), "Tab stays in the dialog, not on " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 0, 2000, "Enter answers OK")
            compare(testSetup.requestsTo("ticket_details/v1/refund-by-church").length, 1)
        }

        // The scanner's bar stands over the preview: its title and buttons take the preview's
        // colours, legible in either theme.
        function test_scannerBarReadsOverThePreview_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_scannerBarReadsOverThePreview(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(scannerComponent, suite)
            const bar = Probe.find(page, "scannerBar")
            const preview = Probe.find(page, "scanner")
            compare(preview.color, Theme.inverseSurface)
            compare(bar.foregroundColor, Theme.inverseOnSurface)
            for (const name of ["torchButton", "cameraButton"])
                compare(Probe.find(page, name).contentItem.color, Theme.inverseOnSurface)
        }

        // The sales tabs fill from the sample figures and orders.
        function test_salesDashboard() {
            const page = createTemporaryObject(salesComponent, suite)
            const appears = (name) => { const item = Probe.find(page, name); return item !== null && Probe.shown(item) }
            tryVerify(() => appears("ticketStats_0"), 5000)
            mouseClick(Probe.find(page, "tab_sales"))
            tryVerify(() => appears("saleCard_0"), 5000)
        }

        // Every text and icon of the sales pages' figures and statuses reads on what it is drawn
        // on, in both themes: texts at 4.5:1, icons at 3:1.
        function test_statusColoursRead_data() {
            const out = []
            for (const look of [{ tag: "light", dark: false }, { tag: "dark", dark: true }])
                for (const place of ["figures", "salesClosed", "sales", "participants", "sale-paid", "sale-pending"])
                    out.push({ tag: place + "-" + look.tag, place: place, dark: look.dark })
            return out
        }
        function test_statusColoursRead(data) {
            Theme.dark = data.dark
            // The first lot's sales ended with tickets left; an admission of the pending order.
            if (data.place === "salesClosed")
                testSetup.serveMessage("GET", "ticket/v1/dashboard-list", JSON.stringify({ totalCount: 1, totalPages: 1, items: [
                    { _id: "tk-001", title: "Primeiro lote", amount: 4990, event: "ev-001", capacity: 100, remaining: 63, sold: 37,
                      endDate: "2026-01-01T02:59:59.000Z" }] }))
            if (data.place === "participants")
                testSetup.serveMessage("GET", "ticket_detail_individual/v1/dashboard-list", JSON.stringify({ totalCount: 2, totalPages: 1, items: [
                    { _id: "ti-1", ticketDetail: "td-001", name: "Ana", email: "ana@example.org", validatedBy: "u-admin",
                      ticketSaved: { title: "Primeiro lote", amount: 4990 }, createdAt: "2026-11-20T12:00:00.000Z" },
                    { _id: "ti-2", ticketDetail: "td-003", name: "Bruno", email: "bruno@example.org",
                      ticketSaved: { title: "Primeiro lote", amount: 4990 }, createdAt: "2026-11-21T12:00:00.000Z" }] }))
            const sale = { "sale-paid": 0, "sale-pending": 2 }[data.place]
            const page = sale === undefined ? createTemporaryObject(salesComponent, suite)
                                            : createTemporaryObject(saleComponent, suite, { record: testSetup.sampleSale(sale) })
            const tab = { sales: "tab_sales", participants: "tab_participants" }[data.place]
            if (tab) {
                tryVerify(() => Probe.find(page, tab) !== null, 5000)
                Probe.find(page, tab).toggle()
            }
            const names = { figures: /^statCards$/, salesClosed: /^salesClosed$/, sales: /^saleCard_/, participants: /^participantCard_/ }[data.place]
                          || /^(saleSummary|paymentDetails)$/
            const roots = () => Probe.findAll(page, o => names.test(o.objectName) && Probe.shown(o))
            tryVerify(() => roots().length > (sale === undefined ? 0 : 1) && Probe.laidOut(roots()[0]), 10000, names + " shows")
            const isIcon = o => o.resolved !== undefined && o.name !== ""
            const isText = o => typeof o.text === "string" && o.text !== "" && o.font !== undefined && !isIcon(o.parent)
            let measured = 0
            for (const root of roots()) {
                for (const o of Probe.findAll(root, o => (isIcon(o) || isText(o)) && Probe.shown(o))) {
                    const least = isIcon(o) ? 3 : 4.5
                    const ratio = Contrast.ratio(o.color, Contrast.groundOf(o, Theme.surface))
                    verify(ratio >= least, (isIcon(o) ? o.name : o.text) + " reads at " + ratio.toFixed(2) + ":1")
                    ++measured
                }
            }
            verify(measured > 0)
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const out = []
            for (const page of ["list", "table", "new", "info", "scanner", "editor", "editor-tickets", "editor-financial",
                                "editor-promotion", "editor-none", "ticket", "sales", "sales-orders", "sales-people",
                                "sale", "receipt"])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 500, dark: false }, { tag: "narrow-dark", w: 500, dark: true }])
                    out.push({ tag: page + "-" + look.tag, page: page, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const components = { list: listComponent, table: listComponent, new: newComponent, info: infoComponent,
                                 scanner: scannerComponent, editor: editorComponent, "editor-tickets": editorComponent,
                                 "editor-financial": editorComponent, "editor-promotion": editorComponent,
                                 "editor-none": noneEditorComponent, ticket: ticketComponent, sales: salesComponent,
                                 "sales-orders": salesComponent, "sales-people": salesComponent, sale: saleComponent,
                                 receipt: receiptComponent }
            const tabs = { "editor-tickets": "tab_Inscrições", "editor-financial": "tab_Financeiro",
                           "editor-promotion": "tab_Divulgação", "editor-none": "tab_Financeiro",
                           "sales-orders": "tab_sales", "sales-people": "tab_participants" }
            const page = createTemporaryObject(components[data.page], suite)
            wait(1500)
            if (data.page === "table") {
                mouseClick(Probe.find(page, "tableToggle"))
                wait(300)
            }
            if (tabs[data.page]) {
                // A narrow tab bar scrolls: the tab may be off screen, so it is chosen directly.
                Probe.find(page, tabs[data.page]).toggle()
                wait(500)
            }
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/events-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
    }
}
