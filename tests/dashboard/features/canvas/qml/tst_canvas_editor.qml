import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Canvas
import Velmar.Test

Item {
    id: suite
    width: 1440
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: pageComponent; CanvasEditorPage { anchors.fill: parent } }

    function resize(w, h) {
        suite.width = w
        suite.height = h
        KitState.windowWidth = w
        KitState.windowHeight = h
    }
    function controllerOf(page) { return page.controller }

    TestCase {
        name: "CanvasEditorPage"
        when: windowShown

        function init() {
            resize(1440, 900)
            Theme.dark = false
            failOnWarning(/^(?!.*Não foi possível carregar a imagem|.*Host .* not found|QNetworkReplyImplPrivate::error).*/)
        }

        // The sheet adds a layer on top and selects it; the panel and the order buttons follow.
        function test_addFromTheSheetSelectsTheNewLayer() {
            const page = createTemporaryObject(pageComponent, suite)
            verify(Probe.shown(Probe.find(page, "noSelectionText")))
            verify(!Probe.shown(Probe.find(page, "moveUpButton")))
            mouseClick(Probe.find(page, "addLayerButton"))
            tryVerify(() => Probe.shown(Probe.find(host, "add_text")), 3000)
            mouseClick(Probe.find(host, "add_text"))
            tryVerify(() => Probe.shown(Probe.find(page, "canvasLayer_0")), 3000)
            verify(Probe.shown(Probe.find(page, "moveUpButton")))
            compare(Probe.find(page, "propertiesHeading").text, "Propriedades do Texto")
            tryVerify(() => Probe.find(page, "runText_0") !== null, 3000)
            verify(Probe.shown(Probe.find(page, "runText_0")))
            tryVerify(() => Probe.find(page, "layerRow_0") !== null, 3000)
            verify(Probe.shown(Probe.find(page, "layerRow_0")))
            verify(!Probe.shown(Probe.find(page, "noSelectionText")))
        }

        // A tap on the empty canvas clears the selection; one on the layer selects it again.
        function test_tapsOnTheCanvas() {
            const page = createTemporaryObject(pageComponent, suite)
            const ctrl = controllerOf(page)
            ctrl.addTextElement()
            const area = Probe.find(page, "canvasArea")
            mouseClick(area, area.width - 5, area.height - 5)
            tryCompare(ctrl, "selectedIndex", -1)
            mouseClick(area, 60, 60)
            tryCompare(ctrl, "selectedIndex", 0)
            // A drag from the empty canvas moves the selected layer.
            mousePress(area, area.width - 10, area.height - 10)
            mouseMove(area, area.width - 30, area.height - 20, -1, Qt.LeftButton)
            mouseMove(area, area.width - 50, area.height - 30, -1, Qt.LeftButton)
            mouseRelease(area, area.width - 50, area.height - 30)
            compare(ctrl.selectedIndex, 0)
            compare(ctrl.selectedLayer.x, 10)
            compare(ctrl.selectedLayer.y, 30)
        }

        // A row of the layer list is reached by Tab and selects its layer on Enter or Space.
        function test_layerRowsByKeys_data() {
            return [{ tag: "enter", key: Qt.Key_Return }, { tag: "space", key: Qt.Key_Space }]
        }
        function test_layerRowsByKeys(data) {
            const page = createTemporaryObject(pageComponent, suite)
            const ctrl = controllerOf(page)
            ctrl.addTextElement()
            ctrl.addTextElement()
            const other = ctrl.selectedIndex === 0 ? 1 : 0
            let row = null
            tryVerify(() => (row = Probe.find(page, "layerRow_" + other)) !== null, 3000)
            let reached = false
            for (let i = 0; i < 80 && !reached; ++i) {
                keyClick(Qt.Key_Tab)
                const focused = suite.Window.activeFocusItem
                reached = focused !== null && row.contains(row.mapFromItem(focused, 1, 1))
            }
            verify(reached, "Tab reaches the layer's row")
            keyClick(data.key)
            compare(ctrl.selectedIndex, other)
        }

        // A text run's style boxes show where the keys are and tick on Space, keeping them.
        function test_runStyleBoxByKeys() {
            const page = createTemporaryObject(pageComponent, suite)
            const ctrl = controllerOf(page)
            ctrl.addTextElement()
            let bold = null
            tryVerify(() => (bold = Probe.find(page, "run_bold_0")) !== null && Probe.shown(bold), 3000)
            Probe.find(page, "runText_0").forceActiveFocus(Qt.TabFocusReason)
            for (let i = 0; i < 10 && !bold.activeFocus; ++i) keyClick(Qt.Key_Tab)
            verify(bold.activeFocus, "Tab reaches Negrito")
            verify(Probe.find(bold.parent, i => i.objectName === "focusRing" && Probe.shown(i)) !== null,
                   "the box holding the keys wears the focus ring")
            keyClick(Qt.Key_Space)
            tryVerify(() => ctrl.selectedLayer.segments[0].bold === true, 3000)
            verify(Probe.find(page, "run_bold_0").activeFocus, "the keys stay on Negrito")
        }

        function test_canvasKeepsItsProportions() {
            const page = createTemporaryObject(pageComponent, suite)
            const area = Probe.find(page, "canvasArea")
            tryVerify(() => area.width > 0)
            fuzzyCompare(area.width / area.height, 800 / 600, 0.01)
            Probe.find(page, "canvasWidthField").text = "300"
            Probe.find(page, "canvasWidthField").changed("300")
            fuzzyCompare(area.width / area.height, 300 / 600, 0.01)
        }

        function test_pictures_data() {
            const out = []
            for (const look of [{ tag: "wide-light", w: 1440, dark: false }, { tag: "wide-dark", w: 1440, dark: true },
                                { tag: "narrow-light", w: 480, dark: false }, { tag: "narrow-dark", w: 480, dark: true }])
                out.push(look)
            return out
        }
        function test_pictures(data) {
            if (testSetup.shotDir === "") skip("VELMAR_SHOT_DIR not set")
            resize(data.w, 900)
            Theme.dark = data.dark
            const page = createTemporaryObject(pageComponent, suite)
            const ctrl = controllerOf(page)
            ctrl.addImageElement()
            ctrl.setOverlay(ctrl.overlayColors[3])
            ctrl.addTextElement()
            ctrl.addSegment()
            ctrl.updateSegment(1, { text: " com borda", bold: true, hasOutline: true, outlineColor: "#f44336", textColor: "#ffffff" })
            ctrl.setRotation(20)
            wait(400)
            grabImage(suite).save(testSetup.shotDir + "/canvas-" + data.tag + ".png")
        }
    }
}
