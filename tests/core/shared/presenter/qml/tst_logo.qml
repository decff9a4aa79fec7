import QtQuick
import QtTest
import Velmar.Presenter

Item {
    id: suite
    width: 400
    height: 400

    VFeedbackHost { id: host; followsWindow: false }
    Component { id: devPage; Rectangle { implicitHeight: 100 } }
    Component { id: logoOf; LogoVelmarSvg { developerPage: devPage; holdMs: 150 } }

    TestCase {
        name: "Logo"
        when: windowShown

        function test_releaseCancels() {
            const logo = createTemporaryObject(logoOf, suite)
            mousePress(logo)
            verify(logo.held)
            verify(logo.holdRunning)
            mouseRelease(logo)
            verify(!logo.held)
            verify(!logo.holdRunning)
        }

        // A logo that leaves the screen while held never opens the page.
        function test_disposalCancels() {
            const logo = createTemporaryObject(logoOf, suite)
            mousePress(logo)
            verify(logo.holdRunning)
            logo.destroy()
            wait(400)
            mouseRelease(suite)
            compare(host.modals.length, 0)
        }

        function test_holdOpensDeveloperPage() {
            const logo = createTemporaryObject(logoOf, suite)
            mousePress(logo)
            tryVerify(() => host.modals.length === 1, 1000)
            mouseRelease(logo)
            host.closeTop(undefined)
            tryVerify(() => host.modals.length === 0)
        }
    }
}
