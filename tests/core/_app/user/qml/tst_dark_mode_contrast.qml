import QtQuick
import QtTest
import Velmar.Theme
import Velmar.App.User
import Velmar.App.Settings
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 800

    Component { id: notice; EmailNotice { width: 500 } }
    Component { id: settings; VPluginSettingsPage { anchors.fill: parent } }

    function contrast(a, b) { return Contrast.ratio(a, b) }

    TestCase {
        name: "DarkModeContrast"
        when: windowShown

        function cleanup() { Theme.dark = false }

        function test_emailNoticeReads_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_emailNoticeReads(data) {
            Theme.dark = data.dark
            const box = createTemporaryObject(notice, suite)
            for (const name of ["emailNoticeTitle", "emailNoticeText"]) {
                const text = Probe.find(box, name)
                verify(text !== null, name)
                const ratio = contrast(text.color, box.color)
                verify(ratio >= 4.5, name + " reads at " + ratio.toFixed(2) + ":1")
            }
        }

        function test_fontSizeListReads_data() { return [{ tag: "light", dark: false }, { tag: "dark", dark: true }] }
        function test_fontSizeListReads(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(settings, suite)
            const box = Probe.find(page, "fontSizeBox")
            verify(box !== null)
            box.popup.open()
            tryVerify(() => box.popup.opened, 2000)
            const list = box.popup.contentItem
            tryVerify(() => list.itemAtIndex(0) !== null, 2000)
            const option = Probe.find(list.itemAtIndex(0), "fontSizeOption")
            verify(option !== null)
            const ratio = contrast(option.color, box.popup.background.color)
            verify(ratio >= 4.5, "the option reads at " + ratio.toFixed(2) + ":1")
            box.popup.close()
        }
    }
}
