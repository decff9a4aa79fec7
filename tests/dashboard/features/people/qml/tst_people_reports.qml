import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.People
import Velmar.Test
import "../../steps/KeySteps.js" as Keys
import "../../steps/UserSteps.js" as Steps

Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: reportComponent; ReportPeoplePage { anchors.fill: parent } }
    Component { id: settingsComponent; SettingsPeoplePage { anchors.fill: parent } }
    Component { id: exportComponent; ExportReportListPage { anchors.fill: parent } }
    Component { id: resultComponent; ResultReportPeoples { anchors.fill: parent; link: "https://files.velmar.app/x.xlsx" } }
    Component { id: resultSheetComponent; ResultReportPeoples {} }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }

    TestCase {
        id: tc
        name: "PeopleReports"
        when: windowShown

        function init() {
            resize(1280, 800)
            Theme.dark = false
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // Before the statistics only the placeholder; then the cards, two charts a row above 1050.
        function test_reportsLayout() {
            const page = createTemporaryObject(reportComponent, suite)
            verify(!Probe.shown(Probe.find(page, "exportButton")))
            tryVerify(() => Probe.shown(Probe.find(page, "exportButton")), 10000)
            verify(!Probe.shown(Probe.find(page, "reportLoading")))
            const gender = Probe.find(page, "genderCard")
            const marital = Probe.find(page, "maritalCard")
            tryVerify(() => gender.width > 0)
            compare(gender.y, marital.y)
            verify(marital.x > gender.x)
            compare(Probe.findAll(page, "recentRow").length, 3)
            resize(900, 800)
            tryVerify(() => marital.y > gender.y)
            compare(marital.x, gender.x)
        }

        // A recent person is reached by Tab and opened by Enter, as a click opens it.
        function test_recentPersonByKeys() {
            const page = createTemporaryObject(reportComponent, suite)
            tryVerify(() => Probe.findAll(page, "recentRow").length > 0, 10000)
            const row = Probe.findAll(page, "recentRow")[0]
            let reached = false
            for (let i = 0; i < 80 && !reached; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = suite.Window.activeFocusItem
                reached = focused !== null && row.contains(row.mapFromItem(focused, 1, 1))
            }
            verify(reached, "Tab reaches the recent person")
            testSetup.clearRequests()
            keyClick(Qt.Key_Return)
            tryVerify(() => testSetup.requests("/find").length === 1, 5000, "the person is looked up")
        }

        // The export, its filters and its result open as sheets of the page, each drawn at a size.
        function test_exportOpensAsSheets() {
            const page = createTemporaryObject(reportComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "exportButton")), 10000)
            const shownSheet = (name) => { const s = Probe.find(host, name); return s !== null && s.height > 200 && Probe.shown(s) }
            page.openExport()
            tryVerify(() => shownSheet("exportReportListPage"))
            tryVerify(() => Probe.shown(Probe.find(host, "downloadButton")))
            Probe.find(host, "exportReportListPage").openFilters()
            tryVerify(() => shownSheet("filtersPeopleScreen"))
            VModal.closeTop(undefined)
            VModal.closeTop(undefined)
            tryVerify(() => Probe.find(host, "exportReportListPage") === null)
            VModal.openBottomSheet(resultSheetComponent, { link: "https://files.velmar.app/x.xlsx" })
            tryVerify(() => shownSheet("resultReportPeoples"))
            verify(Probe.shown(Probe.find(host, "downloadAgain")))
            VModal.closeTop(undefined)
        }

        // The filters chosen in their sheet come back to the export: the card counts them and
        // the spreadsheet request carries them.
        function test_exportFiltersReachTheRequest() {
            const page = createTemporaryObject(reportComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "exportButton")), 10000)
            page.openExport()
            tryVerify(() => Probe.shown(Probe.find(host, "downloadButton")))
            const card = Probe.find(host, "exportFilters")
            compare(card.title, "Filtros (0) ")
            Steps.tap(tc, host, card)
            tryVerify(() => Probe.shown(Probe.find(host, "filtersPeopleScreen")))
            Steps.tap(tc, host, "option selectedGenders female")
            Steps.tap(tc, host, "applyFiltersButton")
            tryVerify(() => Probe.find(host, "filtersPeopleScreen") === null)
            tryCompare(card, "title", "Filtros (1) ")
            Steps.clearSent()
            Steps.tap(tc, host, "downloadButton")
            compare(Steps.lastSent(tc, "peoples/v1/reports").body.genders, ["female"])
            tryVerify(() => Probe.shown(Probe.find(host, "resultReportPeoples")), 5000)
            VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 0 && Probe.find(host, "resultReportPeoples") === null)
        }

        function test_exportSheetCounts() {
            const sheet = createTemporaryObject(exportComponent, suite)
            tryVerify(() => Probe.findAll(sheet, "exportSection").length === 3)
            verify(Probe.shown(Probe.find(sheet, "downloadButton")))
            verify(Probe.find(sheet, "field_name") !== null)
        }

        // By keys alone: Tab reaches a section, Space opens it, and the field's box that Tab then
        // reaches wears the focus ring (its own halo is lost on the sheet); Space ticks it. The
        // keys stay where they were through both.
        function test_fieldsByKeys() {
            const sheet = createTemporaryObject(exportComponent, suite)
            const shown = (o) => o !== null && Probe.shown(o)
            tryVerify(() => Probe.findAll(sheet, "exportSection").length === 3)
            const header = Probe.find(Probe.findAll(sheet, "exportSection")[0], "sectionHeader")
            verify(!shown(Probe.find(sheet, "field_name")), "the section starts closed")
            Keys.tabTo(tc, sheet, header)
            keyClick(Qt.Key_Space)
            tryVerify(() => shown(Probe.find(sheet, "field_name")), 5000)
            verify(header.activeFocus, "the opened section keeps the keys")
            const field = Probe.find(sheet, "field_name")
            verify(!shown(Probe.find(field, "focusRing")), "no mark before the keyboard")
            Keys.tabTo(tc, sheet, field)
            tryVerify(() => shown(Probe.find(field, "focusRing")), 2000, "the field shows the focus mark")
            const before = field.checked
            keyClick(Qt.Key_Space)
            tryCompare(Probe.find(sheet, "field_name"), "checked", !before)
            verify(field.activeFocus, "the ticked field keeps the keys")
        }

        function test_settingsCards() {
            const page = createTemporaryObject(settingsComponent, suite)
            tryVerify(() => Probe.shown(Probe.find(page, "approvalCard")))
            verify(Probe.shown(Probe.find(page, "importCard")))
            verify(Probe.find(page, "policy_member") !== null)
        }

        // A refused change: the error dialog, then the member row shows "Manual" again and the
        // page is still there.
        function test_refusedPolicyShowsTheStoredValue() {
            testSetup.failRequests("PUT", "church/v1/update", "Sem permissão.")
            const page = createTemporaryObject(settingsComponent, suite)
            const member = Probe.find(page, "policy_member")
            tryVerify(() => Probe.shown(member))
            compare(member.selectedIndex, 1)
            tryVerify(() => Probe.laidOut(member))
            mouseClick(Probe.find(member, "segment0"))
            tryVerify(() => host.modals.length === 1, 5000)
            compare(host.modals[0].description, "Sem permissão.")
            compare(member.selectedIndex, 1)
            VModal.closeTop(undefined)
            tryVerify(() => host.modals.length === 0)
            verify(Probe.shown(member))
            compare(member.selectedIndex, 1)
            testSetup.serveSampleData()
        }

        // Pictures for looking at the pages (only with VELMAR_SHOT_DIR).
        function test_pictures_data() {
            const pages = [{ name: "report", c: reportComponent }, { name: "settings", c: settingsComponent },
                           { name: "export", c: exportComponent }, { name: "result", c: resultComponent }]
            const out = []
            for (const p of pages)
                for (const v of [{ t: "wide-light", w: 1280, dark: false }, { t: "narrow-dark", w: 480, dark: true },
                                 { t: "wide-dark", w: 1280, dark: true }, { t: "narrow-light", w: 480, dark: false }])
                    out.push({ tag: p.name + "-" + v.t, c: p.c, w: v.w, dark: v.dark })
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 800)
            Theme.dark = data.dark
            const page = createTemporaryObject(data.c, suite)
            wait(2500)
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/people-reports-" + data.tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
    }
}
