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

        function cleanup() { suite.width = 600 }

        // A desktop user turns the wheels by the mouse: a notch of the wheel moves one letter,
        // a click on the letter below or above brings that one to the middle.
        function test_wheelTurnsByTheMouse_data() {
            return [{ tag: "wheel down", step: 1, act: t => mouseWheel(t, t.width / 2, t.height / 2, 0, -120) },
                    { tag: "wheel up", step: -1, act: t => mouseWheel(t, t.width / 2, t.height / 2, 0, 120) },
                    { tag: "click below", step: 1, act: t => mouseClick(t, t.width / 2, t.height * 5 / 6) },
                    { tag: "click above", step: -1, act: t => mouseClick(t, t.width / 2, t.height / 6) }]
        }
        function test_wheelTurnsByTheMouse(data) {
            const page = createTemporaryObject(quizPage, suite)
            const wheels = () => Probe.findAll(page, i => i.visibleItemCount !== undefined && i.currentIndex !== undefined)
            tryVerify(() => wheels().length > 1, 5000)
            const wheel = wheels()[1]
            waitForRendering(wheel)
            compare(wheel.currentIndex, 0)
            data.act(wheel)
            const expected = (data.step + wheel.count) % wheel.count
            tryCompare(wheel, "currentIndex", expected, 2000)
            compare(wheels()[0].currentIndex, 0, "the other wheels stay")
        }

        // Without a mouse: Tab goes from wheel to wheel, the wheel that holds the keys is marked
        // in full (the row's clip leaves its ring whole) and the arrow keys turn that one alone.
        function test_keysTurnTheMarkedWheel() {
            const page = createTemporaryObject(quizPage, suite)
            const wheels = () => Probe.findAll(page, i => i.visibleItemCount !== undefined && i.currentIndex !== undefined)
            tryVerify(() => wheels().length > 1, 5000)
            waitForRendering(page)
            const ring = w => Probe.find(w.parent, i => i.objectName === "focusRing")
            page.forceActiveFocus()
            for (let i = 0; i < 10 && !wheels()[1].activeFocus; ++i) keyClick(Qt.Key_Tab)
            const wheel = wheels()[1]
            verify(wheel.activeFocus, "Tab reaches the second wheel")
            verify(ring(wheel) && Probe.shown(ring(wheel)), "the wheel holding the keys is marked")
            verify(!Probe.shown(ring(wheels()[0])), "the other wheels are not")
            const mark = ring(wheel)
            const view = named(page, "wheels").parent.parent  // the row's clipping view
            const top = mark.mapToItem(view, 0, 0).y
            verify(top >= 0 && top + mark.height <= view.height, "the ring stands inside the clip: " + top + ", " + mark.height + " in " + view.height)
            keyClick(Qt.Key_Down)
            tryCompare(wheel, "currentIndex", 1, 2000)
            compare(wheels()[0].currentIndex, 0, "the other wheels stay")
        }

        // "Verificar" stands in the middle under the wheels, as the buttons after the check do.
        function test_checkButtonIsCentred_data() { return [{ tag: "narrow", width: 420 }, { tag: "wide", width: 1300 }] }
        function test_checkButtonIsCentred(data) {
            suite.width = data.width
            const page = createTemporaryObject(quizPage, suite)
            const check = named(page, "check")
            tryVerify(() => Probe.shown(check), 5000)
            waitForRendering(page)
            const wheels = named(page, "wheels")
            const middle = item => item.mapToItem(page, item.width / 2, 0).x
            verify(Math.abs(middle(check) - middle(wheels)) < 1.5,
                   "button at " + middle(check) + ", wheels at " + middle(wheels))
        }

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
