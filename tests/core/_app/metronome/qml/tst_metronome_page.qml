import QtQuick
import QtTest
import Velmar.App.Metronome
import Velmar.Test

// The metronome's choices read in full on a narrow window.
Item {
    id: suite
    width: 420
    height: 900

    Component { id: metronomePage; VPluginMetronomePage { anchors.fill: parent; query: ({}) } }

    TestCase {
        name: "MetronomePage"
        when: windowShown

        // Every label of the three drop-downs ("4 subdivisões" the longest) fits in its box.
        function test_dropDownsShowTheirWholeLabel() {
            const page = createTemporaryObject(metronomePage, suite)
            const toggle = Probe.find(page, "advancedToggle")
            tryVerify(() => Probe.shown(toggle))
            mouseClick(toggle)
            for (const name of ["subdivision", "repetitions", "timeSignature"]) {
                const combo = Probe.find(page, name)
                tryVerify(() => Probe.shown(combo), 2000, name)
                for (let i = 0; i < combo.count; ++i) {
                    combo.currentIndex = i
                    const text = combo.contentItem
                    verify(text.contentWidth <= text.width,
                           name + ": \"" + combo.displayText + "\" needs " + text.contentWidth + " but has " + text.width)
                }
            }
        }
    }
}
