import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Theme
import Velmar.Dashboard.Prayer
import Velmar.Dashboard.Testimony
import Velmar.Dashboard.Album
import Velmar.Dashboard.Document
import Velmar.Dashboard.Publishing
import Velmar.Test
import "../../steps"
import "../../../features/steps/KeySteps.js" as Keys

// The church modules' pages: a chip of a list restarts the list with the chip's value in the
// request ("Todos" drops it); a details page's action sends the record's change.
Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: prayersComponent; PrayerListDashboardPage { anchors.fill: parent } }
    Component { id: testimoniesComponent; TestimoniesListDashboardPage { anchors.fill: parent } }
    Component { id: prayerComponent; PrayerDetailDashboardPage { anchors.fill: parent } }
    Component { id: prayerReportComponent; ReportsPrayerPage { anchors.fill: parent } }
    Component { id: testimonyComponent; TestimonyDetailsPage { anchors.fill: parent } }
    Component { id: albumComponent; AlbumDetailsCrudPage { anchors.fill: parent } }
    Component { id: documentComponent; DocumentDetailsPage { anchors.fill: parent } }
    Component { id: newsComponent; NewsDetailsPage { anchors.fill: parent } }
    Component { id: bannerComponent; BannerDetailsPage { anchors.fill: parent } }
    Component { id: downloadComponent; DownloadDetailsPage { anchors.fill: parent } }
    UserSteps { id: steps; test: listsCase }

    TestCase {
        id: listsCase
        name: "ModulePages"
        when: windowShown

        function init() {
            KitState.windowWidth = 1440
            KitState.windowHeight = 900
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        function test_chipFilters_data() {
            return [
                    { tag: "prayers: prayed", component: prayersComponent, path: "prayer/v1/dashboard-list", chip: "Orados",
                      key: "type", value: "finished" },
                    { tag: "prayers: not prayed", component: prayersComponent, path: "prayer/v1/dashboard-list", chip: "Não orados",
                      key: "type", value: "unfinished" },
                    { tag: "testimonies: private", component: testimoniesComponent, path: "testimony/v1/dashboard-list",
                      chip: "Privados", key: "visibility", value: "false" }]
        }
        function test_chipFilters(data) {
            testSetup.clearRequests()
            const page = createTemporaryObject(data.component, suite)
            tryVerify(() => testSetup.requests(data.path).length === 1, 10000)
            tryVerify(() => Probe.shown(Probe.find(page, "moduleGrid")), 10000)
            steps.clickText(data.chip)
            tryVerify(() => testSetup.requests(data.path).length === 2, 5000)
            const chosen = testSetup.requests(data.path)[1]
            compare(chosen.query[data.key], data.value)
            compare(chosen.query.skip, "0")
            steps.clickText("Todos")
            tryVerify(() => testSetup.requests(data.path).length === 3, 5000)
            const all = testSetup.requests(data.path)[2].query[data.key]
            verify(all === undefined || all === "null", "no chip value: " + all)
        }

        function test_detailsActions_data() {
            return [
                    // pr-001 has not been prayed for yet.
                    { tag: "prayer prayed", component: prayerComponent, type: "Prayer", list: "prayer/v1/dashboard-list",
                      index: 1, id: "pr-001", button: "prayButton", path: "prayer/v1/update",
                      toast: "O pedido de oração foi marcado como concluído.", sent: { validatedBy: "user-ana" } },
                    // The approval keeps what the page does not change as stored.
                    { tag: "testimony approved", component: testimonyComponent, type: "Testimony", list: "testimony/v1/dashboard-list",
                      index: 0, id: "tt-000", before: "approverCard", button: "saveButton", path: "testimony/v1/update",
                      toast: "Testemunho atualizado com sucesso",
                      sent: { validatedBy: "user-ana", description: "Sou grato a Deus pela cura.", category: "spiritualArea", visibility: true } }]
        }
        function test_detailsActions(data) {
            const record = testSetup.sampleRecord(data.type, data.list, data.index)
            const page = createTemporaryObject(data.component, suite, { record: record })
            tryVerify(() => Probe.shown(Probe.find(page, data.button)), 5000)
            if (data.field) steps.typeInto(Probe.find(page, data.field), data.keys)
            if (data.before) steps.click(Probe.find(page, data.before))
            testSetup.clearRequests()
            steps.click(Probe.find(page, data.button))
            tryVerify(() => UiFeedback.toasts.some(t => t.text === data.toast), 5000)
            const sent = testSetup.requests(data.path)
            compare(sent.length, 1)
            compare(sent[0].method, "PUT")
            compare(sent[0].body.id, data.id)
            for (const key in data.sent || {}) compare(sent[0].body[key], data.sent[key], key)
        }

        // Without a mouse: Tab reaches a form's tappable piece, and Enter does what a tap does.
        function test_keysActLikeATap_data() {
            return [{ tag: "testimony approved", component: testimonyComponent, type: "Testimony", list: "testimony/v1/dashboard-list",
                      index: 0, holder: "approverCard", done: page => Probe.find(page, "approverCard").text !== "Clique para aprovar" },
                    { tag: "document tag removed", component: documentComponent, type: "DocumentEntity",
                      list: "document/v1/dashboard-list.post", index: 0, holder: "tagChips",
                      done: page => Probe.find(page, "tagCount").text === "0/10 tags" },
                    // The test has no browser: the attempt ends in a toast.
                    { tag: "download's file opened", component: downloadComponent, type: "Download", list: "download/v1/dashboard-list",
                      index: 0, holder: "viewStored", done: (page, toasts) => UiFeedback.toasts.length > toasts }]
        }
        function test_keysActLikeATap(data) {
            const record = testSetup.sampleRecord(data.type, data.list, data.index)
            const page = createTemporaryObject(data.component, suite, { record: record })
            tryVerify(() => Probe.shown(Probe.find(page, data.holder)), 5000)
            const keys = Probe.find(Probe.find(page, data.holder), o => o.activated !== undefined && o.keyboardFocus !== undefined)
            verify(keys !== null, "a key target on " + data.holder)
            const toasts = UiFeedback.toasts.length
            Keys.tabTo(listsCase, page, keys)
            keyClick(Qt.Key_Return)
            tryVerify(() => data.done(page, toasts), 5000)
        }

        // A stored record's form: the title typed again and "Salvar" send the change with the
        // record's id.
        function test_formsSaveTheTypedTitle_data() {
            // The album's form is a tab of its details page, which hands it the album.
            return [{ tag: "album", component: albumComponent, type: "Album", list: "album/v1/dashboard-list", id: "al-001",
                      path: "album/v1/update", recordAs: "album" },
                    { tag: "document", component: documentComponent, type: "DocumentEntity", list: "document/v1/dashboard-list.post",
                      id: "doc-001", path: "document/v1/update" },
                    { tag: "news", component: newsComponent, type: "News", list: "news/v1/dashboard-list", id: "nw-001",
                      path: "news/v1/update" },
                    { tag: "banner", component: bannerComponent, type: "BannerHighlight", list: "banner/v1/dashboard-list",
                      id: "bn-001", path: "banner/v1/update" },
                    { tag: "download", component: downloadComponent, type: "Download", list: "download/v1/dashboard-list",
                      id: "dl-001", path: "download/v1/update" }]
        }
        function test_formsSaveTheTypedTitle(data) {
            const properties = {}
            properties[data.recordAs || "record"] = testSetup.sampleRecord(data.type, data.list, 0)
            const page = createTemporaryObject(data.component, suite, properties)
            const save = () => Probe.find(page, "saveButton")
            tryVerify(() => save() !== null && Probe.shown(Probe.find(page, "titleField")), 5000)
            steps.typeInto(Probe.find(page, "titleField"), "Titulo novo")
            testSetup.clearRequests()
            steps.click(save())
            tryVerify(() => testSetup.requests(data.path).length === 1, 5000)
            const body = testSetup.requests(data.path)[0].body
            compare(body.title, "Titulo novo")
            compare(body.id || body._id, data.id)
        }
    
        // A stored record's picture shows in its form's picture field, though the form reads the
        // record only once the page is complete.
        function test_formsShowTheStoredPicture_data() {
            return [{ tag: "news", component: newsComponent, type: "News", list: "news/v1/dashboard-list" },
                    { tag: "banner", component: bannerComponent, type: "BannerHighlight", list: "banner/v1/dashboard-list" },
                    { tag: "download", component: downloadComponent, type: "Download", list: "download/v1/dashboard-list" }]
        }
        function test_formsShowTheStoredPicture(data) {
            const page = createTemporaryObject(data.component, suite, { record: testSetup.sampleRecord(data.type, data.list, 0) })
            const picker = () => Probe.find(page, o => o.controller !== undefined && o.initialUrl !== undefined)
            tryVerify(() => picker() !== null && picker().initialUrl !== "", 5000, "the sample has a picture")
            tryCompare(picker().controller, "url", picker().initialUrl, 5000)
            verify(picker().controller.hasMedia)
        }

        // The prayer report's legend: each name whole and clear of its dot, on narrow and wide windows.
        function test_prayerLegendKeepsItsNames_data() {
            return [{ tag: "wide", w: 1440 }, { tag: "narrow", w: 420 }]
        }
        function test_prayerLegendKeepsItsNames(data) {
            suite.width = data.w
            KitState.windowWidth = data.w
            const page = createTemporaryObject(prayerReportComponent, suite)
            for (const name of ["Total", "Oradas", "Não Oradas"]) {
                // Found wherever the page lays it out: on a narrow window the legend may sit below the fold.
                const label = () => Probe.find(page, o => o.text === name && o.parent && o.parent.spacing !== undefined && o.visible && o.width > 0)
                tryVerify(() => label() !== null, 20000, name)
                const dot = label().parent.children[0]
                const dotEnd = dot.mapToItem(page, dot.width, 0).x
                verify(dotEnd <= label().mapToItem(page, 0, 0).x, name + " starts after its dot")
                verify(label().width >= label().implicitWidth - 0.5, name + " is whole")
            }
            suite.width = 1440
        }

        function test_pictures_data() {
            const out = []
            for (const p of [{ name: "prayer-report", c: prayerReportComponent }, { name: "testimony", c: testimonyComponent }])
                for (const v of [{ t: "wide-light", w: 1440, dark: false }, { t: "wide-dark", w: 1440, dark: true },
                                 { t: "narrow-light", w: 420, dark: false }, { t: "narrow-dark", w: 420, dark: true }])
                    out.push({ tag: p.name + "-" + v.t, c: p.c, w: v.w, dark: v.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            const page = createTemporaryObject(data.c, suite, data.c === testimonyComponent
                                               ? { record: testSetup.sampleRecord("Testimony", "testimony/v1/dashboard-list", 1) } : {})
            wait(2500)
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/modules-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
            Theme.dark = false
            suite.width = 1440
        }
    }
}
