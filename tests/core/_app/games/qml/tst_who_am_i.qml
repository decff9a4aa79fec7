import QtQuick
import QtTest
import Velmar.App.Games.WhoAmI
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 700

    Component { id: quizPage; WhoAmIHomePage { anchors.fill: parent } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "WhoAmI"
        when: windowShown

        // Every wheel shows its current letter in full, whatever its place in the row.
        function test_everyWheelShowsItsCurrentLetter() {
            const page = createTemporaryObject(quizPage, suite)
            const wheels = named(page, "wheels")
            // The fault showed from the third wheel on: move on until a name of four letters or more.
            tryVerify(() => wheels.children.length > 1, 5000)
            for (let tries = 0; wheels.children.length < 5 && tries < 50; ++tries) {
                mouseClick(named(page, "check"))
                tryVerify(() => Probe.shown(named(page, "nextQuestion")))
                mouseClick(named(page, "nextQuestion"))
                wait(0)
            }
            verify(wheels.children.length >= 5)  // four wheels and the Repeater
            let checked = 0
            for (let i = 0; i < wheels.children.length; ++i) {
                const wheel = wheels.children[i]
                if (wheel.children.length === 0) continue  // the Repeater itself
                const tumbler = wheel.children[0]
                tryVerify(() => tumbler.currentItem !== null && Math.abs(tumbler.currentItem.opacity - 1) < 0.01,
                          5000, "wheel " + i)
                ++checked
            }
            verify(checked >= 4)
        }
    }
}
