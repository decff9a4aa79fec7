import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.PastoralCare
import Velmar.Dashboard.Routers
import Velmar.Test
import "../../steps/UserSteps.js" as Steps
import "../../steps/KeySteps.js" as Keys

// The care list's filters sheet: a reason ticked and "Aplicar" restart the list with it.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: listPage; PastoralCareListDashboardPage { anchors.fill: parent } }
    Component { id: newPage; PastoralCareDetailsPage { anchors.fill: parent; record: undefined } }
    Component { id: reportsPage; ReportsPastoralCarePage { anchors.fill: parent } }
    Component { id: spyComponent; SignalSpy { signalName: "clicked" } }

    TestCase {
        id: tc
        name: "PastoralCarePaths"
        when: windowShown

        function init() {
            suite.width = 1280
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            testSetup.serveSampleData()
            Steps.clearSent()
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }
        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        function test_filterReachesTheList() {
            const page = createTemporaryObject(listPage, suite)
            Steps.lastSent(tc, "pastoral_care/v1/dashboard")
            Steps.tap(tc, page, "filtersButton")
            let reason = null
            tryVerify(() => (reason = Probe.find(host, o => o.objectName.startsWith("reason_") && Probe.shown(o))) !== null, 5000)
            const key = reason.objectName.slice("reason_".length)
            mouseClick(reason)
            Steps.clearSent()
            Steps.tap(tc, host, "applyFilters")
            tryCompare(host.modals, "length", 0)
            const request = Steps.lastSent(tc, "pastoral_care/v1/dashboard")
            compare(request.body.reason, [key])
            compare(request.body.skip, 0)
            verify(Probe.shown(Probe.find(page, "activeFilters")), "the applied filter shows above the list")
        }

        // The bar's pin and filters buttons and the active filters' "Limpar", reached by the
        // keyboard, wear the focus mark, and Space does what a click does.
        function test_barButtonsTakeTheKeys_data() {
            return [{ tag: "pin", name: "favoritePin" },
                    { tag: "filters", name: "filtersButton", done: () => host.modals.length === 1 },
                    { tag: "clear filters", name: "clearFilters", filtered: true,
                      done: page => !Probe.shown(Probe.find(page, "activeFilters")) }]
        }
        function test_barButtonsTakeTheKeys(data) {
            const page = createTemporaryObject(listPage, suite)
            Steps.lastSent(tc, "pastoral_care/v1/dashboard")
            if (data.filtered) {
                Steps.tap(tc, page, "filtersButton")
                let reason = null
                tryVerify(() => (reason = Probe.find(host, o => o.objectName.startsWith("reason_") && Probe.shown(o))) !== null, 5000)
                mouseClick(reason)
                Steps.tap(tc, host, "applyFilters")
                tryCompare(host.modals, "length", 0)
            }
            let button = null
            tryVerify(() => (button = Probe.find(page, data.name)) !== null && Probe.shown(button), 5000)
            const pressed = createTemporaryObject(spyComponent, suite, { target: button })
            button.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(button, "focusRing")
            verify(ring !== null && ring.shown, "the button wears the focus mark")
            keyClick(Qt.Key_Space)
            compare(pressed.count, 1)
            if (data.done) tryVerify(() => data.done(page), 5000)
        }

        // A reason chosen with Space, on the list or in its filters sheet, keeps the keys, so Tab
        // goes on to the next reason.
        function test_reasonChosenFromTheKeys_data() {
            return [{ tag: "list", sheet: false, chip: (page, i) => () => Probe.find(page, "reasonChips").itemAtIndex(i) },
                    { tag: "filters", sheet: true,
                      chip: (page, i) => () => Probe.findAll(host, o => o.objectName.startsWith("reason_") && Probe.shown(o))[i] ?? null }]
        }
        function test_reasonChosenFromTheKeys(data) {
            const page = createTemporaryObject(listPage, suite)
            tryVerify(() => (Probe.find(page, "reasonChips")?.count ?? 0) > 2, 5000, "three reasons or more")
            if (data.sheet) Steps.tap(tc, page, "filtersButton")
            const next = data.chip(page, 2)
            tryVerify(() => next() !== null && Probe.shown(next()), 5000, "the chips")
            Keys.spaceChoosesAndGoesOn(tc, data.chip(page, 1), next)
        }

        // The person box and the calendar button are Tab stops; Enter opens what a tap opens.
        function test_pickersOpenFromTheKeyboard_data() {
            return [
                { tag: "served by", name: "servedByBox", opened: () => Router.current.path.endsWith("/manager/peoples/select") },
                { tag: "calendar", name: "datePickerButton",
                  opened: () => Probe.find(tc.Window.contentItem, o => o.objectName === "yearToggle" && Probe.shown(o)) !== null },
            ]
        }
        function test_pickersOpenFromTheKeyboard(data) {
            Router.go("/igreja/ibe-001/pastoral-care")
            tryVerify(() => Router.current.path === "/igreja/ibe-001/pastoral-care")
            const page = createTemporaryObject(newPage, suite)
            const target = Steps.item(tc, page, data.name)
            tryVerify(() => Probe.shown(target), 5000)
            const inside = () => target === suite.Window.activeFocusItem
                                 || Probe.find(target, x => x === suite.Window.activeFocusItem) !== null
            for (let i = 0; i < 20 && !inside(); ++i) keyClick(Qt.Key_Tab)
            verify(inside(), "Tab reaches " + data.name + ", not " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Return)
            tryVerify(data.opened, 5000, data.tag + " opens")
            keyClick(Qt.Key_Escape)
        }

        // The first row of cards stands the grid's 16 below the reason chips, not against them.
        function test_cardsClearTheReasonChips() {
            const page = createTemporaryObject(listPage, suite)
            let card = null
            tryVerify(() => (card = Probe.find(page, "moduleGridView")?.itemAtIndex(0) ?? null) !== null && Probe.shown(card), 5000)
            const chip = Probe.find(Probe.find(page, "reasonChips"), o => o.title === "Todos")
            const chipBottom = chip.mapToItem(page, 0, chip.height).y
            compare(card.mapToItem(page, 0, 0).y - chipBottom, 16, "gap under the chips")
        }

        // On a narrow window "Salvar" keeps the form's 24 from either side, as the other forms do.
        function test_saveKeepsItsMarginsNarrow() {
            suite.width = 420
            KitState.windowWidth = 420
            const page = createTemporaryObject(newPage, suite)
            const button = Steps.item(tc, page, "saveButton")
            tryVerify(() => Probe.shown(button), 5000)
            compare(button.mapToItem(page, button.leftInset, 0).x, 24, "left margin")
            compare(page.width - button.mapToItem(page, button.width - button.rightInset, 0).x, 24, "right margin")
        }

        // The chart sections line up with the metric cards above them, inside the page.
        function test_reportSectionsStayInsideThePage() {
            const page = createTemporaryObject(reportsPage, suite)
            const metrics = () => Probe.find(page, "careMetrics")
            const sections = () => Probe.find(page, o => o.objectName.startsWith("careSection_") && o.item && Probe.shown(o.item))
            tryVerify(() => metrics() !== null && Probe.shown(metrics()) && sections() !== null, 20000, "the report's sections")
            const left = metrics().mapToItem(page, 0, 0).x
            const right = metrics().mapToItem(page, metrics().width, 0).x
            const card = sections().item
            compare(card.mapToItem(page, 0, 0).x, left, sections().objectName + "'s left edge")
            compare(card.mapToItem(page, card.width, 0).x, right, sections().objectName + "'s right edge")
        }
    }
}
