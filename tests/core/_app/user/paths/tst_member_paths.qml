import QtQuick
import QtTest
import Velmar.Dashboard.Main
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Theme
import Velmar.Test
import "../../../../dashboard/features/steps/KeySteps.js" as Keys

// The member's own lists as a member clicks through them: a row opens its details, and what is
// saved or removed there comes back to the list.
Item {
    id: suite
    width: 900
    height: 1000

    RouterView { id: view; anchors.fill: parent }
    VFeedbackHost { id: host; followsWindow: false; z: 1000 }

    readonly property string me: "/u/user-ana/profile/"

    function page() { return view.stackView.currentItem }
    function rows(prefix) { return Probe.findAll(page(), i => i.objectName.startsWith(prefix) && Probe.shown(i)) }
    function named(name) { return Probe.find(page(), i => i.objectName === name && Probe.shown(i)) }
    function dialogButton(label) {
        return host.modals.length ? Probe.find(host.modals[host.modals.length - 1].contentItem,
                                               i => i.label === label && Probe.shown(i)) : null
    }
    // A row the list holds now (delegates kept for reuse stay in the tree after a removal).
    function listed(name) {
        const list = named("memberList")
        for (let i = 0; i < list.count; ++i) if (list.itemAtIndex(i) && list.itemAtIndex(i).objectName === name) return true
        return false
    }
    function toastShown(text) { return UiFeedback.toasts.some(t => t.text === text) }

    TestCase {
        id: testCase
        name: "MemberPaths"
        when: windowShown

        // Code without a page navigates through the shell's door to the router, as in the program.
        // The view opens on the start page, which takes a signed-in member home once it can.
        function initTestCase() {
            Shell.attach(true)
            tryVerify(() => Router.current.path === "/home", 10000, "the start page done")
            settle()
        }
        function cleanupTestCase() { Shell.attach(false) }

        function init() {
            KitState.windowWidth = suite.width
            KitState.windowHeight = suite.height
            UiFeedback.removeAll()
        }
        function cleanup() {
            while (host.modals.length) VModal.closeTop(undefined)
            suite.width = 900
        }

        function settle() { tryVerify(() => !view.stackView.busy && page() !== null, 5000) }
        // The list at `route`, its rows loaded; the first row clicked opens its details.
        function openFirst(route, prefix) {
            Router.go(suite.me + route)
            settle()
            tryVerify(() => rows(prefix).length > 0, 5000, "rows of " + route)
            const count = named("memberList").count
            const first = rows(prefix)[0]
            const id = first.objectName.substring(prefix.length)
            mouseClick(first)
            tryVerify(() => Router.current.path === suite.me + route + "/detalhes/" + id, 5000, "details of " + id)
            settle()
            return { count: count, id: id }
        }
        function backAt(route) {
            tryVerify(() => Router.current.path === suite.me + route, 5000, "back at " + route)
            settle()
        }

        // Pages whose details change who can see the record.
        function visibilityRows() {
            return [{ tag: "prayers", route: "prayers", prefix: "prayerRow_", toggle: () => named("visibilitySwitch"),
                      toast: "Oração atualizada com sucesso" },
                    { tag: "testimonies", route: "testimonials", prefix: "testimonyRow_", toggle: () => Probe.find(named("publicSwitch"), "switch"),
                      toast: "Testemunho atualizado com sucesso" }]
        }
        function test_savingTheVisibility_data() { return visibilityRows() }
        function test_savingTheVisibility(data) {
            const opened = openFirst(data.route, data.prefix)
            const toggle = data.toggle()
            verify(toggle !== null, "the visibility switch")
            const was = toggle.checked
            mouseClick(toggle)
            tryVerify(() => toggle.checked !== was, 2000, "the switch follows the click")
            mouseClick(named("saveButton"))
            tryVerify(() => toastShown(data.toast), 5000, data.toast)
            backAt(data.route)
            tryVerify(() => listed(data.prefix + opened.id), 3000, "the saved row is still listed")
        }

        // Every member list opens the row clicked, with the record it lists.
        function test_rowOpensItsDetails_data() {
            return visibilityRows().concat([
                { tag: "donations", route: "donations", prefix: "donationRow_" },
                { tag: "tickets", route: "tickets", prefix: "ticketRow_" },
                { tag: "pastoral care", route: "pastoral-care", prefix: "pastoralCareRow_" }])
        }
        function test_rowOpensItsDetails(data) {
            const opened = openFirst(data.route, data.prefix)
            const record = Router.current.record
            verify(record !== undefined && record !== null, "the row's record goes with the navigation")
            tryVerify(() => Probe.texts(page()).filter(t => t !== "").length > 2, 5000, "the details are shown")
        }

        // Back from saving a row's details, a long list is where the member left it, each row
        // with its own record: not back at its top, nor a row with the texts of another.
        function test_rowsShowTheirOwnRecordsAfterTheDetails() {
            const items = []
            for (let i = 1; i <= 30; ++i)
                items.push({ _id: "pr-" + i, title: "Pedido " + i, description: "Texto " + i, visibility: true,
                             user: { _id: "user-ana", name: "Ana Souza" }, validatedBy: i % 3 === 1 ? "user-pastor" : null,
                             church: { _id: "ibe-001", name: "IGREJA BATISTA ESPERANÇA" },
                             _createdDate: "2026-12-" + String(i).padStart(2, "0") + "T12:00:00Z" })
            testSetup.serveMessage("GET", "prayer/v1/list-by-user", JSON.stringify({ items: items, totalCount: 30, totalPages: 1 }))
            // What the list draws, top to bottom: every row in sight, with its place and texts.
            const drawn = () => {
                const list = named("memberList")
                return Array.from(list.contentItem.children).filter(r => r.objectName.startsWith("prayerRow_") && Probe.shown(r)
                                                             && r.y + r.height > list.contentY && r.y < list.contentY + list.height)
                    .sort((a, b) => a.y - b.y).map(r => r.y + " " + Probe.texts(r).join("|")).join("\n")
            }
            Router.go(suite.me + "prayers")
            settle()
            tryVerify(() => rows("prayerRow_").length > 1, 5000, "the prayers")
            named("memberList").contentY = 400  // the rows drawn first are out of sight
            waitForRendering(page())
            const before = drawn()
            mouseClick(named("prayerRow_pr-8"))
            tryVerify(() => Router.current.path === suite.me + "prayers/detalhes/pr-8", 5000, "the details")
            settle()
            // Made private: the saved record comes back to its row, drawn as before.
            const saved = Object.assign({}, items[7], { visibility: false })
            testSetup.serveMessage("PUT", "prayer/v1/update", JSON.stringify(saved))
            mouseClick(named("visibilitySwitch"))
            mouseClick(named("saveButton"))
            backAt("prayers")
            waitForRendering(page())
            compare(drawn(), before)
            testSetup.serveSampleData()
        }

        // On a narrow window the list's refresh stands in the app bar, above the rows, so the
        // first row's status is in sight; it reloads the list as F5 does.
        function test_refreshStandsInTheAppBar_data() {
            return [{ tag: "tickets", route: "tickets", prefix: "ticketRow_", path: "ticket_details/v1/list-by-user" },
                    { tag: "donations", route: "donations", prefix: "donationRow_", path: "donation_detail/v1/list-by-user" }]
        }
        function test_refreshStandsInTheAppBar(data) {
            suite.width = 420
            KitState.windowWidth = 420
            Router.go(suite.me + data.route)
            settle()
            tryVerify(() => rows(data.prefix).length > 0, 5000, "rows of " + data.route)
            waitForRendering(page())
            verify(named("refreshHint") === null, "a refresh button over the rows")
            const button = named("refreshButton")
            verify(button !== null, "the app bar's refresh")
            const list = named("memberList")
            verify(button.mapToItem(list, 0, button.height).y <= 0, "the refresh stands above the list")
            testSetup.clearRequests()
            mouseClick(button)
            tryVerify(() => testSetup.requests(data.path).length === 1, 5000, "the list is asked again")
            tryVerify(() => rows(data.prefix).length > 0, 5000, "the rows come back")
        }

        // At 420 wide a refund's long status wraps on the right and the date keeps its one line.
        function test_donationDateKeepsItsLine() {
            testSetup.serveMessage("GET", "donation_detail/v1/list-by-user",
                                   testSetup.fixtureMessage("donation_detail/v1/list-by-user", "page1"))  // refunds among them
            suite.width = 420
            KitState.windowWidth = 420
            Router.go(suite.me + "donations")
            settle()
            tryVerify(() => rows("donationRow_").length > 0, 5000, "donations listed")
            const list = named("memberList")
            let status = null
            for (let i = 0; i < list.count && !status; ++i) {
                list.positionViewAtIndex(i, ListView.Beginning)
                const row = list.itemAtIndex(i)
                status = row ? Probe.find(row, o => o.objectName === "donationStatus" && o.text === "Transação estornada completamente") : null
            }
            verify(status, "a refunded donation listed")
            waitForRendering(list)
            const date = Probe.find(status.parent, i => i.objectName === "donationDate")
            verify(date.text.length > 0)
            tryCompare(date, "lineCount", 1)
            verify(status.x >= date.x + date.width, "the status stands beside the date")
            verify(status.x + status.width <= status.parent.width + 0.5, "the status stays inside the row")
            testSetup.serveSampleData()
        }

        // A donation's church shows its logo in a round frame, as the church is drawn everywhere.
        function test_donationChurchLogoIsRound() {
            // A paid donation whose church comes whole, with its logo.
            Router.go(suite.me + "donations/detalhes/dd-u01", testSetup.memberReceiptRecord(true, "paid"))
            tryVerify(() => page() && page().objectName === "donationDetailsUserPage", 5000)
            settle()
            const logo = () => Probe.find(page(), i => i.round !== undefined && i.url === "https://static.velmar.test/ibe/logo.png"
                                                  && Probe.shown(i))
            tryVerify(() => logo() !== null, 5000, "the church's logo shows")
            verify(logo().round, "the church's logo is cut round")
        }

        // The member's links as the sample gateway has them: a screenful of each status, the
        // accepted ones with their church's logo, the pending ones without.
        function serveLinks() {
            const items = []
            for (let i = 0; i < 24; ++i) {
                const accepted = i % 2 === 0
                items.push({ _id: "lnk-" + i, name: "Ana Souza", user: "user-ana", role: "member",
                             status: accepted ? "accepted" : "pending", approvalCode: accepted ? null : "48291" + (i % 10),
                             church: accepted ? { _id: "ibe-001", name: "IGREJA BATISTA ESPERANÇA", username: "batistaesperanca",
                                                  logo: "https://igrejas.example.org/batistaesperanca/logo.png" }
                                              : { _id: "ipr-002", name: "igreja presbiteriana renovo", username: "renovo" },
                             _createdDate: "2025-03-01T17:05:00Z", _updatedDate: "2025-03-03T17:05:00Z" })
            }
            testSetup.serveMessage("GET", "peoples/v1/connections", JSON.stringify({ items: items, totalCount: 24, totalPages: 1 }))
        }
        function openLinks() {
            serveLinks()
            Router.go(suite.me + "connections")
            settle()
            tryVerify(() => rows("connectionRow_").length > 0 && named("chipStrip") !== null, 5000, "the links and chips")
        }

        // The links page opens at its top: its picture whole above the title, although the
        // chips under the header come in with the first page.
        function test_connectionsOpenAtTheirTop() {
            openLinks()
            waitForRendering(page())
            const list = named("memberList")
            const picture = Probe.find(page(), i => i.source !== undefined && String(i.source).endsWith("3d_link.svg"))
            verify(picture !== null, "the picture")
            verify(picture.mapToItem(list, 0, 0).y >= 0, "the picture starts inside the list, not above it")
            verify(list.atYBeginning, "the list is at its top")
            testSetup.serveSampleData()
        }

        // A pending link opened and closed brings back the list, rows and all, without a fault
        // (the rows taken back from the reuse pool read a church not yet set).
        function test_pendingLinkOpenedAndClosed() {
            openLinks()
            mouseClick(named("chip_Pendentes"))
            // The rows the list shows now (those kept for reuse stay in the tree, hidden).
            const held = () => {
                const list = named("memberList"), out = []
                for (let i = 0; i < list.count; ++i)
                    if (list.itemAtIndex(i) && Probe.texts(list.itemAtIndex(i)).length > 0) out.push(list.itemAtIndex(i))
                return out
            }
            const pending = () => held().filter(r => Probe.texts(r).some(t => t.startsWith("Pendente desde")))
            tryVerify(() => pending().length > 0 && pending().length === held().length, 5000, "the pending links only")
            const count = named("memberList").count
            mouseClick(pending()[0])
            tryVerify(() => Router.current.path.startsWith(suite.me + "connections/detalhes/"), 5000, "the link's details")
            settle()
            mouseClick(named("backButton"))
            backAt("connections")
            tryVerify(() => named("memberList").count === count && held().length > 0, 5000, "the links listed again")
            waitForRendering(page())
            testSetup.serveSampleData()
        }

        // Tab reaches a link, and Enter opens its details as a click does.
        function test_linkOpenedFromTheKeyboard() {
            openLinks()
            tabTo(rows("connectionRow_")[0])
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.current.path.startsWith(suite.me + "connections/detalhes/"), 5000, "the link's details")
            settle()
            mouseClick(named("backButton"))
            backAt("connections")
            testSetup.serveSampleData()
        }

        // A chip chosen with Space keeps the keys, so Tab goes on to the next chip: the list's own
        // chips and the links page's chips alike.
        function test_chipChosenFromTheKeys_data() {
            return [{ tag: "prayers", open: () => { Router.go(suite.me + "prayers"); settle() }, chip: "Público", next: "Privado" },
                    { tag: "connections", open: () => { openLinks(); mouseClick(named("chip_Pendentes")) }, chip: "Aprovados", next: "Pendentes" }]
        }
        function test_chipChosenFromTheKeys(data) {
            data.open()
            const chip = (label) => () => named("chip_" + label)
            tryVerify(() => chip(data.next)() !== null, 5000, "the chips")
            Keys.spaceChoosesAndGoesOn(testCase, chip(data.chip), chip(data.next))
            testSetup.serveSampleData()
        }

        // "Entrar em contato" on a ticket order opens the church's contacts on an opaque sheet.
        function test_ticketOrderContactSheet() {
            openFirst("tickets", "ticketRow_")
            const contact = Probe.find(page(), "contactChurch")
            tryVerify(() => contact !== null && contact.visible, 5000, "the order's organizer section")
            reveal(contact)
            mouseClick(contact)
            tryVerify(() => host.modals.length === 1, 3000, "the contact sheet opens")
            const sheet = host.modals[0].contentItem
            tryVerify(() => Probe.find(sheet, "contactBottomSheetChurch") !== null, 3000)
            const ground = Probe.find(sheet, "sheetBackground")
            verify(Qt.colorEqual(ground.color, Theme.surface), "drawn on the surface, not left transparent")
            verify(Probe.find(sheet, i => i.objectName.startsWith("copy_") && Probe.shown(i)) !== null, "a contact to copy")
        }

        function test_removingFromTheDetails_data() { return visibilityRows() }
        function test_removingFromTheDetails(data) {
            const opened = openFirst(data.route, data.prefix)
            mouseClick(named("deleteButton"))
            tryVerify(() => dialogButton("Sim, remover") !== null, 3000, "the confirmation")
            mouseClick(dialogButton("Sim, remover"))
            backAt(data.route)
            tryVerify(() => named("memberList").count === opened.count - 1, 3000, "one row less")
            verify(!listed(data.prefix + opened.id), "the removed row is gone")
        }

        function field(label) { return Probe.find(page(), i => i.labelText === label && i.visible) }
        function typeInto(f, text) {
            verify(f !== null, "the field")
            f.input.forceActiveFocus()
            for (const c of text) keyClick(c)
        }

        function test_newNoteIsSavedAndTheListReadAgain() {
            Router.go(suite.me + "notes")
            settle()
            tryVerify(() => named("memberList") !== null && named("memberList").count > 0, 5000, "the notes")
            const count = named("memberList").count
            mouseClick(named("addNoteButton"))
            tryVerify(() => Router.current.path === suite.me + "notes/new", 5000, "the new note page")
            settle()
            typeInto(named("titleField"), "Culto de domingo")
            typeInto(named("textField"), "Levar a biblia")
            mouseClick(named("saveButton"))
            tryVerify(() => toastShown("Anotação criada com sucesso"), 5000, "the note saved")
            backAt("notes")
            // The list is read again from the service, which now holds the note.
            tryVerify(() => named("memberList") !== null && named("memberList").count === count, 5000, "the notes read again")
        }

        function test_profileEditSaves() {
            Router.go(suite.me + "edit")
            settle()
            tryVerify(() => field("Apelido") !== null && field("Apelido").text === "Ana", 5000, "the loaded profile")
            typeInto(field("Ocupação"), " de piano")
            mouseClick(Probe.find(page(), i => i.label === "Salvar" && Probe.shown(i)))
            tryVerify(() => toastShown("Atualizado com sucesso."), 5000, "the profile saved")
        }

        function button(label) {
            return Probe.find(page(), i => (i.label === label || (i.text === label && i.toggle !== undefined)) && i.visible)
        }
        // Scrolls the page's scroll view until `item` is on screen, as a member would.
        function reveal(item) {
            for (let v = item.parent; v; v = v.parent) {
                if (v.flickable === undefined || !v.flickable) continue
                const f = v.flickable
                const y = item.mapToItem(f.contentItem, 0, 0).y
                f.contentY = Math.max(0, Math.min(y - 16, f.contentHeight - f.height))
                break
            }
            tryVerify(() => Probe.shown(item), 2000, "scrolled into view")
        }

        // The account pages whose last button sends the request and opens the next page.
        function test_accountRequestOpensTheNextPage_data() {
            return [{ tag: "account deletion", route: "/app/delete-account", clicks: ["PERDER MEUS DADOS", "PERDER TUDO"],
                      next: "/auth/user/logout" }]
        }
        function test_accountRequestOpensTheNextPage(data) {
            Router.go(data.route)
            settle()
            for (const label of data.clicks) {
                tryVerify(() => button(label) !== null && button(label).enabled, 5000, label)
                reveal(button(label))
                mouseClick(button(label))
            }
            tryVerify(() => Router.current.path === data.next, 5000, "opens " + data.next)
            settle()
            testSetup.signIn()  // the deletion signs the member out
        }

        // The settings a member changes: the theme's mode and data saving, each by a click.
        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR); "answer" opens the first
        // question of the first help category, at the larger font size.
        function test_pictures_data() {
            const out = []
            for (const p of [{ name: "help", route: "/suporte/home" }, { name: "answer", route: "/suporte/home", answer: true },
                             { name: "donations", route: suite.me + "donations" }])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 500, dark: false }, { tag: "narrow-dark", w: 500, dark: true }])
                    out.push({ tag: p.name + "-" + look.tag, route: p.route, answer: p.answer === true, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            Router.go(data.route)
            settle()
            wait(1200)
            if (data.answer) {
                Theme.fontScale = 1.15
                tryVerify(() => rows("faqTile").length > 0, 5000)
                mouseClick(rows("faqTile")[0])
                settle()
                tryVerify(() => rows("faqTile").length > 0, 5000)
                mouseClick(rows("faqTile")[0])
                settle()
                wait(800)
            }
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/member-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
            Theme.fontScale = 1
            Theme.dark = false
            suite.width = 900
        }

        // Tab until the keys are inside `item` (at most `limit` presses).
        function tabTo(item, limit) {
            const inside = (i) => { for (let p = i; p; p = p.parent) if (p === item) return true; return false }
            for (let n = 0; n < (limit || 60) && !inside(suite.Window.activeFocusItem); ++n) keyClick(Qt.Key_Tab)
            verify(inside(suite.Window.activeFocusItem), "Tab reaches " + item.objectName)
        }

        // The settings answer the keys: Tab reaches the colour cards, the theme modes and the rows
        // without a control of their own, and Enter acts as a click.
        function test_settingsAnswerTheKeys() {
            Router.go("/app/settings")
            settle()
            const blue = named("colorCard6")
            tabTo(blue)
            keyClick(Qt.Key_Return)
            tryVerify(() => blue.selected, 3000, "blue chosen")
            const dark = named("themeMode_dark")
            tabTo(dark)
            keyClick(Qt.Key_Return)
            tryVerify(() => dark.selected, 3000, "dark chosen")
            mouseClick(named("themeMode_light"))
            mouseClick(named("colorCard3"))
            tryVerify(() => named("colorCard3").selected, 3000, "amber again")
            const about = Probe.find(page(), i => i.title === "Sobre o aplicativo" && Probe.shown(i))
            tabTo(about)
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.current.path === "/app/about", 5000, "the about page")
        }

        // In the help centre Tab reaches the search box and each category, and Enter opens them.
        function test_helpCentreAnswersTheKeys_data() {
            return [{ tag: "search", target: () => named("supportSearchBox"), next: "/suporte/search" },
                    { tag: "category", target: () => rows("faqTile")[1], next: "/suporte/c/" }]
        }
        function test_helpCentreAnswersTheKeys(data) {
            Router.go("/suporte/home")
            settle()
            tryVerify(() => rows("faqTile").length > 1, 5000)
            tabTo(data.target())
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.current.path.startsWith(data.next), 5000, "opens " + data.next)
        }

        function test_settingsFollowTheClicks() {
            Router.go("/app/settings")
            settle()
            const dark = named("themeMode_dark")
            verify(dark !== null, "the theme modes")
            mouseClick(dark)
            tryVerify(() => dark.selected, 3000, "dark chosen")
            const light = named("themeMode_light")
            mouseClick(light)
            tryVerify(() => light.selected && !dark.selected, 3000, "light chosen")
            const saving = named("dataSavingSwitch")
            reveal(saving)
            const was = saving.checked
            mouseClick(saving)
            tryVerify(() => saving.checked !== was, 3000, "data saving follows the switch")
            mouseClick(saving)
            tryVerify(() => saving.checked === was, 3000, "and back")
        }


        // Tab goes down a long list row after row, each row scrolled into sight: never onto a
        // row kept aside for reuse, which stays in the tree out of sight at its old place. The
        // next page, asked for as Tab nears the end, leaves the keys on their row.
        function openLongLinks(pages) {
            suite.width = 420
            KitState.windowWidth = 420
            const links = JSON.parse(testSetup.fixtureMessage("peoples/v1/connections", "page1"))
            if (pages === 1) Object.assign(links, { totalCount: links.items.length, totalPages: 1 })
            testSetup.serveMessage("GET", "peoples/v1/connections", JSON.stringify(links))
            testSetup.clearRequests()
            Router.go(suite.me + "connections")
            settle()
            tryVerify(() => rows("connectionRow_").length > 3, 5000, "the links")
            waitForRendering(page())
            testSetup.serveMessage("GET", "peoples/v1/connections", testSetup.fixtureMessage("peoples/v1/connections", "page2"))
            return named("memberList")
        }
        function rowWithKeys(list) {
            for (let p = suite.Window.activeFocusItem; p; p = p.parent) if (p.parent === list.contentItem) return p
            return null
        }
        function tabToRow(list, i) {
            // As a user sees it first: the row made and in its place.
            tryVerify(() => list.itemAtIndex(i) !== null && Probe.laidOut(list.itemAtIndex(i)), 3000, "row " + i + " made")
            wait(0)
            keyClick(Qt.Key_Tab)
            // A page that arrives meanwhile may move the keys for a moment.
            tryVerify(() => rowWithKeys(list) !== null && rowWithKeys(list) === list.itemAtIndex(i), 1000, "Tab " + i + " on row " + i)
            const row = rowWithKeys(list)
            verify(row.y >= list.contentY && row.y + row.height <= list.contentY + list.height,
                   "row " + i + " in sight (" + row.y + " in " + list.contentY + "+" + list.height + ")")
        }
        function test_tabWalksTheRowsInOrder() {
            const list = openLongLinks(1)
            verify(list.count > 12, "a list longer than the window")
            tabTo(list.itemAtIndex(0))
            for (let i = 1; i < list.count; ++i) tabToRow(list, i)
            testSetup.serveSampleData()
        }
        function test_nextPageLeavesTheKeysOnTheRow() {
            const list = openLongLinks(2)
            const first = list.count
            tabTo(list.itemAtIndex(0))
            let i = 1
            for (; i < first && testSetup.requests("peoples/v1/connections").length < 2; ++i) tabToRow(list, i)
            tryVerify(() => list.count > first, 5000, "the next page listed")
            const held = list.itemAtIndex(i - 1)
            tryVerify(() => rowWithKeys(list) === held, 2000, "the keys stay on row " + (i - 1))
            for (; i < list.count; ++i) tabToRow(list, i)
            testSetup.serveSampleData()
        }
    }
}
