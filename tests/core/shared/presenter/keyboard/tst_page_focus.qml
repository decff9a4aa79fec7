import QtQuick
import QtTest
import Velmar.Dashboard.Main
import Velmar.Dashboard.Routers
import Velmar.Presenter
import Velmar.Test

// A page that opens with a field asking for the keys takes them: what is typed right after it
// appears lands in that field, whatever held the keys on the page it covers.
Item {
    id: suite
    width: 900
    height: 800

    RouterView { id: view; anchors.fill: parent }
    VFeedbackHost { id: host; followsWindow: false; z: 1000 }

    TestCase {
        name: "PageFocus"
        when: windowShown

        function initTestCase() {
            Shell.attach(true)
            tryVerify(() => Router.current.path === "/home", 10000, "the start page done")
        }
        function cleanupTestCase() { Shell.attach(false) }
        function init() { KitState.windowWidth = suite.width; KitState.windowHeight = suite.height }
        function settle() { tryVerify(() => !view.stackView.busy, 5000) }
        function cleanup() {
            while (Router.canPop) { Router.pop(); settle() }
        }

        // The page below holds the keys in a field of its own, as the e-mail page does when it
        // opens the password page.
        function test_pushedPageTakesTheKeys_data() {
            return [ { tag: "from a page", typingBelow: false }, { tag: "from a field below", typingBelow: true } ]
        }
        function test_pushedPageTakesTheKeys(data) {
            Router.pushPage(Qt.resolvedUrl("TypingPage.qml"))
            settle()
            if (data.typingBelow) {
                const below = findChild(view.stackView.currentItem, "plainField")
                below.input.forceActiveFocus()
                keyClick(Qt.Key_X)
                compare(below.text, "x")
            }
            Router.pushPage(Qt.resolvedUrl("TypingPage.qml"))
            tryVerify(() => view.stackView.depth === 3, 2000)
            settle()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            const page = view.stackView.currentItem
            compare(findChild(page, "autofocusField").text, "ab")
            compare(findChild(page, "plainField").text, "")
        }

        // The sign-in password page, opened over the e-mail page as the e-mail check does: the
        // password typed at once reaches its field.
        function test_passwordPageTakesTheKeys() {
            Router.pushPage(Qt.resolvedUrl("TypingPage.qml"))
            settle()
            findChild(view.stackView.currentItem, "plainField").input.forceActiveFocus()
            Router.pushPage("qrc:/Velmar/App/Auth/LoginPage.qml", { record: null, query: {} })
            tryVerify(() => view.stackView.depth === 3, 2000)
            settle()
            for (const c of "segredo1") keyClick(c)
            const fields = Probe.findAll(view.stackView.currentItem, o => o instanceof VTextField)
            compare(fields.length, 1)
            compare(fields[0].text, "segredo1")
        }

        // A page that listens to the keys itself, with no field: the word game takes letters
        // typed as soon as it shows.
        function test_wordGameTakesTheKeys() {
            Router.go("/jogos/word-game")
            tryVerify(() => view.stackView.currentItem && view.stackView.currentItem.objectName === "wordGamePage", 5000)
            settle()
            for (const c of "sal") keyClick(c)
            const firstTry = findChild(view.stackView.currentItem, "try0")
            compare(Probe.texts(firstTry).join(""), "SAL")
        }

        // 2048 moves its tiles with the arrow keys as it does with a swipe: with two tiles on
        // the board, one of the four arrows moves something.
        function test_arrowsMoveTheTiles() {
            Router.go("/jogos/2048")
            tryVerify(() => view.stackView.currentItem && view.stackView.currentItem.objectName === "game2048Page", 5000)
            settle()
            const game = view.stackView.currentItem.game
            const before = JSON.stringify(game.cells)
            for (const key of [Qt.Key_Left, Qt.Key_Up, Qt.Key_Right, Qt.Key_Down]) keyClick(key)
            verify(JSON.stringify(game.cells) !== before, "the board moved")
        }

        // The home's churches open from the keys: Tab reaches the first church's card and Enter
        // opens that church, as a click does.
        function test_churchOpensFromTheKeys() {
            Router.go("/home")
            settle()
            const card = () => Probe.find(view.stackView.currentItem, i => i.objectName === "churchDashboardCard" && Probe.shown(i))
            tryVerify(() => card() !== null, 5000, "a church card shows")
            const target = card()
            const holds = () => { for (let f = target.Window.activeFocusItem; f; f = f.parent) if (f === target) return true; return false }
            for (let i = 0; i < 30 && !holds(); ++i) keyClick(Qt.Key_Tab)
            verify(holds(), "Tab reaches the church card")
            keyClick(Qt.Key_Return)
            tryVerify(() => Router.current.path.startsWith("/igreja/"), 5000, "Enter opens the church")
        }

        // A dialog open while a page opens keeps the keys.
        function test_openDialogKeepsTheKeys() {
            const dialog = VModal.askText("Nova pasta", { labelText: "Nome" }, null)
            tryCompare(dialog, "opened", true)
            const field = findChild(dialog.contentItem, "dialogField")
            tryVerify(() => field.input.activeFocus, 2000)
            Router.pushPage(Qt.resolvedUrl("TypingPage.qml"))
            tryVerify(() => view.stackView.depth === 2, 2000)
            settle()
            keyClick(Qt.Key_A)
            compare(field.text, "a")
            compare(findChild(view.stackView.currentItem, "autofocusField").text, "")
            host.closeTop(undefined)
            tryVerify(() => host.modals.length === 0)
        }

        // Back on top, a page gives the keys to the field that held them when it was covered,
        // not to its autofocus field.
        function test_pageBackOnTopGetsItsKeysBack() {
            Router.pushPage(Qt.resolvedUrl("TypingPage.qml"))
            settle()
            const below = view.stackView.currentItem
            findChild(below, "plainField").input.forceActiveFocus()
            Router.pushPage(Qt.resolvedUrl("TypingPage.qml"))
            tryVerify(() => view.stackView.depth === 3, 2000)
            settle()
            Router.pop()
            settle()
            compare(view.stackView.currentItem, below)
            keyClick(Qt.Key_C)
            compare(findChild(below, "plainField").text, "c")
            compare(findChild(below, "autofocusField").text, "")
        }
    }
}
