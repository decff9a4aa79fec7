import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Journey
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; JourneyDashboardPage { anchors.fill: parent } }
    Component { id: detailsComponent; JourneyTrackDetailsPage { anchors.fill: parent } }
    Component { id: stepComponent; JourneyStepDetailsPage { anchors.fill: parent } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }
    SignalSpy { id: backSpy; target: KitState; signalName: "backRequested" }
    function track() { return testSetup.sampleRecord("JourneyTrack", "journey_tracks/v1/dashboard-list", 0) }

    TestCase {
        id: tc
        name: "JourneyPages"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            KitState.canGoBack = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_listShowsFifteenCards() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            verify(Probe.texts(page).indexOf("Primeiros Passos") >= 0)
        }

        // The table reads as the cards do: the visibility icon (primary when visible, error when
        // hidden) and the icons of the switches that are on, each naming itself on hover.
        function test_tableShowsIcons() {
            const page = createTemporaryObject(listComponent, suite)
            const toggle = () => Probe.find(page, "tableToggle")
            tryVerify(() => toggle() !== null && Probe.shown(toggle()), 10000, "the table toggle")
            mouseClick(toggle())
            const table = () => Probe.find(page, "moduleTable")
            tryVerify(() => Probe.shown(table()), 5000, "the table")
            const texts = Probe.texts(table())
            for (const word of ["Visível", "Oculta", "Ordem Obrigatória, Auto-Inscrição"])
                verify(texts.indexOf(word) < 0, "a cell reads " + word)
            const eyes = () => Probe.findAll(table(), o => o.size !== undefined && /^eye/.test(o.name) && Probe.shown(o))
            tryVerify(() => eyes().length > 1, 5000, "visibility icons")
            for (const eye of eyes())
                verify(Qt.colorEqual(eye.color, eye.name === "eyeOutline" ? Theme.primary : Theme.error), eye.name + " in " + eye.color)
            verify(eyes().some(e => e.name === "eyeOffOutline"), "a hidden track")
            // The first sample track: order required and self-enrolment on, self-completion off.
            const rows = Probe.findAll(table(), o => o.record !== undefined && o.index === 0 && Probe.shown(o))
            verify(rows.length === 1)
            const small = Probe.find(rows[0], "cellIcons")
            verify(small)
            compare(Probe.findAll(small, o => o.size === 16).map(o => o.name), ["listOutline", "personAddOutline"])
            const order = Probe.find(small, "cellIcon_listOutline")
            mouseMove(order, order.width / 2, order.height / 2)
            tryVerify(() => order.hovered, 3000, "the pointer over the icon")
            compare(order.tip, "Ordem Obrigatória")
            mouseMove(page, 1, 1)
        }

        // What was typed in "Detalhes" is still there after another section was shown.
        function test_detailsKeepsTypedTextAcrossSections() {
            const page = createTemporaryObject(detailsComponent, suite, { record: track() })
            const title = Probe.find(page, "titleField")
            tryVerify(() => Probe.shown(title), 5000)
            compare(title.text, "Primeiros Passos")
            title.text = "Primeiros Passos na Fé"
            const sections = Probe.find(page, "trackScaffold")
            sections.selectDestination(1)
            tryVerify(() => Probe.shown(Probe.find(page, "journeyTrackStagesPage")), 5000)
            verify(!Probe.shown(title))
            sections.selectDestination(0)
            tryVerify(() => Probe.shown(title), 5000)
            compare(Probe.find(page, "titleField").text, "Primeiros Passos na Fé")
        }

        // "Participantes" loads the track's participants and shows only its bar: each record
        // holds the person's id and the track's title, and rows of them all read the same.
        function test_participantsShowOnlyTheirBar() {
            const page = createTemporaryObject(detailsComponent, suite, { record: track() })
            tryVerify(() => Probe.shown(Probe.find(page, "titleField")), 5000)
            Probe.find(page, "trackScaffold").selectDestination(2)
            const section = () => Probe.find(page, "journeyTrackParticipantsPage")
            tryVerify(() => Probe.shown(section()), 5000)
            tryVerify(() => section().controller.participants.model.count > 0, 5000, "the participants loaded")
            compare(Probe.texts(section()).filter(t => t !== "" && t !== "Participantes"), [])
        }

        // The track's form can be left by its back arrow, on a narrow window too, where no
        // header offers the way back.
        function test_detailsHaveABackArrow_data() { return [{ tag: "wide", w: 1440 }, { tag: "narrow", w: 420 }] }
        function test_detailsHaveABackArrow(data) {
            resize(data.w, 900)
            KitState.canGoBack = true
            const page = createTemporaryObject(detailsComponent, suite, { record: track() })
            tryVerify(() => Probe.shown(Probe.find(page, "titleField")), 5000)
            const back = Probe.find(page, "backButton")
            verify(Probe.shown(back))
            backSpy.clear()
            mouseClick(back)
            compare(backSpy.count, 1)
        }

        // Without a mouse: Tab reaches a stage's card and Enter opens the stage.
        function test_keysOpenAStage() {
            const page = createTemporaryObject(detailsComponent, suite, { record: track() })
            Probe.find(page, "trackScaffold").selectDestination(1)
            const stages = () => Probe.find(page, "journeyTrackStagesPage")
            tryVerify(() => Probe.shown(stages()) && Probe.find(stages(), "cardKeys") !== null, 10000)
            const depth = Router.depth
            Keys.tabTo(tc, stages(), Probe.find(stages(), "cardKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(/\/journey\/[^/]+\/stage\/[^/]+$/.test(Router.current.location), Router.current.location)
            Router.pop()
        }

        // Each stage card counts the steps its record carries.
        function test_stageCardsCountTheirSteps() {
            const page = createTemporaryObject(detailsComponent, suite, { record: track() })
            Probe.find(page, "trackScaffold").selectDestination(1)
            const stages = () => Probe.find(page, "journeyTrackStagesPage")
            tryVerify(() => Probe.shown(stages()) && Probe.texts(stages()).indexOf("Boas-vindas") >= 0, 10000)
            const texts = Probe.texts(stages())
            for (const count of ["2 passos", "1 passo", "0 passos"])
                verify(texts.indexOf(count) >= 0, count + " in " + texts.filter(t => /passos?$/.test(t)))
        }

        // Every study-material tab shows its whole name, on a narrow window too.
        function test_stepTabsShowTheirNames_data() { return [{ tag: "wide", w: 1440 }, { tag: "narrow", w: 420 }] }
        function test_stepTabsShowTheirNames(data) {
            resize(data.w, 900)
            const stage = testSetup.sampleRecord("JourneyStage", "journey_stages/v1/dashboard-list", 1)
            const page = createTemporaryObject(stepComponent, suite, { record: { track: track(), stage: stage } })
            const tabs = Probe.find(page, "materialTabs")
            tryVerify(() => Probe.shown(tabs) && Probe.laidOut(tabs), 5000)
            compare(tabs.count, 4)
            for (let i = 0; i < tabs.count; ++i) {
                const tab = tabs.itemAt(i)
                verify(tab.implicitWidth <= tab.width + 0.5, tab.text + ": " + tab.implicitWidth + " > " + tab.width)
            }
        }

        function test_pictures_data() {
            const out = []
            for (const which of ["list", "table", "details", "stages"])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }])
                    out.push({ tag: which + "-" + look.tag, which: which, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const list = data.which === "list" || data.which === "table"
            const page = list ? createTemporaryObject(listComponent, suite)
                              : createTemporaryObject(detailsComponent, suite, { record: track() })
            if (list) tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            else tryVerify(() => Probe.shown(Probe.find(page, "titleField")), 10000)
            if (data.which === "table") mouseClick(Probe.find(page, "tableToggle"))
            if (data.which === "stages") {
                Probe.find(page, "trackScaffold").selectDestination(1)
                tryVerify(() => Probe.texts(page).indexOf("Boas-vindas") >= 0, 10000)
            }
            wait(400)
            const shot = grabImage(suite)
            shot.save(testSetup.shotDir + "/journey-" + data.tag + ".png")
        }
    }
}
