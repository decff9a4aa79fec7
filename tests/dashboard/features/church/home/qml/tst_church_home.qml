import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Church.Home

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: screenComponent; ChurchHomeScreen { anchors.fill: parent } }
    Component { id: menuComponent; MenuExpandedPage { anchors.fill: parent } }

    function find(item, name) {
        if (item.objectName === name) return item
        for (let i = 0; i < item.children.length; ++i) {
            const found = find(item.children[i], name)
            if (found) return found
        }
        return null
    }
    function shown(item) {
        for (let i = item; i; i = i.parent) if (!i.visible) return false
        return true
    }
    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    TestCase {
        name: "ChurchHome"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            // Any QML warning fails, except pictures that cannot be fetched here (no outside network).
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function findAll(item, name, out) {
            if (item.objectName === name) out.push(item)
            for (let i = 0; i < item.children.length; ++i) findAll(item.children[i], name, out)
            return out
        }

        function test_wideHomeWithSections() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            verify(shown(find(screen, "menuButton")))
            verify(!shown(find(screen, "noPermissionCard")))
            verify(!shown(find(screen, "gestaoAppBar")), "the shell's header takes its place on wide windows")
            // The sample church has all six facts the home checks: no progress block.
            verify(!shown(find(screen, "progressBlock")))
            verify(find(screen, "quickLink_Convidar membros") !== null)
            verify(find(screen, "quickLink_Preciso de ajuda") !== null)
        }

        function test_narrowHomeShowsTheAppBar() {
            resize(500, 900)
            const screen = createTemporaryObject(screenComponent, suite)
            verify(shown(find(screen, "gestaoAppBar")))
            resize(580, 900)
            verify(!shown(find(screen, "gestaoAppBar")))
        }

        function test_menuNarrowsAndEmptyListShowsTheCard() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const all = screen.controller.sections
            const menu = createTemporaryObject(menuComponent, suite, { sections: all })
            compare(menu.search.shown.length, all.length)
            verify(shown(find(menu, "menuSearch")))
            menu.search.query = "zzz-nada"
            compare(menu.search.shown.length, 0)
            verify(shown(find(menu, "menuSearch")), "the search field stays")
            const empty = createTemporaryObject(menuComponent, suite, { sections: [] })
            verify(shown(find(empty, "noPermissionCard")))
            verify(!shown(find(empty, "menuSearch")))
        }

        // The button opens the menu; Escape closes it; so does choosing a module in it.
        function test_menuOpensAndClosesOnEscapeAndOnAChoice() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const button = find(screen, "menuButton")
            tryVerify(() => button.scale === 1, 2000)
            mouseClick(button)
            tryVerify(() => screen.menuSheet !== null && screen.menuSheet.opened, 2000)
            keyClick(Qt.Key_Escape)
            tryVerify(() => screen.menuSheet === null, 2000)

            mouseClick(button)
            tryVerify(() => screen.menuSheet !== null && screen.menuSheet.opened, 2000)
            const sheet = screen.menuSheet
            const tiles = findAll(sheet.contentItem, "menuTile", [])
            verify(tiles.length > 0)
            mouseClick(tiles[0])
            tryVerify(() => screen.menuSheet === null, 2000)
        }

        // In dark mode the tiles take the dark surfaces, not the light ones they were built with.
        function test_tilesFollowTheBrightness() {
            const screen = createTemporaryObject(screenComponent, suite)
            tryVerify(() => screen.controller.sectionsLoaded, 10000)
            const menu = createTemporaryObject(menuComponent, suite, { sections: screen.controller.sections })
            const tile = findAll(menu, "menuTile", [])[0]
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
