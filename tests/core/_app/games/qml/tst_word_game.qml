import QtQuick
import QtTest
import Velmar.Presenter
import Velmar.App.Games.WordGame
import Velmar.Test

Item {
    id: suite
    width: 800
    height: 800

    VFeedbackHost { id: host; followsWindow: false; z: 1000 }
    Component { id: gamePage; WordGamePage { anchors.fill: parent } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }
    function guess(page) {
        for (let i = 0; i < page.resources.length; ++i)
            if (page.resources[i].currentGuess !== undefined) return page.resources[i].currentGuess
        return null
    }

    TestCase {
        name: "WordGameKeys"
        when: windowShown

        // After "new game" the keyboard types into the new game.
        function test_typingAfterANewGame() {
            const page = createTemporaryObject(gamePage, suite)
            tryVerify(() => Probe.shown(named(page, "newWordGame")), 5000)
            waitForRendering(page)
            for (const c of "pa") keyClick(c)
            compare(guess(page).length, 2, "typing at the start")
            mouseClick(named(page, "newWordGame"))
            compare(guess(page), "", "a new game")
            for (const c of "sal") keyClick(c)
            compare(guess(page).length, 3, "typing goes on in the new game")
        }

        // After the end dialog's "JOGAR NOVAMENTE" the keyboard types into the new game.
        function test_typingAfterTheEndDialog() {
            const page = createTemporaryObject(gamePage, suite)
            tryVerify(() => Probe.shown(named(page, "newWordGame")), 5000)
            waitForRendering(page)
            for (let i = 0; i < 6; ++i) for (const c of "qqqqq") keyClick(c)
            let again = null
            tryVerify(() => (again = Probe.find(host, i => i.text === "JOGAR NOVAMENTE" && Probe.shown(i))) !== null, 3000, "the loss dialog")
            mouseClick(again)
            tryVerify(() => Probe.find(host, i => i.text === "JOGAR NOVAMENTE" && Probe.shown(i)) === null, 3000, "closed")
            for (const c of "sal") keyClick(c)
            compare(guess(page), "SAL", "typing goes on in the new game")
        }
    }
}
