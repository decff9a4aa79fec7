import QtQuick
import QtTest
import Velmar.App.Games.WhoAmI
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 700

    Component { id: quizPage; WhoAmIHomePage { anchors.fill: parent; params: ({}); record: undefined; query: ({}) } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "WhoAmI"
        when: windowShown

        // Every wheel shows its current letter in full, whatever its place in the row.
        function test_everyWheelShowsItsCurrentLetter() {
            const page = createTemporaryObject(quizPage, suite)
            const wheels = named(page, "wheels")
            tryVerify(() => wheels.children.length > 3, 5000)
            let checked = 0
            for (let i = 0; i < wheels.children.length; ++i) {
                const wheel = wheels.children[i]
                if (wheel.children.length === 0) continue  // the Repeater itself
                const tumbler = wheel.children[0]
                tryVerify(() => tumbler.currentItem !== null)
                compare(tumbler.currentItem.opacity, 1, "wheel " + i)
                ++checked
            }
            verify(checked >= 3)
        }
    }
}
