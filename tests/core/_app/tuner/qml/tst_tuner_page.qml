import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.Tuner
import Velmar.Test

// The tuner keeps its own dark colours in the light theme too.
Item {
    id: suite
    width: 900
    height: 1000

    Component { id: tunerPage; VPluginTunerPage { anchors.fill: parent } }
    Component { id: spyComponent; SignalSpy {} }

    function contrast(a, b) { return Contrast.ratio(a, b) }

    TestCase {
        name: "TunerPage"
        when: windowShown

        function cleanup() { KitState.canGoBack = false }

        // The instrument's name stands white on the page's dark panel, the back arrow is white on
        // the dark bar, and the permission button is orange with a text that reads on it.
        function test_controlsTakeThePagesColours() {
            KitState.canGoBack = true
            const page = createTemporaryObject(tunerPage, suite)
            const back = Probe.find(page, "backButton")
            tryVerify(() => Probe.shown(back))
            verify(Qt.colorEqual(back.contentItem.color, "white"), "the back arrow is white: " + back.contentItem.color)
            const menu = Probe.find(page, "instrument")
            tryVerify(() => Probe.shown(menu) && menu.displayText === "Violão", 3000)
            const box = menu.background.color
            verify(contrast(box, Qt.color("white")) >= 4.5, "the menu's box is dark enough for white text: " + box)
            verify(Qt.colorEqual(menu.contentItem.color, "white"), "the name is white: " + menu.contentItem.color)

            const ask = Probe.find(page, "askPermission")
            verify(Probe.shown(ask))
            verify(Qt.colorEqual(ask.background.color, "orange"), "the button is orange: " + ask.background.color)
            const caption = Probe.find(ask, i => i !== ask && i.text === "Solicitar Permissão")
            verify(contrast(Qt.color("orange"), caption.color) >= 4.5, "its text reads on orange: " + caption.color)
        }

        // Tab reaches the permission button, which shows that it holds the keys, and Enter or
        // Space asks again as a click does.
        function test_permissionButtonTakesTheKeys_data() {
            return [{ tag: "return", key: Qt.Key_Return }, { tag: "space", key: Qt.Key_Space }]
        }
        function test_permissionButtonTakesTheKeys(data) {
            const page = createTemporaryObject(tunerPage, suite)
            const ask = Probe.find(page, "askPermission")
            tryVerify(() => Probe.shown(ask))
            const pressed = createTemporaryObject(spyComponent, suite, { target: ask, signalName: "clicked" })
            ask.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(ask, "focusRing")
            verify(ring !== null && ring.shown, "the button wears the focus mark")
            keyClick(data.key)
            compare(pressed.count, 1)
        }
    }
}
