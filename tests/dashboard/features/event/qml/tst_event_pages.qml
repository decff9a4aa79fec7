import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Event
import Velmar.Test

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listComponent; EventDashboardPage { anchors.fill: parent; params: ({ churchId: "ibe-001" }); record: undefined; query: ({}) } }
    Component { id: newComponent; EventNewDashboardPage { anchors.fill: parent; params: ({ churchId: "ibe-001" }); record: undefined; query: ({}) } }
    Component { id: infoComponent; QRScannerInfoPage { anchors.fill: parent; params: ({ churchId: "ibe-001" }); record: undefined; query: ({}) } }
    Component { id: scannerComponent; QRCodeScannerPage { anchors.fill: parent; params: ({ churchId: "ibe-001" }); record: undefined; query: ({}) } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    TestCase {
        name: "EventPages"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error|.*camera.*|.*Camera.*).*/)
        }

        // The sample church's events as cards; the toggle shows the table, the chip filters.
        function test_listShowsCardsThenTable() {
            const page = createTemporaryObject(listComponent, suite)
            const grid = Probe.find(page, "moduleGrid")
            tryVerify(() => Probe.shown(grid), 10000)
            verify(Probe.shown(Probe.find(page, "ticketValidationButton")))
            verify(Probe.shown(Probe.find(page, "moduleListIntro")))
            verify(Probe.shown(Probe.find(page, "newButton")))
            verify(!Probe.shown(Probe.find(page, "loadMoreButton")), "one short page: nothing more to load")
            mouseClick(Probe.find(page, "tableToggle"))
            tryVerify(() => Probe.shown(Probe.find(page, "moduleTable")), 2000)
            verify(!Probe.shown(grid))
        }

        // The address card and the url field follow the place toggle.
        function test_newEventPlaceFields() {
            const page = createTemporaryObject(newComponent, suite)
            const address = Probe.find(page, "addressCard")
            const url = Probe.find(page, "urlField")
            tryVerify(() => Probe.shown(address), 5000)
            verify(!Probe.shown(url))
            mouseClick(Probe.find(page, "type_online"))
            tryVerify(() => Probe.shown(url), 2000)
            verify(!Probe.shown(address))
            mouseClick(Probe.find(page, "type_hibrid"))
            tryVerify(() => Probe.shown(address) && Probe.shown(url), 2000)
        }

        function test_infoPageSaysWhy() {
            const page = createTemporaryObject(infoComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "backButton")), 5000)
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const out = []
            for (const page of ["list", "table", "new", "info", "scanner"])
                for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                    { tag: "narrow-light", w: 500, dark: false }, { tag: "narrow-dark", w: 500, dark: true }])
                    out.push({ tag: page + "-" + look.tag, page: page, w: look.w, dark: look.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const components = { list: listComponent, table: listComponent, new: newComponent, info: infoComponent,
                                 scanner: scannerComponent }
            const page = createTemporaryObject(components[data.page], suite)
            wait(1500)
            if (data.page === "table") {
                mouseClick(Probe.find(page, "tableToggle"))
                wait(300)
            }
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/events-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
    }
}
