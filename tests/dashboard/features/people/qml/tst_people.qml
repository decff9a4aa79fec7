import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.People
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../../ui/steps"
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; PeopleListPage { anchors.fill: parent } }
    Component { id: datesComponent; CommemorativeDatesPage { anchors.fill: parent } }
    Component { id: homeComponent; PeopleHomePage { anchors.fill: parent } }
    Component { id: pendingComponent; UsersPendingPage { anchors.fill: parent } }
    Component { id: personCardComponent; PersonCard { width: 300; name: "Ana Souza"; photo: "https://fotos.exemplo/ana.png" } }
    Component { id: pickerComponent; SelectPeoplePage { anchors.fill: parent; record: ({ maxSelections: 3, returnType: "People", module: "GROUP", role: null }) } }
    Component { id: onePickerComponent; SelectPeoplePage { anchors.fill: parent; record: ({ maxSelections: 1, returnType: "People", module: "PERMISSION_CONTROL", role: null }) } }
    Component { id: filtersComponent; FiltersPeopleScreen { anchors.fill: parent; values: ({}) } }
    Component { id: personComponent; UpdatePeoplePage { anchors.fill: parent; record: suite.person(0) } }
    Component { id: pendingPersonComponent; UpdatePeoplePage { anchors.fill: parent; record: suite.pendingPerson() } }
    Component { id: checkComponent; CheckUserExistsPage { anchors.fill: parent } }
    Component { id: inviteComponent; UserExistsPage { anchors.fill: parent; record: undefined } }
    Component { id: linkCodeComponent; PeoplePending { anchors.fill: parent; record: ({ id: "p-1", name: "Ana Souza" }) } }
    Component { id: addComponent; AddPeoplePage { anchors.fill: parent; record: "529.982.247-25" } }
    Component { id: reviewComponent; ReviewAddPeoplePage { anchors.fill: parent; values: ({ name: "Carla Dias", documentNumber: "529.982.247-25", maritalStatus: "single", gender: "female", role: "member", email: "carla@exemplo.com", phone: "+5511988887777", birthday: "10/05/1990" }) } }

    function person(index) { return testSetup.sampleRecord("People", "peoples/v1/connections", index) }
    function pendingPerson() { return testSetup.sampleRecord("People", "peoples/v1/pending-users", 0) }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    // The whole item inside the window and every clipping view it stands in.
    function wholeInView(item) {
        const r = item.mapToItem(null, 0, 0, item.width, item.height)
        let left = 0, top = 0, right = suite.width, bottom = suite.height
        for (let up = item.parent; up; up = up.parent) {
            if (!up.clip) continue
            const c = up.mapToItem(null, 0, 0, up.width, up.height)
            left = Math.max(left, c.x); top = Math.max(top, c.y)
            right = Math.min(right, c.x + c.width); bottom = Math.min(bottom, c.y + c.height)
        }
        return item.visible && item.width > 0 && r.x >= left - 0.5 && r.y >= top - 0.5
                && r.x + r.width <= right + 0.5 && r.y + r.height <= bottom + 0.5
    }
    function emptyList() {
        testSetup.serveMessage("POST", "peoples/v1/list-by-church", JSON.stringify({ items: [], totalCount: 0, totalPages: 0 }))
    }

    UserSteps { id: steps; test: peopleCase }

    TestCase {
        id: peopleCase
        name: "People"
        when: windowShown

        function init() {
            resize(1280, 800)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        // A test that served an empty list or left a sheet open undoes it, also when it failed.
        function cleanup() {
            testSetup.serveSampleData()
            while (VModal.host && VModal.host.modals.length) VModal.closeTop(undefined)
        }

        function test_listOffersNothingWhileLoading() {
            const page = createTemporaryObject(listComponent, suite)
            verify(!Probe.shown(Probe.find(page, "addPersonButton")))
            verify(!Probe.shown(Probe.find(page, "refreshButton")))
            tryVerify(() => Probe.shown(Probe.find(page, "addPersonButton")), 10000)
            verify(Probe.shown(Probe.find(page, "filterButton")))
            compare(Probe.find(page, "countLine").text, "65 pessoas")
        }

        function test_gridAndTableSwitch() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "peopleGrid")), 10000)
            verify(!Probe.shown(Probe.find(page, "peopleTable")))
            mouseClick(Probe.find(page, "tableViewButton"))
            tryVerify(() => Probe.shown(Probe.find(page, "peopleTable")))
            verify(!Probe.shown(Probe.find(page, "peopleGrid")))
            mouseClick(Probe.find(page, "gridViewButton"))
            tryVerify(() => Probe.shown(Probe.find(page, "peopleGrid")))
        }

        // A person's photo on the cards is cut to rounded corners, as the avatar in its place is round.
        function test_cardPhotoIsRounded() {
            const card = createTemporaryObject(personCardComponent, suite)
            const photo = Probe.find(card, o => o.sourceSize !== undefined && o.width === 76 && o.height === 76)
            verify(photo)
            // Asked for once its frame is laid out, after the pass that made the card.
            tryVerify(() => String(photo.source).indexOf("radius=") > 0, 2000, String(photo.source))
        }

        function test_backShowsPeopleBeforeLeaving() {
            const home = createTemporaryObject(homeComponent, suite)
            const shell = Probe.find(home, "peopleShell")
            shell.controller.selectedIndex = 3
            verify(!home.backRequested())
            compare(shell.controller.selectedIndex, 0)
            verify(home.backRequested())
        }

        // A chip chosen (in the filter sheet or on the page) and applied reaches the list request.
        function test_chosenChipFilters_data() {
            return [{ tag: "people list", component: listComponent, open: "filterButton", chip: "Feminino", apply: "Aplicar",
                      key: "genders", value: ["female"] },
                    { tag: "picker", component: pickerComponent, open: "filtersChip", chip: "Solteiro(a)", apply: "Aplicar",
                      key: "maritalStatuses", value: ["single"] },
                    { tag: "commemorations", component: datesComponent, chip: "Data de Batismo", apply: "applyFilters",
                      key: "commemorativeDateTypes", value: ["birthday", "baptismDate"] }]
        }
        function test_chosenChipFilters(data) {
            testSetup.clearRequests()
            const page = createTemporaryObject(data.component, suite)
            const sent = () => testSetup.requests("peoples/v1/list-by-church")
            tryVerify(() => sent().length >= 1, 10000)
            if (data.open) {
                tryVerify(() => Probe.shown(Probe.find(page, data.open)), 5000)
                waitForRendering(page)
                steps.click(Probe.find(page, data.open))
                tryVerify(() => Probe.find(steps.overlay(), o => o.objectName === "filtersPeopleScreen") !== null, 5000, "the filters open")
            }
            steps.clickText(data.chip)
            if (data.open) steps.press(steps.overlay(), data.apply)
            else steps.click(Probe.find(page, data.apply))
            // The list restarts from its first page with the chosen value.
            tryVerify(() => sent().some(r => r.body.skip === 0 && JSON.stringify(r.body[data.key]) === JSON.stringify(data.value)), 5000,
                      JSON.stringify(sent().map(r => r.body[data.key])))
        }

        // With nobody found, the empty state shows its picture, title and text whole.
        function test_emptyStateShowsWhole_data() {
            return [{ tag: "people", component: listComponent, title: "Nenhuma pessoa encontrada" },
                    { tag: "commemorations", component: datesComponent, title: "Nenhuma data comemorativa encontrada" }]
        }
        function test_emptyStateShowsWhole(data) {
            emptyList()
            const page = createTemporaryObject(data.component, suite)
            const text = () => Probe.find(page, o => o.text === "Nenhuma pessoa encontrada com os filtros aplicados.")
            tryVerify(() => text() !== null && Probe.shown(text()), 10000)
            wait(100)
            for (const item of [Probe.find(page, "emptyPicture"), Probe.find(page, o => o.text === data.title), text()])
                verify(wholeInView(item), String(item.text || item.objectName) + " cut")
        }

        // Enter in "Nome/Matrícula" applies the filters, as "Aplicar" does.
        function test_enterInSearchApplies() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "filterButton")), 10000)
            waitForRendering(page)
            steps.click(Probe.find(page, "filterButton"))
            const sheet = () => Probe.find(steps.overlay(), o => o.objectName === "filtersPeopleScreen")
            tryVerify(() => sheet() !== null, 5000, "the filters open")
            testSetup.clearRequests()
            steps.typeInto(Probe.find(sheet(), o => o.labelText === "Nome/Matrícula"), "zzz")
            keyClick(Qt.Key_Return)
            tryVerify(() => sheet() === null, 5000, "Enter closes the filters")
            const sent = () => testSetup.requests("peoples/v1/list-by-church")
            tryVerify(() => sent().some(r => r.body.skip === 0 && r.body.search === "zzz"), 5000, JSON.stringify(sent().map(r => r.body)))
        }

        // The tables: every header reads whole, the rows stand in the page's own scroll (no view
        // of their own to scroll), and the photo column draws a picture, not a typed mark.
        function test_tables_data() {
            return [{ tag: "people", component: listComponent, table: "peopleTable" },
                    { tag: "commemorations", component: datesComponent, table: "commemorationsTable" }]
        }
        function test_tables(data) {
            const page = createTemporaryObject(data.component, suite)
            const toggle = () => Probe.find(page, "tableViewButton")
            tryVerify(() => toggle() !== null && Probe.shown(toggle()), 10000)
            mouseClick(toggle())
            const table = () => Probe.find(page, data.table)
            tryVerify(() => Probe.shown(table()), 5000)
            waitForRendering(page)
            const headers = Probe.findAll(table(), o => o.font !== undefined && o.font.bold && o.truncated !== undefined && Probe.shown(o))
            compare(headers.map(h => h.text), ["Matrícula", "Foto", "Nome", "Função", "Telefone", "Email"])
            for (const h of headers) verify(!h.truncated, h.text + " cut")
            const view = Probe.find(table(), o => o.contentHeight !== undefined && o.count !== undefined && o.count > 0)
            verify(view.height >= view.contentHeight - 0.5, "rows scroll inside the table: " + view.height + " of " + view.contentHeight)
            const texts = Probe.texts(table())
            verify(texts.indexOf("●") < 0 && texts.indexOf("○") < 0, "a typed photo mark")
            const avatars = Probe.findAll(table(), o => o.size !== undefined && o.name === "EvaIcons.personOutline" && Probe.shown(o))
            verify(avatars.length > 0, "no photo cells")
        }

        // Comemorações keeps no round refresh button over its first card: F5 and the pull refresh.
        function test_commemorationsHaveNoCornerRefresh() {
            const page = createTemporaryObject(datesComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "commemorationsGrid")), 10000)
            waitForRendering(page)
            const hint = Probe.find(page, "refreshHint")
            verify(hint === null || !Probe.shown(hint), "the refresh button shows")
        }

        // A date kind chosen with Space keeps the keys, so Tab goes on to the next kind.
        function test_dateKindChosenFromTheKeys() {
            const page = createTemporaryObject(datesComponent, suite)
            const chip = (key) => () => Probe.find(page, "chip " + key)
            tryVerify(() => Probe.shown(chip("baptismDate")()), 10000)
            Keys.spaceChoosesAndGoesOn(peopleCase, chip("baptismDate"), chip("marriageDate"))
        }

        // The day picker says what it asks.
        function test_dayPickerHasItsHelp() {
            const page = createTemporaryObject(datesComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "pickDate")), 10000)
            mouseClick(Probe.find(page, "pickDate"))
            const ok = () => Probe.find(steps.overlay(), o => o.text === "OK" && o.clicked !== undefined && Probe.shown(o))
            tryVerify(() => ok() !== null, 5000, "the picker opens")
            const help = Probe.find(steps.overlay(), o => o.text === "Selecione o dia e mês" && o.clicked === undefined && Probe.shown(o))
            keyClick(Qt.Key_Escape)
            tryVerify(() => ok() === null, 5000, "the picker closes")
            verify(help !== null, "the picker's help")
        }

        // The grid/list toggle stands level with the other app-bar actions, off the window's edge.
        function test_viewToggleLevelWithActions() {
            resize(420, 800)
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "filterButton")), 10000)
            waitForRendering(page)
            const filter = Probe.find(page, "filterButton")
            const list = Probe.find(page, "tableViewButton")
            const mid = (item) => item.mapToItem(page, 0, item.height / 2).y
            verify(Math.abs(mid(filter) - mid(list)) <= 1, "filter at " + mid(filter) + ", toggle at " + mid(list))
            verify(page.width - list.mapToItem(page, list.width, 0).x >= 16, "toggle at the edge")
        }

        // A pending chip tapped becomes the page's split.
        function test_pendingChipSplits() {
            const page = createTemporaryObject(pendingComponent, suite)
            const chip = () => Probe.find(page, "chip Pessoas para vincular")
            tryVerify(() => Probe.shown(chip()), 10000)
            steps.click(chip())
            tryVerify(() => chip().selected, 2000)
            verify(!Probe.find(page, "chip Todos").selected)
        }

        // One refresh button per page, in its app bar.
        function test_oneRefreshButton_data() {
            return [{ tag: "people", component: listComponent }, { tag: "pending", component: pendingComponent }]
        }
        function test_oneRefreshButton(data) {
            const page = createTemporaryObject(data.component, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "refreshButton")), 10000)
            verify(!Probe.shown(Probe.find(page, "refreshHint")))
        }

        // The picker's tile whose box Tab reaches wears the focus ring, not only the box's faint halo.
        function test_pickerTileShowsTheFocus() {
            const page = createTemporaryObject(pickerComponent, suite)
            const shown = (o) => o !== null && Probe.shown(o)
            tryVerify(() => shown(Probe.find(page, "personTile0")), 10000)
            const tile = Probe.find(page, "personTile0")
            verify(!shown(Probe.find(tile, "focusRing")), "no mark before the keyboard")
            Keys.tabTo(peopleCase, page, tile, 80)
            tryVerify(() => shown(Probe.find(tile, "focusRing")), 2000, "the tile shows the focus mark")
        }

        // At the picker's maximum a further box, by Space or by the mouse, stays empty like its
        // tile: only what the picker holds shows ticked.
        function test_pickerBoxAtTheMaximumStaysEmpty_data() { return [{ tag: "space", key: true }, { tag: "mouse", key: false }] }
        function test_pickerBoxAtTheMaximumStaysEmpty(data) {
            const page = createTemporaryObject(onePickerComponent, suite)
            tryVerify(() => Probe.find(page, "personTile1") !== null && Probe.shown(Probe.find(page, "personTile1")), 10000)
            const box = (i) => Probe.find(Probe.find(page, "personTile" + i), "pickBox")
            const tick = (i) => {
                if (data.key) { box(i).forceActiveFocus(Qt.TabFocusReason); keyClick(Qt.Key_Space) }
                else mouseClick(box(i))
            }
            tick(0)
            tryVerify(() => box(0).checked && Probe.find(page, "confirmSelection").visible, 3000, "the first person is chosen")
            tick(1)
            wait(50)
            verify(!box(1).checked, "the second box stays empty at the maximum")
            verify(box(0).checked, "the first stays chosen")
            tick(0)
            tryVerify(() => !box(0).checked && !Probe.find(page, "confirmSelection").visible, 3000, "the first is taken out")
            tick(1)
            tryVerify(() => box(1).checked, 3000, "then the second can be chosen")
        }

        // The person's page: a note and a tag typed, "Salvar" sends them with the rest of the link.

        function test_personFormSaves() {
            const page = createTemporaryObject(personComponent, suite)
            const save = () => Probe.find(page, "saveButton")
            tryVerify(() => save() !== null && Probe.shown(Probe.find(page, "noteField")), 10000)
            steps.typeInto(Probe.find(page, "noteField"), "Participa do coral")
            steps.typeInto(Probe.find(page, "tagField"), "coral")
            steps.click(Probe.find(page, "addTagButton"))
            testSetup.clearRequests()
            steps.click(save())
            tryVerify(() => testSetup.requests("peoples/v1/update").length === 1, 5000)
            const sent = testSetup.requests("peoples/v1/update")
            compare(sent[0].method, "PUT")
            compare(sent[0].body.note, "Participa do coral")
            verify(sent[0].body.tags.indexOf("coral") >= 0, JSON.stringify(sent[0].body.tags))
            compare(sent[0].body.id, "ppl-1")
        }

        // Enter in the member number saves as "Salvar" does.
        function test_enterInNumberSaves() {
            const page = createTemporaryObject(personComponent, suite)
            const field = () => Probe.find(page, "registrationField")
            tryVerify(() => field() !== null && Probe.shown(Probe.find(page, "noteField")), 10000)
            steps.typeInto(field(), "4321")
            testSetup.clearRequests()
            keyClick(Qt.Key_Return)
            tryVerify(() => testSetup.requests("peoples/v1/update").length === 1, 5000)
            compare(testSetup.requests("peoples/v1/update")[0].body.registrationNumber, 4321)
        }

        // The review's confirm sends the person as typed in the form and says so.
        function test_reviewAddsThePerson() {
            const page = createTemporaryObject(reviewComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "addPersonConfirm")), 5000)
            testSetup.clearRequests()
            steps.click(Probe.find(page, "addPersonConfirm"))
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Pessoa cadastrada com sucesso"), 5000)
            const sent = testSetup.requests("peoples/v1/insert")
            compare(sent.length, 1)
            const body = sent[0].body
            compare([body.name, body.email, body.phone, body.gender, body.maritalStatus, body.role],
                    ["Carla Dias", "carla@exemplo.com", "+5511988887777", "female", "single", "member"])
        }

        // Enter in a one-line field of the new person's form checks it as "Revisar dados" does.
        function test_enterReviewsTheNewPerson_data() {
            return [{ tag: "name", field: "nameField" }, { tag: "e-mail", field: "emailField" },
                    { tag: "phone", field: "phoneNumber" }, { tag: "number", field: "registrationField", manual: true }]
        }
        function test_enterReviewsTheNewPerson(data) {
            const page = createTemporaryObject(addComponent, suite)
            if (data.manual) steps.click(Probe.find(page, "chip_manual"))
            const field = Probe.find(page, o => o.objectName === data.field && Probe.shown(o))
            verify(field !== null, data.field)
            field.input.forceActiveFocus()
            keyClick(Qt.Key_Return)
            const message = data.manual ? "Digite um número de matrícula válido" : "Preencha os campos inválidos."
            tryVerify(() => UiFeedback.toasts.some(t => t.text === message), 3000)
        }

        // Once the CEP is found, the number follows the street card with no blank field-sized
        // rows for the street fields the card stands for, and editing the street puts its
        // fields where the card was.
        function test_foundAddressLeavesNoGap_data() {
            return [{ tag: "narrow", width: 420 }, { tag: "wide", width: 1280 }]
        }
        function test_foundAddressLeavesNoGap(data) {
            resize(data.width, 900)
            const page = createTemporaryObject(addComponent, suite)
            steps.typeInto(Probe.find(page, "cepField"), "13015100")
            const card = Probe.find(page, "streetCard")
            tryVerify(() => card.visible && Probe.laidOut(card), 5000)
            wait(200) // the grid measures its rows again a moment after a change
            const number = Probe.find(page, "numberField")
            const below = number.mapToItem(null, 0, 0).y - card.mapToItem(null, 0, card.height).y
            if (data.width < 550) verify(below <= 40, "gap under the street card: " + below)
            else verify(below <= 40 || Math.abs(number.mapToItem(null, 0, 0).y - card.mapToItem(null, 0, 0).y) < 1)
            // By the keys: the bottom bar may cover the card where the window ends.
            Probe.find(card, o => o.activated !== undefined).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Space)
            const road = Probe.find(page, "roadField")
            tryVerify(() => road.visible && Probe.laidOut(road), 2000, "road field")
            wait(200)
            const top = Probe.find(page, "changeCepCard")
            const under = road.mapToItem(null, 0, 0).y - top.mapToItem(null, 0, top.height).y
            verify(under <= 40, "gap above the road: " + under)
        }

        // A pending link opens the person's page from a card and from a table row.
        function test_pendingPersonOpens_data() {
            return [{ tag: "cards", table: false }, { tag: "table", table: true }]
        }
        function test_pendingPersonOpens(data) {
            const page = createTemporaryObject(pendingComponent, suite)
            const card = () => Probe.find(page, o => o.name === "Úrsula Martins" && o.tapped !== undefined && Probe.shown(o))
            tryVerify(() => card() !== null, 10000)
            let target = card()
            if (data.table) {
                mouseClick(Probe.find(page, "tableViewButton"))
                const cell = () => Probe.find(page, o => o.text === "Úrsula Martins" && o.tapped === undefined && Probe.shown(o))
                tryVerify(() => cell() !== null, 5000)
                target = cell()
            }
            const depth = Router.depth
            mouseClick(target)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.endsWith("/detalhes/ppl-070"), Router.current.location)
            Router.pop()
        }

        // "Negar" of a link request and "Cancelar" of an invitation are drawn in the error
        // colours, light and dark.
        function test_refusalsInErrorColours_data() {
            return [{ tag: "refuse light", component: pendingPersonComponent, button: "refuseButton", dark: false },
                    { tag: "refuse dark", component: pendingPersonComponent, button: "refuseButton", dark: true },
                    { tag: "cancel invite light", component: inviteComponent, button: "cancelInviteButton", dark: false },
                    { tag: "cancel invite dark", component: inviteComponent, button: "cancelInviteButton", dark: true }]
        }
        function test_refusalsInErrorColours(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(data.component, suite)
            const button = () => Probe.find(page, o => o.objectName === data.button && Probe.shown(o))
            tryVerify(() => button() !== null, 10000)
            verify(Qt.colorEqual(Probe.find(button(), "chipFill").color, Theme.errorContainer))
            verify(Qt.colorEqual(button().ink, Theme.onErrorContainer))
            Theme.dark = false
        }

        // Each value of the person's boxes stays inside its row, under its title, wide and narrow.
        function test_personValuesStayInTheirRows_data() {
            return [{ tag: "wide", w: 1280 }, { tag: "narrow", w: 480 }]
        }
        function test_personValuesStayInTheirRows(data) {
            resize(data.w, 800)
            const page = createTemporaryObject(personComponent, suite)
            const values = () => Probe.findAll(page, o => o.objectName === "infoValue")
            tryVerify(() => values().length >= 14, 10000)
            wait(200)
            for (const value of values()) {
                const row = value.parent.parent
                const title = value.parent.children[0]
                const bottom = value.mapToItem(row, 0, value.height).y
                verify(bottom <= row.height + 0.5, value.text + " ends at " + bottom + " in a row " + row.height + " high")
                compare(value.mapToItem(row, 0, 0).y, title.mapToItem(row, 0, title.height).y + 2, value.text)
            }
        }

        // The person's action chips stand on one line, none over another: centred when they fit,
        // and dragged sideways to reach the last one on a narrow window.
        function test_personActionsOneLine_data() {
            return [{ tag: "1280", w: 1280, fits: true }, { tag: "700", w: 700, fits: false }, { tag: "420", w: 420, fits: false }]
        }
        function test_personActionsOneLine(data) {
            resize(data.w, 800)
            const page = createTemporaryObject(personComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "cardsGrid")), 10000)
            wait(100)
            const row = Probe.find(page, "personActions")
            const names = ["emailAction", "callAction", "chatAction", "addressAction"]
            const rects = []
            for (const name of names) {
                const chip = Probe.find(page, name)
                const r = chip.mapToItem(row, 0, 0, chip.width, chip.height)
                for (const other of rects)
                    verify(r.x >= other.x + other.width || r.x + r.width <= other.x, name + " overlaps")
                rects.push(r)
            }
            compare(new Set(rects.map(r => r.y)).size, 1, "lines of chips")
            const left = rects[0].x
            const right = row.width - (rects[3].x + rects[3].width)
            if (data.fits) {
                verify(Math.abs(left - right) <= 1, "centred: " + left + " and " + right)
            } else {
                verify(row.contentWidth > row.width, "the row drags sideways")
                row.contentX = row.contentWidth - row.width
                const last = Probe.find(page, "addressAction")
                tryVerify(() => wholeInView(last), 2000, "the last chip comes into view")
            }
        }

        // On a narrow window the invite's buttons keep their whole labels, and Tab through the
        // role chips shows each chip's focus mark whole, the last one scrolled into view too.
        function test_inviteFitsNarrow() {
            resize(420, 900)
            const page = createTemporaryObject(inviteComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "inviteButton")))
            for (const name of ["inviteButton", "cancelInviteButton"]) {
                const button = Probe.find(page, name)
                verify(button.width >= button.implicitWidth, name + " " + button.width + " for " + button.implicitWidth)
            }
            const start = Probe.find(page, "inviteHelp")
            for (const role of ["member", "visitor", "attendee"]) {
                const chip = Probe.find(page, "roleChip_" + role)
                Keys.tabTo(peopleCase, start, chip)
                const ring = Probe.find(chip, "focusRing")
                tryVerify(() => ring !== null && ring.item !== null && wholeInView(ring), 2000, role + "'s focus mark whole")
            }
        }

        // The person route shows the page for the link's state; the flow's pages open clean.
        function test_personPagesOpen() {
            const detail = createTemporaryObject(personComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(detail, "peopleDetailPage")))
            verify(Probe.shown(Probe.find(detail, "cardsGrid")))
            verify(Probe.find(detail, "saveButton") !== null)
            const pending = createTemporaryObject(pendingPersonComponent, suite)
            tryVerify(() => Probe.find(pending, "peoplePendingPage") !== null || Probe.find(pending, "awaitingApprovalPage") !== null)
            for (const c of [checkComponent, inviteComponent, addComponent, reviewComponent])
                verify(createTemporaryObject(c, suite) !== null)
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        // The code boxes are a Tab stop like any field: after the buttons, Tab comes back to them
        // and the digits typed fill them.
        function test_tabReturnsToTheLinkCode() {
            const page = createTemporaryObject(linkCodeComponent, suite)
            const boxes = Probe.find(page, "codeBoxes")
            Keys.tabTo(peopleCase, Probe.find(page, "laterButton"), boxes)
            keyClick(Qt.Key_1); keyClick(Qt.Key_2); keyClick(Qt.Key_3)
            compare(boxes.code, "123")
        }

        function test_pictures_data() {
            const pages = [{ name: "home", c: homeComponent }, { name: "pending", c: pendingComponent },
                           { name: "picker", c: pickerComponent }, { name: "filters", c: filtersComponent },
                           { name: "person", c: personComponent }, { name: "pending-person", c: pendingPersonComponent },
                           { name: "check", c: checkComponent }, { name: "invite", c: inviteComponent },
                           { name: "add", c: addComponent }, { name: "review", c: reviewComponent }]
            const out = []
            for (const p of pages)
                for (const v of [{ t: "wide-light", w: 1280, dark: false }, { t: "narrow-dark", w: 480, dark: true },
                                 { t: "wide-dark", w: 1280, dark: true }, { t: "narrow-light", w: 480, dark: false }])
                    out.push({ tag: p.name + "-" + v.t, c: p.c, w: v.w, dark: v.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 800)
            Theme.dark = data.dark
            const page = createTemporaryObject(data.c, suite)
            wait(2500)
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/people-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
    }
}
