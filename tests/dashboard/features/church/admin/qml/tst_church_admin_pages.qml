import QtQuick
import QtTest
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Church.Admin
import Velmar.Test

// The removal page stands on the error colour from the top edge down, its bar included.
Item {
    id: suite
    width: 900
    height: 700

    Component { id: removeComponent; RemoveChurchPage { anchors.fill: parent } }

    TestCase {
        name: "RemoveChurch"
        when: windowShown

        function cleanup() { Theme.dark = false }

        function test_barStandsOnThePageColour_data() {
            return [{ tag: "light", dark: false }, { tag: "dark", dark: true }]
        }
        function test_barStandsOnThePageColour(data) {
            Theme.dark = data.dark
            const page = createTemporaryObject(removeComponent, suite)
            waitForRendering(page)
            const shot = grabImage(page)
            // Right of the title and left of the help button: only the bar's own background.
            const inBar = shot.pixel(page.width / 2, 20)
            const inBody = shot.pixel(8, page.height / 2)
            verify(Qt.colorEqual(inBody, Theme.errorContainer), "body " + inBody)
            verify(Qt.colorEqual(inBar, Theme.errorContainer), "bar " + inBar + " on " + Theme.errorContainer)
        }
    }
}
