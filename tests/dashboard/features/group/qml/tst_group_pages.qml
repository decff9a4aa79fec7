import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Ui
import Velmar.Dashboard.Group
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; GroupsDashboardPage { anchors.fill: parent } }
    Component { id: pictureComponent; SelectImageWidget { width: 400; initialUrl: "https://cdn.velmar.test/cover.png" } }
    Component { id: detailsComponent; GroupDetailsPage { anchors.fill: parent } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }
    function group() { return testSetup.sampleRecord("Group", "group/v1/dashboard-list", 0) }

    TestCase {
        id: tc
        name: "GroupPages"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            testSetup.serveSampleData()
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_listShowsBothChipRows() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            for (const text of ["Não listado", "Fechado", "Célula Centro"])
                verify(Probe.texts(page).indexOf(text) >= 0, text)
        }

        // No group yet: the empty-list picture over the page's title, not a filled square.
        function test_emptyListShowsThePicture() {
            testSetup.serveMessage("GET", "group/v1/dashboard-list", '{"items": [], "totalCount": 0, "totalPages": 0}')
            const page = createTemporaryObject(listComponent, suite)
            const empty = Probe.find(page, "emptyState")
            tryVerify(() => Probe.shown(empty), 10000)
            verify(Probe.shown(Probe.find(empty, "emptyPicture")))
            verify(Probe.texts(empty).indexOf("Nenhum grupo encontrado") >= 0)
        }

        function test_detailsShowsThePeople() {
            const page = createTemporaryObject(detailsComponent, suite, { record: group() })
            const leaders = Probe.find(page, "leaderChips")
            const participants = Probe.find(page, "participantChips")
            tryVerify(() => leaders.people.length === 1, 5000)
            compare(leaders.people[0].name, "Ana Souza")
            compare(participants.people.length, 2)
            compare(participants.people[1].name, "João Alves")
        }

        // Without a mouse: Tab reaches each list's "Adicionar" and Enter opens the people picker.
        function test_keysOpenThePeoplePicker_data() {
            return [{ tag: "leaders", list: "leaderChips" }, { tag: "participants", list: "participantChips" }]
        }
        function test_keysOpenThePeoplePicker(data) {
            const page = createTemporaryObject(detailsComponent, suite, { record: group() })
            tryVerify(() => Probe.find(page, "leaderChips").people.length === 1, 5000)
            const depth = Router.depth
            Keys.tabTo(tc, Probe.find(page, "titleField"), Probe.find(Probe.find(page, data.list), "addPeopleKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.endsWith("/manager/peoples/select"), Router.current.location)
            Router.pop()
        }

        // Without a mouse: Enter on a chip's delete mark removes that person and the keys stay in
        // the row (the next chip's mark, then "Adicionar"), not back at the page's first field.
        function test_keysRemoveChipsOneAfterAnother() {
            const page = createTemporaryObject(detailsComponent, suite, { record: group() })
            const chips = Probe.find(page, "participantChips")
            tryVerify(() => chips.people.length === 2, 5000)
            const mark = () => Probe.find(chips, o => String(o).indexOf("ToolButton") >= 0 && o.visible)
            Keys.tabTo(tc, Probe.find(page, "titleField"), mark())
            keyClick(Qt.Key_Return)
            tryCompare(chips.people, "length", 1)
            compare(chips.people[0].name, "João Alves")
            tryVerify(() => mark() !== null && mark().activeFocus, 2000, "the next chip's mark holds the keys")
            keyClick(Qt.Key_Return)
            tryCompare(chips.people, "length", 0)
            tryVerify(() => Keys.holds(Probe.find(chips, "addPeopleKeys")), 2000, "\"Adicionar\" holds the keys")
            compare(Probe.find(page, "leaderChips").people.length, 1)
        }

        // Without a mouse: Tab reaches the empty cover and Enter offers where to take it from.
        function test_keysOpenTheCoverChoice() {
            const page = createTemporaryObject(detailsComponent, suite, { record: undefined })
            const keys = () => Probe.find(page, "imageBoxKeys")
            tryVerify(() => keys() !== null && keys().enabled, 5000)
            Keys.tabTo(tc, Probe.find(page, "titleField"), keys())
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1, 5000, "the cover's sources")
            VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 0, 5000)
        }

        // With a picture, its edit button opens one menu, not one for the button and one for the
        // picture around it; a tap on the picture still opens it.
        function test_pictureEditButtonOpensOneMenu() {
            const picture = createTemporaryObject(pictureComponent, suite)
            tryVerify(() => picture.controller.hasMedia, 5000)
            const edit = Probe.find(picture, o => String(o).startsWith("GlyphButton") && Probe.shown(o))
            verify(edit !== null)
            mouseClick(edit)
            tryVerify(() => host.modals.length >= 1, 5000)
            wait(100)
            compare(host.modals.length, 1)
            VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 0, 5000)
            mouseClick(Probe.find(picture, "imageBox"), 40, 40)
            tryVerify(() => host.modals.length === 1, 5000, "the picture's own menu")
            VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 0, 5000)
        }

        function test_pictures_data() {
            const out = []
            for (const which of ["list", "collapsed", "table", "details"])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }])
                    out.push({ tag: which + "-" + look.tag, which: which, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const page = data.which === "details" ? createTemporaryObject(detailsComponent, suite, { record: group() })
                                                  : createTemporaryObject(listComponent, suite)
            if (data.which === "details") tryVerify(() => Probe.find(page, "leaderChips").people.length === 1, 10000)
            else tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            if (data.which === "table") mouseClick(Probe.find(page, "tableToggle"))
            if (data.which === "collapsed") Probe.find(page, "moduleListScroll").contentY = 200
            wait(600)
            grabImage(suite).save(testSetup.shotDir + "/group-" + data.tag + ".png")
        }
    }
}
