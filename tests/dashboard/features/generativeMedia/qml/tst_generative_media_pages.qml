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

    TestCase {
        name: "GenerativeMediaHome"
        when: windowShown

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
