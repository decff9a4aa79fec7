import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Church.Home
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Services
import Velmar.Test
import "../../../steps/KeySteps.js" as Keys

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: screenComponent; ChurchHomeScreen { anchors.fill: parent } }
    Component { id: menuComponent; MenuExpandedPage { anchors.fill: parent } }
    Component { id: homePageComponent; ChurchHomePage { anchors.fill: parent } }
    FavoritesService { id: favorites }
    // Placed by hand, so it can slide in as a pushed page does.
    Component { id: slidingScreenComponent; ChurchHomeScreen { width: suite.width; height: suite.height } }
    // The home's tappable pieces, each alone; their signals count here.
    property int taps: 0
    property bool choseChurch: false
    Component { id: churchCardComponent; ChurchCardWidget { width: 580; editable: true; church: ({ name: "Igreja Viva", username: "viva" }); onTapped: ++suite.taps } }
    Component { id: progressCardComponent; ProgressProfileCard { width: 400; title: "Completar Perfil"; onTapped: ++suite.taps } }
    Component { id: churchIconComponent; IconChurchMenuWidget { church: ({ name: "Igreja Viva", initials: "IV", logo: "" }); onTapped: ++suite.taps } }
    Component { id: scoreComponent; ChurchProgressScreen { width: 640; height: 800; onCloseRequested: ++suite.taps } }
    Component { id: paneComponent; LeftPanerChurchesWidget { height: 400 } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    TestCase {
        name: "ChurchHome"
        when: windowShown

        // A test that chose another church opens the sample one again, even when it failed.
        function cleanup() {
            if (!suite.choseChurch) return
            suite.choseChurch = false
            testSetup.showOtherChurches([])
            testSetup.openSampleChurch()
        }

        function init() {
            suite.taps = 0
            resize(1440, 900)
            Theme.dark = false
            // Any QML warning fails, except pictures that cannot be fetched here (no outside network).
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_wideHomeWithSections() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            verify(Probe.shown(Probe.find(screen, "menuButton")))
            verify(!Probe.shown(Probe.find(screen, "noPermissionCard")))
            verify(!Probe.shown(Probe.find(screen, "gestaoAppBar")), "the shell's header takes its place on wide windows")
            // The sample church has all six facts the home checks: no progress block.
            verify(!Probe.shown(Probe.find(screen, "progressBlock")))
            verify(Probe.find(screen, "quickLink_Convidar membros") !== null)
            verify(Probe.find(screen, "quickLink_Preciso de ajuda") !== null)
        }

        function test_narrowHomeShowsTheAppBar() {
            resize(500, 900)
            const screen = createTemporaryObject(screenComponent, suite)
            verify(Probe.shown(Probe.find(screen, "gestaoAppBar")))
            resize(580, 900)
            verify(!Probe.shown(Probe.find(screen, "gestaoAppBar")))
        }

        function test_menuNarrowsAndEmptyListShowsTheCard() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const all = screen.controller.sections
            const menu = createTemporaryObject(menuComponent, suite, { sections: all })
            compare(menu.search.shown.length, all.length)
            verify(Probe.shown(Probe.find(menu, "menuSearch")))
            menu.search.query = "zzz-nada"
            compare(menu.search.shown.length, 0)
            verify(Probe.shown(Probe.find(menu, "menuSearch")), "the search field stays")
            const empty = createTemporaryObject(menuComponent, suite, { sections: [] })
            verify(Probe.shown(Probe.find(empty, "noPermissionCard")))
            verify(!Probe.shown(Probe.find(empty, "menuSearch")))
        }

        // The button opens the menu; Escape closes it; so does choosing a module in it.
        function test_menuOpensAndClosesOnEscapeAndOnAChoice() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const button = Probe.find(screen, "menuButton")
            tryVerify(() => button.scale === 1, 2000)
            mouseClick(button)
            tryVerify(() => screen.menuSheet !== null && screen.menuSheet.opened, 2000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => screen.menuSheet === null, 2000)

            mouseClick(button)
            tryVerify(() => screen.menuSheet !== null && screen.menuSheet.opened, 2000)
            const sheet = screen.menuSheet
            const tiles = Probe.findAll(sheet.contentItem, "menuTile")
            verify(tiles.length > 0)
            mouseClick(tiles[0])
            tryVerify(() => screen.menuSheet === null, 2000)
        }

        // Tab down the home: each piece it reaches on the page shows whole, in view and clear of
        // the floating "Menu" button, also where reaching it builds the sections below.
        function test_tabKeepsThePieceClearOfTheMenuButton() {
            resize(1000, 700)
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const flick = Probe.find(screen, "homeScroll")
            const button = Probe.find(screen, "menuButton")
            tryVerify(() => button.scale === 1, 2000)
            Probe.find(screen, "churchCard").forceActiveFocus(Qt.TabFocusReason)
            let below = 0
            for (let i = 0; i < 40; ++i) {
                keyClick(Qt.Key_Tab)
                waitForRendering(flick)
                const item = suite.Window.activeFocusItem
                let inside = false
                for (let up = item; up && !inside; up = up.parent) inside = up === flick.contentItem
                if (!inside) continue
                const r = item.mapToItem(flick, 0, 0, item.width, item.height)
                const b = button.mapToItem(flick, 0, 0, button.width, button.height)
                if (r.y > flick.height / 2) ++below
                verify(r.y >= -0.5 && r.y + r.height <= flick.height + 0.5,
                       "Tab " + (i + 1) + ": " + item + " out of view at " + r.y)
                const underButton = r.x < b.x + b.width && r.x + r.width > b.x && r.y + r.height > b.y
                verify(!underButton, "Tab " + (i + 1) + ": " + item + " under the menu button (" + r.y + "+" + r.height + " > " + b.y + ")")
            }
            verify(below > 0, "the walk reached the lower half of the view")
        }

        // The score button of the narrow bar opens the score sheet; its close button closes it.
        function test_scoreSheetOpensAndCloses() {
            resize(500, 900)
            const screen = createTemporaryObject(screenComponent, suite)
            mouseClick(Probe.find(screen, "scoreAction"))
            let gauge = null
            tryVerify(() => (gauge = Probe.find(suite.Window.contentItem, "scoreGauge")) !== null && Probe.shown(gauge), 3000)
            mouseClick(Probe.find(suite.Window.contentItem, "closeScore"))
            tryVerify(() => Probe.find(suite.Window.contentItem, "scoreGauge") === null, 3000)
        }

        // The tour circles the menu button with its text, passes over a step whose element is not on
        // screen, and a tap ends it.
        function test_tourShowsItsStepAndEndsOnATap() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const button = Probe.find(screen, "menuButton")
            tryVerify(() => button.scale === 1, 2000)
            screen.tour.begin([{ target: "nowhere", text: "Nada", radius: 8 }, { target: "menu", text: "Abra o menu", radius: 8 }])
            tryVerify(() => screen.tour.opened, 2000)
            const bubble = Probe.find(suite.Window.contentItem, "tourBubble")
            verify(Probe.shown(bubble))
            verify(Probe.texts(bubble).indexOf("Abra o menu") >= 0, Probe.texts(bubble).join("|"))
            const ring = Probe.find(suite.Window.contentItem, "tourHighlight")
            const at = button.mapToItem(null, 0, 0)
            compare([ring.x, ring.y, ring.width], [at.x - 6, at.y - 6, button.width + 12])
            mouseClick(bubble)
            tryVerify(() => !screen.tour.opened, 2000)
        }

        // The tour is walked with the keyboard too: Tab stays on the tour, not on the page under
        // its veil; Enter or Space goes on; Escape ends it.
        function test_tourAnswersTheKeyboard() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const button = Probe.find(screen, "menuButton")
            tryVerify(() => button.scale === 1, 2000)
            const steps = [{ target: "churchCard", text: "O card", radius: 8 }, { target: "menu", text: "Abra o menu", radius: 8 },
                           { target: "churchCard", text: "De novo", radius: 8 }]
            screen.tour.begin(steps)
            tryVerify(() => screen.tour.opened, 2000)
            const onTour = () => { const f = suite.Window.activeFocusItem; return f === screen.tour.contentItem || Probe.find(screen.tour.contentItem, x => x === f) !== null }
            keyClick(Qt.Key_Tab)
            verify(onTour(), "Tab reached " + suite.Window.activeFocusItem + " under the veil")
            compare(screen.tour.index, 0)
            keyClick(Qt.Key_Return)
            compare(screen.tour.index, 1)
            keyClick(Qt.Key_Space)
            compare(screen.tour.index, 2)
            keyClick(Qt.Key_Escape)
            tryVerify(() => !screen.tour.opened, 2000)
            screen.tour.begin(steps)
            tryVerify(() => screen.tour.opened, 2000)
            compare(screen.tour.index, 0)
            keyClick(Qt.Key_Enter)
            keyClick(Qt.Key_Enter)
            keyClick(Qt.Key_Enter)
            tryVerify(() => !screen.tour.opened, 2000)
        }

        // A new church's page is still sliding in when its tour starts: the ring stays on its
        // element while the element moves.
        function test_tourRingFollowsAMovingElement() {
            const screen = createTemporaryObject(slidingScreenComponent, suite, { x: 112 })
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const button = Probe.find(screen, "menuButton")
            tryVerify(() => button.scale === 1, 2000)
            screen.tour.begin([{ target: "menu", text: "Abra o menu", radius: 8 }])
            tryVerify(() => screen.tour.opened, 2000)
            screen.x = 0
            const ring = Probe.find(suite.Window.contentItem, "tourHighlight")
            const on = () => { const at = button.mapToItem(null, 0, 0); return ring.x === at.x - 6 && ring.y === at.y - 6 }
            tryVerify(on, 2000, "the ring moved with the button")
            mouseClick(Probe.find(suite.Window.contentItem, "tourBubble"))
            tryVerify(() => !screen.tour.opened, 2000)
        }

        // The keyboard reaches each tappable piece of the home, and Enter does what a tap does:
        // the church card, the profile score card, a church of the side strip, a score item and
        // the strip's "add church".
        function test_keysReachTheTappablePieces_data() {
            return [{ tag: "church card", component: churchCardComponent },
                    { tag: "profile score card", component: progressCardComponent },
                    { tag: "church of the strip", component: churchIconComponent, piece: "churchIconKeys" },
                    { tag: "score item", component: scoreComponent, piece: "criterion", route: "/igreja/" },
                    { tag: "add church", component: paneComponent, piece: "addChurch", route: "/auth/church/onboarding", churches: true }]
        }
        function test_keysReachTheTappablePieces(data) {
            if (data.churches)
                testSetup.showOtherChurches([{ id: "c1", name: "Igreja Um" }, { id: "c2", name: "Igreja Dois" }])
            const root = createTemporaryObject(data.component, suite)
            const piece = data.piece ? Probe.find(root, data.piece) : root
            tryVerify(() => piece && Probe.shown(piece), 5000)
            const depth = Router.depth
            Keys.tabTo(this, suite, piece)
            keyClick(Qt.Key_Return)
            testSetup.showOtherChurches([])
            if (data.route) {
                tryVerify(() => Router.current.location.indexOf(data.route) === 0, 5000, Router.current.location)
                compare(Router.depth, depth + 1)
                Router.pop()
            }
            if (data.tag !== "add church") compare(suite.taps, 1)
        }

        // Space on another church of the strip opens it and the keys stay in the strip, on that
        // church: the choice hands out new entries, which must not rebuild the icons.
        function test_stripChurchChosenByKeysKeepsThem() {
            testSetup.showOtherChurches([{ id: "c1", name: "Igreja Um" }, { id: "c2", name: "Igreja Dois" }])
            suite.choseChurch = true
            const pane = createTemporaryObject(paneComponent, suite)
            const icon = () => Probe.find(pane, "churchIcon1")
            tryVerify(() => icon() !== null && Probe.shown(icon()), 5000)
            verify(!icon().selected)
            const depth = Router.depth
            Keys.tabTo(this, suite, Probe.find(icon(), "churchIconKeys"))
            keyClick(Qt.Key_Space)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.indexOf("/igreja/c2") === 0, Router.current.location)
            verify(icon().selected, "the strip marks the chosen church")
            verify(Keys.holds(icon()), "the chosen church keeps the keys, not " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Tab)
            verify(Keys.holds(Probe.find(pane, "addChurch")), "Tab goes on to the add button, not " + suite.Window.activeFocusItem)
            Router.pop()
        }

        function togglePin(feature) {
            let done = false
            favorites.toggle(favorites.churchKey(), feature).then(() => { done = true })
            tryVerify(() => done, 3000)
        }

        // Each time the pinned features change the tabs are built again: what a rebuild replaces
        // goes, the tabs still pinned keep their objects, and the chosen tab still shows its page.
        function test_rebuiltTabsLeaveNothingBehind() {
            togglePin("finances_home_page")
            const page = createTemporaryObject(homePageComponent, suite)
            tryCompare(page.destinations, "length", 2, 5000)
            const finance = page.destinations[1]
            page.controller.selectedIndex = 1
            for (let round = 0; round < 4; ++round) {
                togglePin("peoples_home_page")
                const expected = round % 2 === 0 ? 3 : 2
                page.controller.load()
                tryCompare(page.destinations, "length", expected, 3000)

                const tabs = () => Probe.ownedCount(page, "velmar::presenter::MenuItemDestination")
                tryVerify(() => tabs() === expected, 3000, "tabs alive: " + tabs())
                // Two declared components (home screen, tab) and one per pinned feature.
                const pages = () => Probe.ownedCount(page, "QQmlComponent")
                tryVerify(() => pages() === expected + 1, 3000, "page components alive: " + pages())
                verify(page.destinations[1] === finance, "a tab still pinned is kept")
                const financePage = () => { const tab = findChild(page, "destinationPage1"); return tab && tab.item && Probe.shown(tab.item) }
                tryVerify(financePage, 3000, "the finance tab still shows its page")
            }
            togglePin("finances_home_page")
        }

        // In dark mode the tiles take the dark surfaces, not the light ones they were built with.
        function test_tilesFollowTheBrightness() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const menu = createTemporaryObject(menuComponent, suite, { sections: screen.controller.sections })
            const tile = Probe.findAll(menu, "menuTile")[0]
            const light = String(tile.color)
            Theme.dark = true
            verify(String(tile.color) !== light, "the tile repaints")
            compare(String(tile.color), String(Theme.colorsByToken("surface").color))
        }

        // Pictures for looking at the page (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            return [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                    { tag: "narrow-light", w: 500, dark: false }, { tag: "narrow-dark", w: 500, dark: true }]
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const page = createTemporaryObject(screenComponent, suite)
            wait(2500)
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/church-home-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
    }
}
