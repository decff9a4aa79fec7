import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Media
import Velmar.Test
import "../../steps/UserSteps.js" as Steps
import "../../steps/KeySteps.js" as Keys

// The media forms as an editor uses them: a stored record renamed and saved, or removed after
// the question, each reaching the gateway as its own update or removal.
Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: sermonForm; SermonDetailsPage { anchors.fill: parent } }
    Component { id: playlistForm; PlaylistDetailsPage { anchors.fill: parent; channelId: "" } }
    Component { id: episodeForm; EpisodeDetailsPage { anchors.fill: parent } }
    Component { id: worshipForm; WorshipDetailsPage { anchors.fill: parent } }
    Component { id: radioForm; RadioDetailsPage { anchors.fill: parent } }
    Component { id: channelForm; ChannelDetailsCrudPage { anchors.fill: parent } }
    Component { id: podcastForm; PodcastDetailsCrudPage { anchors.fill: parent } }
    Component { id: channelsList; ChannelsDashboardPage { anchors.fill: parent } }
    Component { id: podcastsList; PodcastsDashboardPage { anchors.fill: parent } }
    Component { id: sermonsList; SermonDashboardPage { anchors.fill: parent; record: undefined } }
    Component { id: radiosList; OnlineRadioHomePage { anchors.fill: parent } }
    Component { id: worshipList; OnlineWorshipPage { anchors.fill: parent } }

    TestCase {
        id: tc
        name: "MediaPaths"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            KitState.windowHeight = 900
            testSetup.serveSampleData()
            Steps.clearSent()
            UiFeedback.removeAll()
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // prop: how the form receives its record; service: the endpoints' folder; id: the sample's
        // first record; keeps: the form offers no removal.
        function forms() {
            return [{ tag: "sermon", form: sermonForm, type: "Sermon", service: "sermon", prop: "record", id: "se-001", keeps: true },
                    { tag: "playlist", form: playlistForm, type: "Playlist", service: "playlist", prop: "record", id: "pl-001",
                      keeps: true },
                    { tag: "episode", form: episodeForm, type: "Episode", service: "episode", prop: "record", id: "ep-001" },
                    { tag: "worship", form: worshipForm, type: "OnlineWorship", service: "online_worship", prop: "record", id: "ow-001" },
                    { tag: "radio", form: radioForm, type: "OnlineRadio", service: "online_radio", prop: "record", id: "or-001" },
                    { tag: "channel", form: channelForm, type: "Channel", service: "channel", prop: "channel", id: "ch-001" },
                    { tag: "podcast", form: podcastForm, type: "Podcast", service: "podcast", prop: "podcast", id: "pod-001" }]
        }
        function open(data) {
            const record = testSetup.sampleRecord(data.type, data.service + "/v1/dashboard-list", 0)
            verify(record !== undefined && record !== null, data.type)
            const props = {}
            props[data.prop] = record
            const page = createTemporaryObject(data.form, suite, props)
            verify(page !== null)
            return page
        }

        // Saved by "Salvar" or by Enter in the title field, as every form of the program does.
        function test_renameAndSave_data() {
            const rows = []
            for (const f of forms())
                for (const enter of [false, true]) rows.push(Object.assign({}, f, { tag: f.tag + (enter ? ": Enter" : ": Salvar"), enter: enter }))
            return rows
        }
        function test_renameAndSave(data) {
            const page = open(data)
            tryVerify(() => Probe.find(page, "titleField").text !== "", 5000, "the stored title shows")
            Steps.type(tc, page, "titleField", "Novo titulo")
            if (data.enter) keyClick(Qt.Key_Return)
            else Steps.tap(tc, page, "saveButton")
            const request = Steps.lastSent(tc, data.service + "/v1/update")
            compare(request.method, "PUT")
            compare(request.body.title, "Novo titulo")
            compare(request.body.id, data.id)
        }

        // A scripture reference joins the chips by its "+" button or by Enter in its field.
        function test_scriptureAdded_data() { return [{ tag: "+", enter: false }, { tag: "Enter", enter: true }] }
        function test_scriptureAdded(data) {
            const page = createTemporaryObject(sermonForm, suite, { record: undefined })
            const field = Steps.type(tc, page, "scriptureField", "Jo 3:16")
            if (data.enter) keyClick(Qt.Key_Return)
            else Steps.tap(tc, field, "addScriptureButton")
            const chips = Probe.find(page, "scriptureChips")
            tryVerify(() => Steps.reveal(chips) && Probe.texts(chips).indexOf("Jo 3:16") >= 0, 2000, Probe.texts(chips).join(" | "))
            compare(field.text, "")
        }

        function test_removeAfterTheQuestion_data() { return forms().filter(f => !f.keeps) }
        function test_removeAfterTheQuestion(data) {
            const page = open(data)
            Steps.tap(tc, page, "deleteButton")
            Steps.answer(tc, host, "Sim, remover")
            const request = Steps.lastSent(tc, data.service + "/v1/delete")
            compare(request.method, "DELETE")
            compare(request.query.id, data.id)
        }

        // The picker sheet of a form: the ticked records join the form's chips and its next save.
        function test_pickerAddsToTheSave_data() {
            // tile: the picker's entry ticked, one the stored record does not hold yet.
            return [{ tag: "sermon playlists", form: sermonForm, type: "Sermon", service: "sermon", chips: "playlistChips",
                      tile: 1, key: "playlist", kept: ["pl-001"], picked: "pl-002" },
                    { tag: "playlist sermons", form: playlistForm, type: "Playlist", service: "playlist", chips: "sermonChips",
                      tile: 0, key: "sermon", kept: ["se-002", "se-003"], picked: "se-001" }]
        }
        function test_pickerAddsToTheSave(data) {
            const page = createTemporaryObject(data.form, suite, { record: testSetup.sampleRecord(data.type, data.service + "/v1/dashboard-list", 0) })
            const chips = Steps.item(tc, page, data.chips)
            tryVerify(() => Probe.find(page, "titleField").text !== "", 5000)
            const before = chips.chips.length
            Steps.tap(tc, chips, "addChip")
            let box = null
            tryVerify(() => (box = Probe.find(host, o => o.objectName === "pickerTile" + data.tile)) !== null && Probe.shown(box), 10000, "the picker lists")
            mouseClick(Probe.find(box, o => o.checked !== undefined && o.toggle !== undefined))
            Steps.tap(tc, host, "confirmSelectionButton")
            tryCompare(host.modals, "length", 0)
            tryVerify(() => chips.chips.length > before, 5000, "the picked record joins the chips")
            Steps.tap(tc, page, "saveButton")
            const body = Steps.lastSent(tc, data.service + "/v1/update").body
            compare(body[data.key], data.kept.concat([data.picked]))
        }

        // Tab until the focus is inside `item`; false when it never gets there.
        function tabInto(item) {
            for (let i = 0; i < 120; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = suite.Window.activeFocusItem
                if (focused && item.contains(item.mapFromItem(focused, 1, 1))) return true
            }
            return false
        }

        // A linked record's delete mark and "Adicionar" are reached by Tab and pressed by the keys.
        function test_chipsByKeys() {
            const page = createTemporaryObject(sermonForm, suite, { record: testSetup.sampleRecord("Sermon", "sermon/v1/dashboard-list", 0) })
            const chips = Steps.item(tc, page, "playlistChips")
            tryVerify(() => chips.chips.length > 0, 5000)
            const before = chips.chips.length
            verify(tabInto(Steps.item(tc, chips, "removeChip0")), "Tab reaches the delete mark")
            keyClick(Qt.Key_Return)
            tryVerify(() => chips.chips.length === before - 1, 3000, "the record leaves the chips")
            // The keys stay in the row: on the mark of the chip now in its place, else "Adicionar".
            const heldBy = before > 1 ? Steps.item(tc, chips, "removeChip0") : Steps.item(tc, chips, "addChip")
            tryVerify(() => Keys.holds(heldBy), 2000, "the keys stay in the chips, not on " + suite.Window.activeFocusItem)
            verify(tabInto(Steps.item(tc, chips, "addChip")), "Tab reaches Adicionar")
            keyClick(Qt.Key_Space)
            tryVerify(() => Probe.shown(Probe.find(host, "pickerGrid")), 10000, "the picker opens")
        }

        // The distinct texts shown under root, in order (a house text and its drawing read alike).
        function words(root) { return Probe.texts(root).filter((t, i, all) => t !== "" && all.indexOf(t) === i) }

        // The sheet a form's picker opens, once its records are listed; in the table when asked.
        function openPicker(form, opener, table) {
            const page = createTemporaryObject(form, suite, { record: undefined })
            Steps.tap(tc, opener === "channelCard" ? page : Steps.item(tc, page, opener),
                      opener === "channelCard" ? opener : "addChip")
            tryVerify(() => Probe.shown(Probe.find(host, "pickerGrid")), 10000, "the picker lists")
            if (table) {
                Steps.tap(tc, host, "pickerTableToggle")
                tryVerify(() => Probe.shown(Probe.find(host, "pickerTable")), 5000, "the table shows")
            }
            return page
        }

        // Whatever Tab reaches in the picker wears the focus mark: its entries, in the grid and in
        // the table, the bar's buttons and "Confirmar Seleção".
        function test_pickerFocusShows_data() {
            return [{ tag: "tile", table: false, target: "pickerTile0" }, { tag: "row", table: true, target: "pickerRow0" },
                    { tag: "close", table: false, target: "pickerCloseButton" },
                    { tag: "grid toggle", table: false, target: "pickerGridToggle" },
                    { tag: "table toggle", table: false, target: "pickerTableToggle" },
                    { tag: "confirm", table: false, target: "confirmSelectionButton", tick: true }]
        }
        function test_pickerFocusShows(data) {
            openPicker(sermonForm, "speakerChips", data.table)
            if (data.tick) Steps.tap(tc, host, "pickerTile1")
            const target = Steps.item(tc, host, data.target)
            tryVerify(() => Probe.shown(target))
            verify(tabInto(target), "Tab reaches " + data.target)
            tryVerify(() => { const ring = Probe.find(target, "focusRing"); return ring !== null && Probe.shown(ring) },
                      2000, "the focus mark shows")
        }

        // Closing the picker in its table, with or without a choice, tears the rows down quietly.
        function test_pickerTableCloses_data() {
            return [{ tag: "close", button: "pickerCloseButton", tick: false, label: "Selecione um canal" },
                    { tag: "confirm", button: "confirmSelectionButton", tick: true, label: "Culto de Domingo" }]
        }
        function test_pickerTableCloses(data) {
            const page = openPicker(sermonForm, "channelCard", true)
            if (data.tick) Steps.tap(tc, host, "pickerRow0")
            Steps.tap(tc, host, data.button)
            tryCompare(host.modals, "length", 0)
            wait(200)
            compare(Probe.find(page, "channelCard").label, data.label)
        }

        // The channel picker takes one record: a second box, by Space or by the mouse, in the grid
        // or the table, stays empty like its entry; only what the picker holds shows ticked.
        function test_pickerBoxAtTheMaximumStaysEmpty_data() {
            return [{ tag: "grid space", table: false, key: true }, { tag: "grid mouse", table: false, key: false },
                    { tag: "table space", table: true, key: true }, { tag: "table mouse", table: true, key: false }]
        }
        function test_pickerBoxAtTheMaximumStaysEmpty(data) {
            openPicker(sermonForm, "channelCard", data.table)
            const entry = (i) => Steps.item(tc, host, (data.table ? "pickerRow" : "pickerTile") + i)
            const box = (i) => Probe.find(entry(i), "pickBox")
            tryVerify(() => Probe.shown(entry(1)), 5000, "two channels are listed")
            const tick = (i) => {
                if (data.key) { box(i).forceActiveFocus(Qt.TabFocusReason); keyClick(Qt.Key_Space) }
                else Steps.tap(tc, entry(i), "pickBox")
            }
            tick(0)
            tryVerify(() => box(0).checked && entry(0).selected, 3000, "the first channel is chosen")
            tick(1)
            wait(50)
            verify(!box(1).checked, "the second box stays empty at the maximum")
            verify(box(0).checked && !entry(1).selected, "the first stays the one chosen")
            tick(0)
            tryVerify(() => !box(0).checked && !entry(0).selected, 3000, "the first is taken out")
            tick(1)
            tryVerify(() => box(1).checked && entry(1).selected, 3000, "then the second can be chosen")
        }

        // The table names its columns: the label, and the visibility where the records have one.
        function test_pickerTableHeadings_data() {
            return [{ tag: "channels", form: sermonForm, opener: "channelCard", heads: ["Nome", "Visibilidade"] },
                    { tag: "sermons", form: playlistForm, opener: "sermonChips", heads: ["Nome", "Visibilidade"] },
                    { tag: "speakers", form: sermonForm, opener: "speakerChips", heads: ["Nome"] }]
        }
        function test_pickerTableHeadings(data) {
            openPicker(data.form, data.opener, true)
            const heading = Steps.item(tc, host, "pickerTableHeader")
            tryVerify(() => Probe.shown(heading))
            compare(words(heading), data.heads)
            const row = Steps.item(tc, host, "pickerRow0")
            tryVerify(() => Probe.laidOut(row))
            compare(row.mapToItem(heading, 0, 0).y, heading.height, "the rows start under the heading")
        }

        // The sermon search ignores accents and case; a search that finds nothing says so.
        function test_pickerSearch_data() {
            return [{ tag: "no accents", keys: "Oracao", finds: "Oração que transforma" },
                    { tag: "lower case", keys: "esperanca", finds: "Esperança em tempos difíceis" },
                    { tag: "no match", keys: "Zacarias", finds: "" }]
        }
        function test_pickerSearch(data) {
            openPicker(playlistForm, "sermonChips", false)
            Steps.type(tc, host, "pickerSearch", data.keys)
            const empty = Probe.find(host, "pickerEmpty")
            if (data.finds === "") {
                tryVerify(() => Probe.shown(empty), 5000, "the empty view shows")
                compare(words(empty), ["Nenhuma pregação encontrada", "Nenhum resultado encontrado para a busca."])
                verify(!Probe.shown(Probe.find(host, "pickerGrid")))
            } else {
                const grid = Probe.find(host, "pickerGrid")
                tryVerify(() => words(grid).length === 1, 5000, words(grid).join(" | "))
                compare(words(grid), [data.finds])
                verify(!Probe.shown(empty))
            }
        }

        // Without a mouse: Tab reaches a media list's floating button, which wears the focus mark,
        // and Enter opens the new record's form.
        function test_newButtonByKeys_data() {
            return [{ tag: "radios", page: radiosList, title: "Rádio Esperança", area: "online-radio" },
                    { tag: "worship", page: worshipList, title: "Culto da Família", area: "online-worship" }]
        }
        function test_newButtonByKeys(data) {
            Router.go("/igreja/ibe-001/" + data.area)
            tryVerify(() => Router.current.path === "/igreja/ibe-001/" + data.area)
            const page = createTemporaryObject(data.page, suite)
            tryVerify(() => Probe.texts(page).indexOf(data.title) >= 0, 10000, "the list shows")
            const button = Steps.item(tc, page, "newButton")
            page.forceActiveFocus()
            verify(tabInto(button), "Tab reaches the floating button")
            tryVerify(() => { const ring = Probe.find(button, "focusRing"); return ring !== null && Probe.shown(ring) },
                      2000, "the focus mark shows")
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.current.path === "/igreja/ibe-001/" + data.area + "/new", 5000, String(Router.current.path))
            Router.pop()
        }

        // A media list's "+" opens the new record's form; a card opens that record's page.
        function test_listOpensThePage_data() {
            return [{ tag: "channels", page: channelsList, title: "Culto de Domingo", area: "channels", id: "ch-001" },
                    { tag: "podcasts", page: podcastsList, title: "Palavra Diária", area: "podcasts", id: "pod-001" },
                    { tag: "sermons", page: sermonsList, title: "A fé dos heróis", area: "sermon", id: "se-001" },
                    { tag: "radios", page: radiosList, title: "Rádio Esperança", area: "online-radio", id: "or-001" },
                    { tag: "worship", page: worshipList, title: "Culto da Família", area: "online-worship", id: "ow-001" }]
        }
        function test_listOpensThePage(data) {
            Router.go("/igreja/ibe-001/" + data.area)
            tryVerify(() => Router.current.path === "/igreja/ibe-001/" + data.area)
            const page = createTemporaryObject(data.page, suite)
            tryVerify(() => Probe.texts(page).indexOf(data.title) >= 0, 10000, "the list shows")
            Steps.tap(tc, page, "newButton")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/" + data.area + "/new", 5000, String(Router.current.path))
            Router.pop()
            tryVerify(() => Router.current.path === "/igreja/ibe-001/" + data.area)
            Steps.tapText(tc, page, data.title)
            tryVerify(() => Router.current.path === "/igreja/ibe-001/" + data.area + "/detalhes/" + data.id, 5000,
                      String(Router.current.path))
            Router.pop()
        }
    }
}
