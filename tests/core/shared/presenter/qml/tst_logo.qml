import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.Theme

Item {
    id: suite
    width: 400
    height: 400

    VFeedbackHost { id: host; followsWindow: false }
    Component { id: devPage; Rectangle { implicitHeight: 100 } }
    Component { id: logoOf; LogoVelmarSvg { developerPage: devPage; holdMs: 150 } }
    Component { id: bigLogo; LogoVelmarSvg { size: 120 } }

    TestCase {
        name: "Logo"
        when: windowShown

        function sameColour(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.08 && Math.abs(actual.g - expected.g) < 0.08
                && Math.abs(actual.b - expected.b) < 0.08 && Math.abs(actual.a - expected.a) < 0.08
        }

        // The mark is the drawing's disc with its cross cut out, in the theme's colours: a
        // tint over the whole picture would fill the cross, a missing draw leaves the disc bare.
        function test_drawsItsMark_data() {
            // Points in the drawing's 48 × 48 box; the mark spans 24..96 of a 120 logo.
            return [
                { tag: "cross", x: 24, y: 21, colour: "primaryContainer" },
                { tag: "cross arm", x: 15, y: 21, colour: "primaryContainer" },
                { tag: "disc above the arm", x: 14, y: 14, colour: "onPrimaryContainer" },
                { tag: "disc below the cross", x: 24, y: 42, colour: "onPrimaryContainer" },
                { tag: "round the disc", x: 2, y: 2, colour: "primaryContainer" },
            ]
        }
        function test_drawsItsMark(data) {
            const logo = createTemporaryObject(bigLogo, suite)
            waitForRendering(logo)
            const image = grabImage(logo)
            const actual = image.pixel(24 + data.x * 1.5, 24 + data.y * 1.5)
            const expected = Theme[data.colour]
            verify(sameColour(actual, expected), `${actual} at ${data.tag}, expected ${expected}`)
        }

        // Stretched across a bar (an app bar's title slot sets the width), the mark keeps its
        // size at the bar's start instead of growing with the width.
        function test_stretchedKeepsItsSize() {
            const logo = createTemporaryObject(bigLogo, suite, { size: 30, width: 390 })
            const disc = findChild(logo, "logoDisc")
            compare(disc.width, 30)
            compare(disc.height, 30)
            compare(disc.x, 0)
        }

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
