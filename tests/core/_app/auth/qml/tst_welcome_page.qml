import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Auth
import Velmar.Test

// The welcome page's main button, portrait and landscape.
Item {
    id: suite
    width: 1200
    height: 800

    Component { id: welcome; OnboardingPage { anchors.fill: parent } }

    TestCase {
        name: "WelcomePage"
        when: windowShown

        function cleanup() { Theme.dark = false }

        function mainButton(page) { return Probe.find(page, i => i.objectName === "mainButton" && Probe.shown(i)) }

        // The main button carries its person icon and stays inside what holds it: the frosted
        // panel in landscape (20 from its sides), the window's margins in portrait.
        function test_mainButtonSitsInsideItsPanel_data() {
            return [{ tag: "landscape", w: 1200, h: 800, landscape: true }, { tag: "small landscape", w: 600, h: 500, landscape: true },
                    { tag: "portrait", w: 420, h: 800, landscape: false }]
        }
        function test_mainButtonSitsInsideItsPanel(data) {
            suite.width = data.w; suite.height = data.h
            KitState.windowWidth = data.w; KitState.windowHeight = data.h
            const page = createTemporaryObject(welcome, suite)
            tryVerify(() => mainButton(page) !== null, 3000)
            const button = mainButton(page)
            compare(button.leadingIcon, "EvaIcons.personOutline")
            verify(Probe.find(button, i => i.name === "EvaIcons.personOutline" && Probe.shown(i)) !== null, "the icon is drawn")
            const box = button.mapToItem(suite, 0, 0, button.width, button.height)
            if (data.landscape) {
                const panel = Probe.find(page, "glassPanel")
                verify(Probe.shown(Probe.find(panel, "glassEdge")), "the panel shows where it begins")
                const frame = panel.mapToItem(suite, 0, 0, panel.width, panel.height)
                fuzzyCompare(box.x, frame.x + 20, 1)
                fuzzyCompare(box.x + box.width, frame.x + frame.width - 20, 1)
                verify(box.y >= frame.y && box.y + box.height <= frame.y + frame.height)
            } else {
                fuzzyCompare(box.x, 22, 1)
                fuzzyCompare(box.x + box.width, data.w - 22, 1)
                fuzzyCompare(box.y + box.height, data.h - 32, 1)
            }
        }

        // From the keys alone: Enter on the main button shows the e-mail entry with the keys in
        // its field, so the address typed next lands there.
        function test_emailEntryTakesTheKeys_data() {
            return [{ tag: "landscape", w: 1200, h: 800 }, { tag: "portrait", w: 420, h: 800 }]
        }
        function test_emailEntryTakesTheKeys(data) {
            suite.width = data.w; suite.height = data.h
            KitState.windowWidth = data.w; KitState.windowHeight = data.h
            const page = createTemporaryObject(welcome, suite)
            tryVerify(() => mainButton(page) !== null, 3000)
            mainButton(page).forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Return)
            const field = () => Probe.find(page, i => i.objectName === "emailField" && Probe.shown(i))
            tryVerify(() => field() !== null, 3000, "the e-mail entry shows")
            for (const c of "ana") keyClick(c)
            compare(field().text, "ana")
        }

        // A window resized on a later page keeps that page at the window's left edge, and the
        // pages it turns to afterwards, back to the first, land there too.
        function test_carouselStaysAlignedWhenTheWindowIsResized() {
            suite.width = 1280; suite.height = 800
            KitState.windowWidth = 1280; KitState.windowHeight = 800
            const page = createTemporaryObject(welcome, suite)
            const pager = Probe.find(page, "pager")
            tryVerify(() => pager.count > 2 && pager.itemAtIndex(0) !== null && pager.interactive, 3000)
            const left = i => pager.itemAtIndex(i).mapToItem(suite, 0, 0).x
            const swipe = (dx, to) => {
                mouseDrag(pager, pager.width / 2, pager.height / 2, dx, 0)
                tryVerify(() => !pager.moving && pager.itemAtIndex(to) !== null && Math.abs(left(to)) < 1, 3000,
                          "page " + (to + 1) + " at the left edge")
            }
            swipe(-pager.width * 0.4, 1)
            swipe(-pager.width * 0.4, 2)
            for (const w of [1400, 900, 1300]) {
                suite.width = w
                KitState.windowWidth = w
                tryVerify(() => Math.abs(pager.width - w) < 1)
                wait(50)
                tryVerify(() => Math.abs(left(2)) < 1, 1000, "page 3 stays at the left edge at " + w)
            }
            // The card's time runs out: the carousel turns on, and past the last card back to
            // the first.
            let ctl = null
            for (let i = 0; i < page.resources.length; ++i)
                if (page.resources[i].objectName === "onboardingController") ctl = page.resources[i]
            for (const to of [3, 0]) {
                ctl.timerCompleted()
                tryVerify(() => pager.itemAtIndex(to) !== null && Math.abs(left(to)) < 1, 3000, "page " + (to + 1) + " at the left edge")
            }
            swipe(-pager.width * 0.4, 1)
        }

        // Pictures for looking at the page (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const out = []
            for (const entry of [false, true])
                for (const look of [{ tag: "wide-light", w: 1200, h: 800, dark: false }, { tag: "wide-dark", w: 1200, h: 800, dark: true },
                                    { tag: "small-wide", w: 600, h: 500, dark: false },
                                    { tag: "narrow-light", w: 420, h: 800, dark: false }, { tag: "narrow-dark", w: 420, h: 800, dark: true }])
                    out.push({ tag: (entry ? "entry-" : "") + look.tag, w: look.w, h: look.h, dark: look.dark, entry: entry })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w; suite.height = data.h
            KitState.windowWidth = data.w; KitState.windowHeight = data.h
            Theme.dark = data.dark
            const page = createTemporaryObject(welcome, suite)
            wait(1500)
            if (data.entry) {
                mouseClick(Probe.find(page, i => i.label === "Entrar / Criar conta" && Probe.shown(i)))
                wait(1200)
            }
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/welcome-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
    }
}
