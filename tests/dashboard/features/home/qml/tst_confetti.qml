import QtQuick
import QtTest
import Velmar.Dashboard.Home

// The welcome view's confetti stays on the home screen when churches are listed; hidden, it
// must not keep the window drawing frames.
Item {
    id: suite
    width: 300
    height: 300
    property int frames: 0

    Item {
        id: holder
        anchors.fill: parent
        visible: false
        Confetti { anchors.fill: parent }
    }
    Connections {
        target: suite.Window.window
        function onFrameSwapped() { suite.frames++ }
    }

    TestCase {
        name: "Confetti"
        when: windowShown

        function test_drawsOnlyWhileShown() {
            wait(200)
            suite.frames = 0
            wait(400)
            verify(suite.frames <= 1, "hidden confetti drew " + suite.frames + " frames")
            holder.visible = true
            tryVerify(() => suite.frames > 5, 2000)
            holder.visible = false
            wait(200)
            suite.frames = 0
            wait(400)
            verify(suite.frames <= 1, "confetti hidden again drew " + suite.frames + " frames")
        }
    }
}
