import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Album
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../../ui/steps"

// An album's page opens each of its tabs with the album it was given.
Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: detailsComponent; AlbumDetailsPage { anchors.fill: parent } }
    Component { id: listComponent; AlbumsDashboardPage { anchors.fill: parent } }

    UserSteps { id: steps; test: tabsCase }

    TestCase {
        id: tabsCase
        name: "AlbumTabs"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // The album's form can be left by its back arrow, a new album's too.
        function test_detailsHaveABackArrow_data() { return [{ tag: "stored", stored: true }, { tag: "new", stored: false }] }
        function test_detailsHaveABackArrow(data) {
            KitState.canGoBack = true
            const album = data.stored ? testSetup.sampleRecord("Album", "album/v1/dashboard-list", 0) : null
            const page = createTemporaryObject(detailsComponent, suite, { record: album })
            tryVerify(() => Probe.shown(Probe.find(page, "backButton")), 5000)
            KitState.canGoBack = false
        }

        // The table's photos column opens the row's photos, as the card's button does.
        function test_tablePhotosButtonOpensThePhotos() {
            Router.go("/igreja/ibe-001/albums")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/albums")
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "gridToggle")), 10000)
            mouseClick(Probe.find(page, "tableToggle"))
            const table = Probe.find(page, "moduleTable")
            tryVerify(() => Probe.shown(table), 5000)
            verify(Probe.texts(table).indexOf("Imagens") >= 0)
            const row = Probe.find(table, o => o.record !== undefined && o.index === 0 && o.record !== null)
            tryVerify(() => row !== null)
            // The table reports a tap on a button column as that column's tap.
            const dataTable = Probe.find(table, o => o.cellTapped !== undefined && o.columns !== undefined)
            dataTable.cellTapped(0, "images", row.record)
            tryVerify(() => Router.current.path.endsWith("/photos"), 5000, String(Router.current.path))
        }

        // A search shows its two buttons, each with its icon and "Limpar Filtros" outlined;
        // applying sends the text, clearing sends none and hides them again.
        function test_filterButtons() {
            testSetup.serveSampleData()
            Router.go("/igreja/ibe-001/albums")
            testSetup.clearRequests()
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => testSetup.requests("album/v1/dashboard-list").length === 1, 10000)
            const search = Probe.find(page, "albumSearch")
            tryVerify(() => Probe.shown(search), 5000)
            steps.typeInto(search, "Natal")
            const apply = Probe.find(page, "applyFilters"), clear = Probe.find(page, "clearFilters")
            tryVerify(() => Probe.shown(apply) && Probe.shown(clear), 5000)
            for (const [button, icon] of [[apply, "EvaIcons.searchOutline"], [clear, "EvaIcons.trash2Outline"]]) {
                const glyph = Probe.find(button, o => o.name === icon && o.resolved !== undefined)
                verify(glyph !== null && Probe.shown(glyph), button.label + " shows " + icon)
            }
            verify(clear.background.border.color.a > 0, "Limpar Filtros is outlined")
            mouseClick(apply)
            tryVerify(() => testSetup.requests("album/v1/dashboard-list").length === 2, 5000)
            compare(testSetup.requests("album/v1/dashboard-list")[1].query.querySearch, "Natal")
            // Once the search's albums are in: a fetch asked meanwhile is dropped.
            tryVerify(() => Probe.texts(page).indexOf("Natal 2025") >= 0, 5000)
            steps.click(Probe.find(page, "clearFilters"))
            tryVerify(() => testSetup.requests("album/v1/dashboard-list").length === 3, 5000)
            compare(testSetup.requests("album/v1/dashboard-list")[2].query.querySearch, "null")
            tryVerify(() => !Probe.shown(Probe.find(page, "applyFilters")), 5000)
        }

        function test_everyTabOpens_data() {
            return [{ tag: "Imagens", index: 1, shown: "photoHomePage" }, { tag: "Divulgação", index: 2, shown: "albumPromotionPage" }]
        }
        function test_everyTabOpens(data) {
            const album = testSetup.sampleRecord("Album", "album/v1/dashboard-list", 0)
            const page = createTemporaryObject(detailsComponent, suite, { record: album })
            const tabs = Probe.find(page, "albumTabs")
            tryVerify(() => Probe.shown(tabs), 5000)
            tabs.currentIndex = data.index
            tryVerify(() => Probe.shown(Probe.find(page, data.shown)), 5000)
        }

        // The album's QR code is dark on light in either theme: phone cameras often miss an
        // inverted code, and the dark theme's text colour is light.
        function test_qrCodeIsDarkOnLight_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_qrCodeIsDarkOnLight(data) {
            const wasDark = Theme.dark
            Theme.dark = data.dark
            const album = testSetup.sampleRecord("Album", "album/v1/dashboard-list", 0)
            const page = createTemporaryObject(detailsComponent, suite, { record: album })
            const tabs = Probe.find(page, "albumTabs")
            tryVerify(() => Probe.shown(tabs), 5000)
            tabs.currentIndex = 2
            const qr = Probe.find(page, "albumQr")
            tryVerify(() => Probe.shown(qr), 5000)
            const linear = (v) => v <= 0.03928 ? v / 12.92 : Math.pow((v + 0.055) / 1.055, 2.4)
            const luminance = (c) => 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b)
            const ink = luminance(qr.color), paper = luminance(qr.background)
            const shown = qr.color + " on " + qr.background
            Theme.dark = wasDark
            verify(ink < paper, "dark modules: " + shown)
            verify((paper + 0.05) / (ink + 0.05) >= 7, "contrast of " + shown)
        }
    }
}
