import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Cloud
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/KeySteps.js" as Keys
import "../../../ui/steps"

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: browserComponent; CloudHomePage { anchors.fill: parent; record: undefined } }
    Component { id: uploadComponent; FileUploaderInFolder { anchors.fill: parent; record: undefined } }
    Component { id: infoComponent; InfoCloudPage { anchors.fill: parent } }
    Component { id: detailsComponent; FileDetailsPage { anchors.fill: parent } }
    Component { id: stateComponent; CloudHomePageState {} }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }
    UserSteps { id: steps; test: cloudCase }

    TestCase {
        id: cloudCase
        name: "CloudPages"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // A file of the sample list, as the browser hands it to its details page.
        function sampleFile() {
            const state = stateComponent.createObject(suite)
            state.initState()
            tryVerify(() => state.shownFiles.count > 0, 10000)
            const target = state.fileDestination(0, state.shownFiles.get(0).id, true)
            state.destroy()
            return target.record
        }

        function test_browserShowsBothListsAndTheirEnds() {
            const page = createTemporaryObject(browserComponent, suite)
            for (const text of ["Culto de Natal.jpg", "Eventos", "Carregar mais pastas",
                                "IMAGEM • 240.0 KB"])
                tryVerify(() => Probe.texts(page).indexOf(text) >= 0, 10000, text)
        }

        // The church header stands over the drive on windows from 580 wide, but not when the
        // drive is a destination of the church's own home, which has its header and no way back.
        function test_churchHeaderByWidthAndPlace_data() {
            return [{ tag: "wide", width: 1440, home: false, header: true, back: true },
                    { tag: "580", width: 580, home: false, header: true, back: true },
                    { tag: "579", width: 579, home: false, header: false, back: true },
                    { tag: "church home", width: 1440, home: true, header: false, back: false }]
        }
        function test_churchHeaderByWidthAndPlace(data) {
            const ids = stateComponent.createObject(suite)
            const church = "/igreja/" + ids.churchId()
            ids.destroy()
            Router.go(data.home ? church : church + "/cloud/home")
            tryVerify(() => Router.current.path === (data.home ? church : church + "/cloud/home"))
            KitState.canGoBack = true
            resize(data.width, 900)
            const page = openBrowser()
            const header = () => { const h = Probe.find(page, "headerChurchWidget"); return h !== null && Probe.shown(h) }
            tryVerify(() => header() === data.header, 3000)
            const bar = Probe.find(page, o => o.showsBack !== undefined && o.title === "Arquivos")
            compare(bar.showsBack, data.back)
            KitState.canGoBack = false
        }

        // On a phone-wide window the greeting wraps beside the refresh button, not under it.
        function test_narrowGreetingClearsTheRefreshButton() {
            resize(420, 900)
            const page = createTemporaryObject(browserComponent, suite)
            tryVerify(() => Probe.texts(page).indexOf("Culto de Natal.jpg") >= 0, 10000)
            const title = Probe.find(page, "cloudWelcome")
            const button = Probe.find(page, "refreshHint")
            verify(Probe.shown(button))
            const right = title.mapToItem(page, title.width, 0).x
            const left = button.mapToItem(page, 0, 0).x
            verify(right <= left, "greeting ends at " + right + ", button starts at " + left)
        }

        // The grid's thumbnails reach the cards' lower corners and follow their rounding.
        function test_gridKeepsTheCardsCorners() {
            const page = openBrowser()
            steps.click(Probe.find(page, o => o.label === "Grade" && Probe.shown(o)))
            tryVerify(() => Probe.findAll(page, o => o.sourceSize !== undefined && o.status === Image.Ready && Probe.shown(o)).length >= 2, 5000,
                      "the sample thumbnails show")
            tryVerify(() => !Probe.picturesLoading(page), 5000)
            compare(Probe.squareCorners(page), [])
        }

        function driveRow(page, name) {
            return Probe.find(page, o => o.name === name && o.opened !== undefined && o.more !== undefined && Probe.shown(o))
        }
        function openBrowser() {
            const page = createTemporaryObject(browserComponent, suite)
            tryVerify(() => driveRow(page, "Eventos") !== null && driveRow(page, "Culto de Natal.jpg") !== null, 10000)
            return page
        }

        // A click on a row opens the folder's own list or the file's viewer.
        function test_rowOpensItsPage_data() {
            return [{ tag: "folder", name: "Eventos", location: "/cloud/folder/fd-001" },
                    { tag: "file", name: "Culto de Natal.jpg", location: "cf-001" }]
        }
        function test_rowOpensItsPage(data) {
            const page = openBrowser()
            const depth = Router.depth
            steps.click(driveRow(page, data.name))
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.indexOf(data.location) >= 0, Router.current.location)
            Router.pop()
        }

        // Without a mouse: Tab stops on a row or a tile itself, in the list and in the grid, and
        // Enter opens it as a click does.
        function test_keysOpenARow_data() {
            return [{ tag: "folder-list", name: "Eventos", grid: false, location: "/cloud/folder/fd-001" },
                    { tag: "file-list", name: "Culto de Natal.jpg", grid: false, location: "cf-001" },
                    { tag: "folder-grid", name: "Eventos", grid: true, location: "/cloud/folder/fd-001" },
                    { tag: "file-grid", name: "Culto de Natal.jpg", grid: true, location: "cf-001" }]
        }
        function test_keysOpenARow(data) {
            const page = openBrowser()
            if (data.grid) steps.press(page, "Grade")
            const piece = () => data.grid
                ? Probe.find(page, o => o.item !== undefined && o.item !== null && o.item.displayName === data.name && Probe.shown(o))
                : driveRow(page, data.name)
            tryVerify(() => piece() !== null, 5000, data.name)
            const depth = Router.depth
            // The first stop inside the row is the row itself, before its "more" button.
            Keys.tabTo(cloudCase, Probe.find(page, "cloudSearch"), piece(), 80)
            verify(piece().Window.activeFocusItem.objectName !== "moreButton", "Tab stops on the row, not only on its menu")
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.indexOf(data.location) >= 0, Router.current.location)
            Router.pop()
        }

        // A filter chosen from the keyboard keeps the keys on its dropdown, and the next Tab goes
        // on to the filter after it instead of back to the page's top.
        function test_keysChooseAFilterAndGoOn_data() {
            return [{ tag: "type", caption: "Tipo de Arquivo", next: "Ordenar Por" },
                    { tag: "sort field", caption: "Ordenar Por", next: "Ordem" }]
        }
        function filterDropdown(page, caption) {
            const label = Probe.find(page, o => o.text === caption && o.font !== undefined && Probe.shown(o))
            return Probe.find(label.parent, o => o.popupOpen !== undefined)
        }
        function test_keysChooseAFilterAndGoOn(data) {
            const page = openBrowser()
            Keys.tabTo(cloudCase, Probe.find(page, "cloudSearch"), filterDropdown(page, data.caption))
            keyClick(Qt.Key_Space)
            tryVerify(() => filterDropdown(page, data.caption).popupOpen, 3000, "Space opens the choices")
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Return)
            tryVerify(() => !filterDropdown(page, data.caption).popupOpen, 3000)
            tryVerify(() => Probe.texts(page).indexOf("Aplicar Filtros") >= 0, 3000, "the choice was taken")
            verify(Keys.holds(filterDropdown(page, data.caption)), data.caption + " keeps the keys, not " + page.Window.activeFocusItem)
            keyClick(Qt.Key_Tab)
            verify(Keys.holds(filterDropdown(page, data.next)), "Tab goes on to " + data.next + ", not " + page.Window.activeFocusItem)
        }

        // The information button of the top level opens the drive's information page.
        function test_infoButtonOpensTheInfoPage() {
            const page = openBrowser()
            const depth = Router.depth
            steps.click(Probe.find(page, "infoButton"))
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.endsWith("/cloud/info"), Router.current.location)
            Router.pop()
        }

        // The information page's support button shows the help icon (not a bare "?" glyph) and
        // opens the support home from the keyboard.
        function test_infoSupportButton() {
            const page = createTemporaryObject(infoComponent, suite)
            const button = Probe.find(page, "supportButton")
            verify(button && Probe.shown(button), "support button shown")
            const icon = Probe.findAll(button, o => o.resolved !== undefined && o.name !== undefined)
            compare(icon.length, 1)
            compare(icon[0].name, "EvaIcons.questionMarkCircleOutline")
            verify(!icon[0].empty)
            const depth = Router.depth
            Keys.tabTo(cloudCase, page, button)
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.endsWith("/suporte/home"), Router.current.location)
            Router.pop()
        }

        // "Nova Pasta" from the add menu: the name typed is saved, by "Salvar" or by Enter in the
        // field, and the new folder joins the list.
        function test_newFolderJoinsTheList_data() { return [{ tag: "Salvar", enter: false }, { tag: "Enter", enter: true }] }
        function test_newFolderJoinsTheList(row) {
            const page = openBrowser()
            steps.press(page, "Adicionar")
            steps.clickText("Nova Pasta")
            tryVerify(() => Probe.find(suite, "newFolderName") !== null, 5000)
            steps.typeInto(Probe.find(suite, "newFolderName"), "Retiro 2027")
            if (row.enter) keyClick(Qt.Key_Return)
            else steps.press(suite, "Salvar")
            tryVerify(() => driveRow(page, "Nova pasta") !== null, 5000)
            steps.closed()
        }

        // The file's options: "Copiar link" copies with a toast and leaves the menu open; "Remover",
        // once confirmed, takes the file out of the list and closes the menu. The click on the
        // "more" button is the button's only: the row under it does not open the file too.
        function test_fileOptions() {
            const page = openBrowser()
            const depth = Router.depth
            steps.click(Probe.find(driveRow(page, "Culto de Natal.jpg"), "moreButton"))
            steps.clickText("Copiar link")
            compare(Router.depth, depth)
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Link copiado"), 5000)
            steps.clickText("Remover")
            steps.press(suite, "Sim, remover")
            tryVerify(() => driveRow(page, "Culto de Natal.jpg") === null, 5000)
            steps.closed()
        }

        // The options and app bar buttons read on what they stand on, in both themes, in the list
        // and in the grid (folders on their container colour).
        function test_buttonsRead_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        // What an item stands on: the first filled item under it, else the page's surface.
        function groundOf(item) {
            for (let p = item.parent; p; p = p.parent)
                if (p.color !== undefined && p.color.a > 0.5) return p.color
            return Theme.surface
        }
        function test_buttonsRead(data) {
            Theme.dark = data.dark
            const page = openBrowser()
            const shownButtons = () => Probe.findAll(page, o => ["moreButton", "favoriteButton", "infoButton"].indexOf(o.objectName) >= 0
                                                               && Probe.shown(o))
            const buttons = shownButtons()
            steps.press(page, "Grade")
            tryVerify(() => Probe.findAll(page, o => o.objectName === "moreButton" && Probe.shown(o)).length >= 2, 5000)
            const all = buttons.concat(shownButtons())
            verify(all.length >= 6)
            for (const button of all) {
                const ratio = Contrast.ratio(button.color, groundOf(button))
                verify(ratio >= 3, button.objectName + " reads at " + ratio.toFixed(2) + ":1")
            }
        }

        // Without a mouse: Enter on a file's preview opens its viewer, and on the upload page's
        // drop area it asks for the files (here the test has no file picker, which says so).
        function test_keysOpenTheViewerAndThePicker() {
            const details = createTemporaryObject(detailsComponent, suite, { record: sampleFile() })
            const depth = Router.depth
            Keys.tabTo(cloudCase, details, Probe.find(details, "previewKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.depth === depth + 1, 5000)
            verify(Router.current.location.endsWith("/view"), Router.current.location)
            Router.pop()
            details.destroy()

            const upload = createTemporaryObject(uploadComponent, suite)
            const toasts = UiFeedback.toasts.length
            Keys.tabTo(cloudCase, upload, Probe.find(upload, "dropAreaKeys"))
            keyClick(Qt.Key_Return)
            tryVerify(() => UiFeedback.toasts.length > toasts, 5000, "the picker was asked")
        }

        function test_pictures_data() {
            return [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }]
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const file = sampleFile()
            const pages = [["browser", browserComponent, {}], ["upload", uploadComponent, {}], ["info", infoComponent, {}],
                           ["details", detailsComponent, { record: file }]]
            for (const [name, component, props] of pages) {
                const page = createTemporaryObject(component, suite, props)
                wait(1500)
                let done = false
                suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/cloud-" + name + "-" + data.tag + ".png"); done = true })
                tryVerify(() => done, 5000)
                page.destroy()
            }
        }
    }
}
