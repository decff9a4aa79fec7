import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Church.Register
import Velmar.Test
import "../../../../ui/steps"

// The registration wizard from the document to the review, each page opened with the record
// the one before it pushed, as the route would open it.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: checkComponent; RegisterCheckCnpjDashboardPage { anchors.fill: parent } }
    Component { id: startComponent; RegisterOnboardingDashboardPage { anchors.fill: parent } }
    Component { id: basicComponent; RegisterBasicChurchDashboardPage { anchors.fill: parent } }
    Component { id: addressComponent; RegisterAddressChurchDashboardPage { anchors.fill: parent } }
    Component { id: existsComponent; ChurchExistsPage { anchors.fill: parent; record: "11222333000181" } }
    UserSteps { id: steps; test: wizardCase }

    TestCase {
        id: wizardCase
        name: "RegisterWizard"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            failOnWarning(/.*/)
            Router.go("/home")
        }

        // Moves on from the page: a click on its button, or Enter in `field` when given.
        function next(page, field, path) {
            if (field) {
                const f = Probe.find(page, field)
                tryVerify(() => Probe.shown(f), 3000, "the field")
                f.input.forceActiveFocus()
                f.input.cursorPosition = f.input.length
                keyClick(Qt.Key_Return)
            } else {
                const button = Probe.find(page, "stepButton")
                tryVerify(() => button.enabled, 5000, "button enabled")
                steps.click(button)
            }
            tryVerify(() => Router.current.path === path, 5000, String(Router.current.path) + " → " + path)
            tryVerify(() => UiFeedback.loadingCount === 0, 5000)
            return Router.current.record
        }

        // The address step, reached from the document as `data` says.
        function toAddress(data) {
            const check = createTemporaryObject(checkComponent, suite)
            steps.typeInto(Probe.find(check, "documentField"), "11222333000181")
            const document = next(check, data.document, "/auth/church/start")

            const start = createTemporaryObject(startComponent, suite, { record: document })
            const params = next(start, undefined, "/auth/church/basic")

            const basic = createTemporaryObject(basicComponent, suite, { record: params })
            tryVerify(() => Probe.find(basic, "phoneNumber").text !== "", 3000, "phone prefilled")
            const withContacts = next(basic, data.basic, "/auth/church/address")

            const address = createTemporaryObject(addressComponent, suite, { record: withContacts })
            tryVerify(() => UiFeedback.loadingCount === 0 && Probe.find(address, o => o.labelText === "Número" && Probe.shown(o)) !== null,
                      5000, "the address looked up")
            return address
        }

        function test_goesThrough_data() {
            return [{ tag: "by clicks" },
                    { tag: "by Enter", document: "documentField", basic: "phoneNumber", address: o => o.labelText === "Ponto de Referência" }]
        }
        function test_goesThrough(data) {
            const address = toAddress(data)
            const fields = Probe.findAll(address, o => o.labelText !== undefined && o.input !== undefined && Probe.shown(o))
            steps.typeInto(fields.find(o => o.labelText === "Número"), "12")
            steps.typeInto(fields.find(o => o.labelText === "Ponto de Referência"), "Perto da praca")
            next(address, data.address, "/auth/church/review")
        }

        // The road summary is reached with Tab, and Enter opens the road for typing.
        function test_roadSummaryByKeys() {
            const address = toAddress({})
            const summary = Probe.find(address, "roadSummary")
            verify(Probe.shown(summary))
            const inside = (i) => { for (let p = i; p; p = p.parent) if (p === summary) return true; return false }
            for (let n = 0; n < 20 && !inside(suite.Window.activeFocusItem); ++n) keyClick(Qt.Key_Tab)
            verify(inside(suite.Window.activeFocusItem), "Tab reaches the summary")
            keyClick(Qt.Key_Return)
            const road = Probe.find(address, o => o.labelText === "Rua (logradouro)")
            tryVerify(() => Probe.shown(road) && road.input.activeFocus, 2000, "the road field takes the keys")
        }

        // "Cancelar" of the existing church is drawn in the error colours, light and dark.
        function test_cancelInErrorColours_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_cancelInErrorColours(data) {
            Theme.dark = data.dark
            const cancel = Probe.find(createTemporaryObject(existsComponent, suite), "cancelButton")
            tryVerify(() => Probe.shown(cancel), 3000)
            verify(Qt.colorEqual(Probe.find(cancel, "chipFill").color, Theme.errorContainer))
            verify(Qt.colorEqual(cancel.ink, Theme.onErrorContainer))
            Theme.dark = false
        }
    }
}
