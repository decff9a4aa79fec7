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
            verify(contrast(Qt.color("orange"), ask.contentItem.color) >= 4.5, "its text reads on orange: " + ask.contentItem.color)
        }
    }
}
