import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Canteen
import Velmar.Test
import "../../../ui/steps"

// The canteen list's pinned bar: expanded at the top, collapsed once scrolled, the title moving in.
Item {
    id: suite
    width: 420
    height: 360

    Component { id: listComponent; CanteenHomePage { anchors.fill: parent } }
    Component { id: formComponent; CanteenDetailsPage { anchors.fill: parent; record: undefined } }

    TestCase {
        id: canteenCase
        name: "CanteenBar"
        when: windowShown

        UserSteps { id: steps; test: canteenCase }

        function init() { Theme.dark = false; suite.width = 420; suite.height = 360 }

        function test_pictures_data() {
            return [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                    { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }]
        }
        function shoot(name, tag) {
            let done = false
            suite.grabToImage(result => { result.saveToFile(testSetup.shotDir + "/" + name + "-" + tag + ".png"); done = true })
            tryVerify(() => done, 5000)
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            suite.width = data.w
            suite.height = 900
            KitState.windowWidth = data.w
            Theme.dark = data.dark
            const list = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.texts(list).indexOf("Cantina da Família") >= 0, 10000)
            wait(800)
            shoot("canteen-grid", data.tag)
            mouseClick(Probe.find(list, "tableToggle"))
            wait(500)
            shoot("canteen-table", data.tag)
            list.destroy()
            const form = createTemporaryObject(formComponent, suite)
            mouseClick(Probe.find(form, "preOrderChoice"))
            wait(400)
            shoot("canteen-form-preorder", data.tag)
        }

        // Every choice of the scheduling rows reads whole in a narrow window, in both order modes.
        function test_schedulingChoicesReadWholeWhenNarrow_data() {
            return [{ tag: "asap", choice: "asapChoice" }, { tag: "pre-order", choice: "preOrderChoice" }]
        }
        function test_schedulingChoicesReadWholeWhenNarrow(data) {
            suite.height = 2400
            const form = createTemporaryObject(formComponent, suite)
            mouseClick(Probe.find(form, data.choice))
            wait(200)
            const cut = Probe.findAll(form, o => o.truncated !== undefined && o.text !== undefined && Probe.shown(o)
                                                && (o.truncated || o.contentWidth > o.width + 0.5))
                             .map(o => o.text)
            compare(cut, [])
        }

        // Enter in the title saves the canteen, as "Salvar" does.
        function test_enterInTheTitleSaves() {
            const form = createTemporaryObject(formComponent, suite)
            steps.typeInto(Probe.find(form, "descriptionField"), "Lanches")
            steps.typeInto(Probe.find(form, "titleField"), "Cantina Nova")
            testSetup.clearRequests()
            keyClick(Qt.Key_Return)
            tryVerify(() => testSetup.requests("canteen/v1/insert").length === 1, 5000)
            compare(testSetup.requests("canteen/v1/insert")[0].body.title, "Cantina Nova")
        }

        function test_barCollapsesAsTheListScrolls() {
            const page = createTemporaryObject(listComponent, suite)
            tryVerify(() => Probe.texts(page).indexOf("Cantina da Família") >= 0, 10000)
            const bar = Probe.find(page, "collapsingBar")
            const title = Probe.find(page, "collapsingTitle")
            compare(bar.height, 120)
            compare(title.x, 42)
            const scroll = Probe.find(page, "moduleListScroll")
            tryVerify(() => scroll.contentHeight > scroll.height + 64)
            scroll.contentY = scroll.contentY + 200
            tryCompare(bar, "height", 56)
            compare(title.x, 90)
            verify(Probe.texts(page).indexOf("Aceitando Pedidos") >= 0)
            verify(Probe.texts(page).indexOf("Não Aceitando Pedidos") >= 0)
        }
    }
}
