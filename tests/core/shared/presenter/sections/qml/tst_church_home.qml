import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Presenter.Sections
import Velmar.Dashboard.Routers
import Velmar.Test

Item {
    id: suite
    readonly property var fixtureSections: testSetup.sampleSections()
    width: 1200
    height: 900

    Component { id: home; ListSectionsModules { width: suite.width } }
    Component { id: lumenBox; LumenAiBox { width: 600 } }
    Component { id: single; SectionModuleWidget { width: suite.width } }
    Item { id: elsewhere; width: 10; height: 10; activeFocusOnTab: true }
    Component { id: verseInColumn; Column { width: 600; Rectangle { width: 600; height: 40 } VerseBox { width: 600 } } }

    function bodies(root) { return Probe.findAll(root, "sectionBody") }
    function typeName(item) { return item ? String(item).split("_QML")[0].split("(")[0] : "" }

    TestCase {
        name: "ChurchHome"
        when: windowShown

        // Any warning fails, except pictures that cannot be fetched here (no outside network).
        function init() { failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem).*/) }

        function test_everyComponentDrawsWithoutWarnings() {
            // Kept to the end: the kit's grids settle after a frame and must not be torn down mid-way.
            // The church home draws its own assistant box, so its sample sections carry none.
            const sections = fixtureSections.concat([{ _id: "sec-ai", widget: "LUMEN_AI_BOX", title: "", index: 22,
                                                        module: [{ _id: "mod-bible", title: "Bíblia" }] }])
            const view = home.createObject(suite, { sections: sections })
            verify(view)
            const drawn = sections.filter(s => s.module.length > 0)
            tryCompare(view, "drawn", view.drawn)
            compare(bodies(view).length, drawn.length)
            const expected = {
                "LGM01": "LGM01", "LGM02": "LGM02", "LGM03": "LGM03", "LGM04": "LGM04",
                "LHM01": "LHM01", "LHM02": "LHM02", "LHM03": "LHM03", "LHM04": "LHM04", "LHM05": "LHM05",
                "LHM06": "LHM06", "LHM07": "LHM07", "LVM01": "LVM01", "LVM02": "LVM02", "LVM03": "LVM03",
                "LVM04": "LVM04", "LVC01": "LVC01", "LHWS01": "LHWS01", "VERSE_BOX": "VerseBox",
                "MY_CHURCH_BOX": "MyChurchBox", "SEARCH_BOX": "SearchBox", "LUMEN_AI_BOX": "LumenAiBox"
            }
            const seen = {}
            const list = bodies(view)
            for (let i = 0; i < list.length; ++i) {
                const code = drawn[i].widget
                if (expected[code] === undefined) { verify(list[i].item === null, code + " draws nothing"); continue }
                verify(list[i].item !== null, code + " has a body")
                compare(typeName(list[i].item), expected[code], code)
                seen[code] = true
            }
            compare(Object.keys(seen).length, Object.keys(expected).length, "every component code is in the fixture")

            // The self-loading boxes fill in from the gateway.
            tryVerify(() => Probe.findAll(view, "versePanel")[0].visible, 5000)
            tryCompare(Probe.findAll(view, "scheduleName"), "length", 9, 5000)
            compare(Probe.findAll(view, "scheduleName")[0].text, "Culto de Celebração")
            compare(Probe.findAll(view, "scheduleDay")[0].text, "Domingo · 19:00")
            tryVerify(() => Probe.findAll(view, "churchName").length >= 2, 5000)
            compare(Probe.findAll(view, "churchName")[0].text, "Igreja Batista Esperança")
            compare(Probe.findAll(view, "assistantPrompt").length, 4)
            wait(100)
            view.visible = false
        }

        // The picture is cut to the panel's rounded corners: a clip would leave them square,
        // the picture's colour where the page should show through.
        // Signed out, the assistant box invites to sign in: a click on its button, on the box
        // around it or Enter on it opens the sign-in once.
        function test_accessBoxOpensTheSignInOnce_data() {
            return [ { tag: "button", x: 0.5, y: -30 }, { tag: "box", x: 0.5, y: 30 }, { tag: "keys" } ]
        }
        function test_accessBoxOpensTheSignInOnce(data) {
            testSetup.signOut()
            const box = createTemporaryObject(lumenBox, suite)
            const access = Probe.find(box, "accessBox")
            tryVerify(() => access.visible && access.height > 0)
            const depth = Router.depth
            if (data.tag === "keys") {
                Probe.find(box, "accessKeys").forceActiveFocus(Qt.TabFocusReason)
                keyClick(Qt.Key_Return)
            } else {
                mouseClick(access, access.width * data.x, data.y < 0 ? access.height + data.y : data.y)
            }
            wait(200)
            testSetup.signIn()
            compare(Router.depth, depth + 1)
            verify(Router.current.location.indexOf("/auth/user/onboarding") === 0, Router.current.location)
            Router.pop()
        }

        function test_versePictureHasRoundCorners() {
            const column = createTemporaryObject(verseInColumn, suite)
            const panel = Probe.findAll(column, "versePanel")[0]
            tryVerify(() => panel.visible, 5000)
            const picture = Probe.findAll(column, "versePicture")[0]
            tryCompare(picture, "status", Image.Ready, 5000)
            tryCompare(column.children[1], "height", panel.height, 5000)
            const shot = grabImage(column)
            const corner = picture.mapToItem(column, 1, 1)
            const far = picture.mapToItem(column, picture.width - 2, picture.height - 2)
            const page = String(shot.pixel(corner.x - 10, corner.y + 20))  // beside the panel
            compare(String(shot.pixel(corner.x, corner.y)), page, "the top left corner")
            compare(String(shot.pixel(far.x, far.y)), page, "the bottom right corner")
            verify(String(shot.pixel(picture.width / 2, corner.y + picture.height / 2)) !== page, "the picture itself")
        }

        // The verse unfolds from no height; its panel shows only once the box has room, so it is
        // never drawn over what lies above the box before the column has placed it.
        function test_versePanelShowsOnlyWithRoom() {
            const column = createTemporaryObject(verseInColumn, suite)
            const box = column.children[1]
            const panel = Probe.findAll(column, "versePanel")[0]
            const heights = panel.visible ? [box.height] : []
            panel.visibleChanged.connect(() => { if (panel.visible) heights.push(box.height) })
            tryVerify(() => panel.visible, 5000)
            verify(heights[0] > 0, "the box's height as its panel showed: " + heights)
            tryCompare(box, "y", 40)
        }

        // Given a view, the sections below it wait until they come into it, and then follow one
        // by one; a jump far down builds what it reaches at once. Those built later leave the
        // keys where they were (their strips' scroll views take them as they are made).
        function test_sectionsOutOfViewAreBuiltLater() {
            const view = createTemporaryObject(home, suite, { sections: fixtureSections, viewTop: 0, viewHeight: 300 })
            const key = s => s.widget + "/" + s.index
            const drawn = view.drawn.map(d => key(d.section))
            const built = () => bodies(view).map(b => key(b.parent.parent.section))
            verify(drawn.length > 6)
            tryVerify(() => view.implicitHeight > 300)
            const first = built()
            verify(first.length > 0 && first.length < drawn.length / 2, "built at once: " + first.length)
            compare(first[0], drawn[0])
            verify(first.indexOf(drawn[drawn.length - 1]) < 0)

            elsewhere.forceActiveFocus()
            view.viewTop = view.implicitHeight - 100
            verify(built().indexOf(drawn[drawn.length - 1]) >= 0, "the section scrolled to is built")
            tryVerify(() => built().length === drawn.length, 5000)
            compare(built(), drawn)
            compare(suite.Window.activeFocusItem, elsewhere)
            wait(100)
            view.visible = false
        }

        function test_retryBoxReplacesTheSections() {
            const view = createTemporaryObject(home, suite, { sections: fixtureSections, errorText: "Sem conexão",
                                                              retryGiven: true })
            compare(Probe.findAll(view, "retryBox")[0].visible, true)
            compare(Probe.findAll(view, "retryMessage")[0].text, "Sem conexão")
            compare(bodies(view).filter(b => Probe.shown(b)).length, 0, "no section shows beside the retry box")
            let retried = 0
            view.retryRequested.connect(() => retried++)
            mouseClick(Probe.findAll(view, "retryButton")[0])
            compare(retried, 1)
            view.errorText = ""
            compare(Probe.findAll(view, "retryBox")[0].visible, true)
            compare(Probe.findAll(view, "retryMessage")[0].text, "Ocorreu um erro ao obter os dados. Por favor, tente novamente.")
            // A message alone is no retry action.
            const plain = createTemporaryObject(home, suite, { sections: [], errorText: "Sem conexão" })
            compare(Probe.findAll(plain, "retryBox")[0].visible, false)
        }

        function test_forcedCodeAndEmptySections() {
            const lvm = fixtureSections.filter(s => s.widget === "LVM02")[0]
            const forced = single.createObject(suite, { section: lvm, widgetCode: "LGM03" })
            compare(typeName(bodies(forced)[0].item), "LGM03")
            wait(100)
            forced.visible = false
            const empty = createTemporaryObject(single, suite, { section: { widget: "VERSE_BOX", title: "Versículo", module: [] } })
            compare(empty.implicitHeight, 0)
            compare(bodies(empty)[0].item, null)
            const divider = createTemporaryObject(single, suite, { section: { widget: "DIVIDER", title: "Separador", module: [{ title: "x" }] } })
            verify(divider.implicitHeight > 0, "the heading still shows")
            compare(bodies(divider)[0].item, null)
        }
    }
}
