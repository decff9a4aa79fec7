import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.GenerativeMedia
import Velmar.Test

// The generations list, as a person uses its cards' menus.
Item {
    id: suite
    width: 1400
    height: 900

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: homeComponent; GenerativeMediaHomePage { anchors.fill: parent } }
    Component { id: insertComponent; GenerativeMediaInsertPage { anchors.fill: parent } }

    TestCase {
        name: "GenerativeMediaHome"
        when: windowShown

        // The arrow keys move a slider from step to step, as a drag does: from the untouched 33
        // one press stands on 40 or 30, and the row above it reads that number.
        function test_keysMoveASliderByItsSteps_data() {
            return [{ tag: "right", key: Qt.Key_Right, value: 40 }, { tag: "left", key: Qt.Key_Left, value: 30 }]
        }
        function test_keysMoveASliderByItsSteps(data) {
            const page = createTemporaryObject(insertComponent, suite)
            const slider = Probe.find(page, "slider_creativeDetailing")
            tryVerify(() => Probe.shown(slider), 5000)
            compare(slider.value, 33)
            slider.forceActiveFocus()
            keyClick(data.key)
            tryCompare(slider, "value", data.value, 2000)
            verify(Probe.texts(slider.parent).indexOf(String(data.value)) >= 0, Probe.texts(slider.parent).join(" | "))
            keyClick(data.key)
            tryCompare(slider, "value", data.value + (data.value - 33 > 0 ? 10 : -10), 2000)
        }

        // Each entry of a card's menu shows its icon, and "Visualizar" tells the generation's details.
        function test_cardMenuShowsIconsAndViews() {
            const page = createTemporaryObject(homeComponent, suite)
            tryVerify(() => Probe.find(page, "generationMenu") !== null && Probe.shown(Probe.find(page, "generationMenu")), 10000)
            mouseClick(Probe.find(page, "generationMenu"))
            const entry = (label) => Probe.find(page, o => o.text === label && o.triggered !== undefined)
            const view = entry("Visualizar")
            tryVerify(() => Probe.shown(view), 5000)
            for (const [label, icon] of [["Visualizar", "eyeOutline"], ["Deletar", "trash2Outline"]]) {
                const glyph = Probe.find(entry(label), o => o.name === icon && o.resolved !== undefined)
                verify(glyph !== null && Probe.shown(glyph), label + " shows " + icon)
            }
            mouseClick(view)
            tryVerify(() => Probe.texts(host).some(t => t.startsWith("Prompt: ")), 5000, Probe.texts(host).join(" | "))
            verify(Probe.texts(host).indexOf("Detalhes da Geração") >= 0)
        }
    }
}
