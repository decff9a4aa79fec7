import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Church.Profile
import Velmar.Test
import "../../../../ui/steps"
import "../../../steps/KeySteps.js" as Keys

// The church profile frame over the sample church: three sections, the details open first,
// each section built when chosen and kept.
Item {
    id: suite
    width: 1280
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: frameComponent; EditChurchPage { anchors.fill: parent } }
    Component { id: detailsComponent; EditChurchDetailsPage { anchors.fill: parent } }
    Component { id: extrasComponent; EditComplementarDataPage { anchors.fill: parent } }
    Component { id: addressComponent; EditAddressPage { anchors.fill: parent } }
    UserSteps { id: steps; test: profileCase }

    TestCase {
        id: profileCase
        name: "EditChurchPage"
        when: windowShown

        function init() {
            KitState.windowWidth = 1280
            KitState.windowHeight = 800
            failOnWarning(/^(?!GET \/.* failed|.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // Each section saves what was typed: the details and the complementary data with the
        // toast, the address by closing with the stored address.
        function test_sectionSaves_data() {
            return [{ tag: "details", component: detailsComponent, field: "nameField", keys: "Igreja Esperanca",
                      save: "saveDetails", toast: "Atualizado com sucesso." },
                    { tag: "complementary", component: extrasComponent, save: "saveComplementar", toast: "Atualizado com sucesso." },
                    // The sample church has no complement nor reference point: "Não tem" for both.
                    { tag: "address", component: addressComponent, field: o => o.field === "number", keys: "200",
                      clicks: ["noComplement", "noReferencePoint"], save: "saveAddress", closes: true },
                    // Enter in a one-line field saves as the button does.
                    { tag: "details by Enter", component: detailsComponent, field: "usernameField", keys: "_sede",
                      save: "saveDetails", enter: true, toast: "Atualizado com sucesso." },
                    { tag: "address by Enter", component: addressComponent, field: o => o.field === "number", keys: "200",
                      clicks: ["noComplement", "noReferencePoint"], save: "saveAddress", enter: true, closes: true }]
        }
        function test_sectionSaves(data) {
            const shown = steps.openAsRoute("/igreja/ibe-001/profile/edit", "/igreja/ibe-001/profile/address", data.component, suite, {})
            const save = Probe.find(shown.page, data.save)
            tryVerify(() => Probe.shown(save) && save.enabled, 5000)
            if (data.field) steps.typeInto(Probe.find(shown.page, data.field), data.keys)
            for (const name of data.clicks || []) steps.click(Probe.find(shown.page, name))
            if (data.enter) {
                Probe.find(shown.page, data.field).input.forceActiveFocus()
                keyClick(Qt.Key_Return)
            } else {
                steps.click(save)
            }
            if (data.closes) {
                tryVerify(() => shown.closed.done, 5000)
                verify(shown.closed.result !== undefined && shown.closed.result !== null)
            } else {
                tryVerify(() => UiFeedback.toasts.some(t => t.text === data.toast), 5000)
            }
        }

        // Tab reaches the colour swatches and Enter chooses one, as a click does.
        function test_colourSwatchAnswersTheKeys() {
            const page = createTemporaryObject(extrasComponent, suite)
            const swatch = () => Probe.findAll(page, i => i.objectName.startsWith("colour-") && Probe.shown(i))
            tryVerify(() => swatch().length > 2, 3000)
            const target = swatch().find(s => !s.entry.selected)
            const index = target.index
            const inside = (i) => { for (let p = i; p; p = p.parent) if (p === target) return true; return false }
            for (let n = 0; n < 40 && !inside(suite.Window.activeFocusItem); ++n) keyClick(Qt.Key_Tab)
            verify(inside(suite.Window.activeFocusItem), "Tab reaches the swatch")
            keyClick(Qt.Key_Return)
            tryVerify(() => page.controller.colours[index].selected, 3000)
        }

        // Space on a characteristic or a colour chooses it and the keys stay on it, so the next
        // Tab goes on to its neighbour instead of back to the page's top.
        function test_keysChooseAndGoOn_data() {
            return [{ tag: "characteristic", item: "feature-0", next: "feature-1", chosen: i => i.primary },
                    { tag: "colour", item: "colour-0", next: "colour-1",
                      chosen: i => Probe.shown(Probe.find(i, x => x.name === "EvaIcons.checkmark")) }]
        }
        function test_keysChooseAndGoOn(data) {
            const page = createTemporaryObject(extrasComponent, suite)
            const item = () => Probe.find(page, data.item)
            tryVerify(() => item() !== null && Probe.shown(item()), 3000)
            verify(!data.chosen(item()), data.item + " starts unchosen")
            Keys.tabTo(profileCase, Probe.find(page, "videoField"), item())
            keyClick(Qt.Key_Space)
            tryVerify(() => data.chosen(item()), 3000, "Space chooses " + data.item)
            verify(Keys.holds(item()), data.item + " keeps the keys, not " + suite.Window.activeFocusItem)
            keyClick(Qt.Key_Tab)
            verify(Keys.holds(Probe.find(page, data.next)), "Tab goes on to " + data.next + ", not " + suite.Window.activeFocusItem)
        }

        // Space on a tag removes it and the keys stay with the tags: on the tag now in its place,
        // else the last one, and on the tag field once none is left, so the next Tab goes on to
        // "+" instead of back to the page's top.
        function test_keysRemoveTagsOneAfterAnother() {
            const page = createTemporaryObject(extrasComponent, suite)
            const ctl = page.controller
            ctl.editTag("jovens")
            ctl.addTag()
            compare(ctl.tags, ["família", "missões", "jovens"])
            const tag = (i) => Probe.find(page, "tag-" + i)
            tryVerify(() => tag(2) !== null, 3000)
            Keys.tabTo(profileCase, Probe.find(page, "tagField"), tag(1))
            for (const step of [{ left: ["família", "jovens"], at: 1 }, { left: ["família"], at: 0 }, { left: [] }]) {
                keyClick(Qt.Key_Space)
                tryCompare(ctl, "tags", step.left)
                const holder = step.left.length > 0 ? () => tag(step.at) : () => Probe.find(page, "tagField")
                tryVerify(() => holder() !== null && Keys.holds(holder()), 2000,
                          "the keys on " + (holder() && holder().objectName) + ", not " + suite.Window.activeFocusItem)
                if (step.left.length > 0) verify(holder().visualFocus, "the tag holding the keys wears the focus mark")
            }
            keyClick(Qt.Key_Tab)
            verify(Keys.holds(Probe.find(page, "addTag")), "Tab goes on to \"+\", not " + suite.Window.activeFocusItem)
        }

        function test_detailsFirstThenComplementary() {
            const frame = createTemporaryObject(frameComponent, suite)
            const details = Probe.find(frame, "editChurchDetailsPage")
            verify(details !== null)
            compare(details.controller.name, "Igreja Batista Esperança")
            compare(details.controller.phone, "+551932345678")
            verify(Probe.shown(Probe.find(frame, "saveDetails")))
            verify(Probe.find(frame, "editComplementarDataPage") === null, "built only when chosen")

            frame.controller.selectedIndex = 1
            tryVerify(() => Probe.find(frame, "editComplementarDataPage") !== null)
            const extras = Probe.find(frame, "editComplementarDataPage")
            tryVerify(() => Probe.shown(extras))
            compare(extras.controller.category, "baptist")
            compare(extras.controller.features, ["parking"])  // the sample's other two are no member

            frame.controller.selectedIndex = 0
            compare(Probe.find(frame, "editChurchDetailsPage"), details, "the details page is kept")
        }
    }
}
