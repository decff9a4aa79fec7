import QtQuick
import QtTest
import Velmar.App.Metronome
import Velmar.Test

// The metronome's choices read in full on a narrow window, and every control takes the keys.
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

        function bpm(page) { return Number(Probe.find(page, "bpmValue").text) }

        // Each control, reached by the keyboard, wears the focus mark, and Space does what a
        // click does (an arrow key moves the slider). Tap BPM takes three taps in rhythm, 300 ms apart: up to 200 BPM.
        function test_controlsTakeTheKeys_data() {
            return [{ tag: "lock", name: "lockButton", done: page => !Probe.find(page, "plusBpm").enabled },
                    { tag: "minus", name: "minusBpm", done: page => bpm(page) === 119 },
                    { tag: "plus", name: "plusBpm", done: page => bpm(page) === 121 },
                    { tag: "tap bpm", name: "tapTempo", taps: 3, done: page => bpm(page) > 120 && bpm(page) <= 200 },
                    { tag: "time signature", name: "timeSignature", done: page => Probe.find(page, "timeSignature").popup.visible },
                    { tag: "advanced settings", name: "advancedToggle", done: page => Probe.shown(Probe.find(page, "subdivision")) },
                    { tag: "subdivision", name: "subdivision", advanced: true, done: page => Probe.find(page, "subdivision").popup.visible },
                    { tag: "repetitions", name: "repetitions", advanced: true, done: page => Probe.find(page, "repetitions").popup.visible },
                    { tag: "vibration", name: "haptic", advanced: true, done: (page, was) => Probe.find(page, "haptic").checked !== was },
                    { tag: "bpm slider", name: "bpmSlider", key: Qt.Key_Up, done: page => bpm(page) === 121 }]
        }
        function test_controlsTakeTheKeys(data) {
            const page = createTemporaryObject(metronomePage, suite)
            if (data.advanced) mouseClick(Probe.find(page, "advancedToggle"))
            let target = null
            tryVerify(() => (target = Probe.find(page, data.name)) !== null && Probe.shown(target), 2000, data.name)
            compare(bpm(page), 120)
            const was = target.checked
            verify(target.activeFocusOnTab, "Tab reaches it")
            target.forceActiveFocus(Qt.TabFocusReason)
            const ring = Probe.find(target, "focusRing")
            verify(ring !== null && Probe.shown(ring), "it wears the focus mark")
            for (let i = 0; i < (data.taps ?? 1); ++i) {
                if (i > 0) wait(300)
                keyClick(data.key ?? Qt.Key_Space)
            }
            tryVerify(() => data.done(page, was), 2000, "the key did what a click or a drag does")
        }
    }
}
