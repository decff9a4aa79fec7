import QtQuick
import QtTest
import Velmar.Presenter
import QtQuick.Controls
import Velmar.Presenter.State
import Velmar.Test

Item {
    id: suite
    width: 600
    height: 500
    property int refreshes: 0

    VScrollView {
        id: scroll
        anchors.fill: parent
        Column {
            width: 560
            Repeater { model: 30; Rectangle { width: 500; height: 60; color: index % 2 ? "#eeeeee" : "#cccccc" } }
        }
    }
    PullToRefresh {
        id: pull
        anchors.fill: scroll
        flickable: scroll.flickable
        onRefresh: suite.refreshes += 1
    }
    VFeedbackHost { id: host; followsWindow: false }

    TestCase {
        name: "PullToRefresh"
        when: windowShown

        function init() {
            scroll.flickable.contentY = 0
            wait(350)  // the content has rested at the top
            suite.refreshes = 0
        }

        function test_dragPastTheTop_data() {
            return [{ tag: "long pull", dy: 320, refreshes: 1 }, { tag: "short pull", dy: 40, refreshes: 0 }]
        }
        function test_dragPastTheTop(data) {
            mousePress(scroll, 300, 60)
            for (let step = 1; step <= 10; ++step) mouseMove(scroll, 300, 60 + data.dy * step / 10, 16)
            mouseRelease(scroll, 300, 60 + data.dy)
            tryVerify(() => !scroll.flickable.dragging)
            wait(50)
            compare(suite.refreshes, data.refreshes)
        }

        // The indicator exists only while a pull or a refresh shows it: the arrow and its hint
        // while pulled, the spinner alone while refreshing, nothing at rest.
        function test_indicatorOnlyWhilePulledOrRefreshing() {
            const hint = () => findChild(pull, "pullHint")
            compare(hint(), null, "at rest")
            mousePress(scroll, 300, 60)
            for (let step = 1; step <= 5; ++step) mouseMove(scroll, 300, 60 + 12 * step, 16)
            tryVerify(() => hint() !== null && hint().visible, 1000, "while pulled")
            compare(hint().text, "Puxe para atualizar")
            mouseRelease(scroll, 300, 120)
            tryVerify(() => hint() === null, 2000, "after the short pull")
            compare(suite.refreshes, 0)
            pull.refreshing = true
            const spinner = () => Probe.find(pull, o => o instanceof VBusyIndicator)
            tryVerify(() => spinner() !== null && spinner().running && spinner().visible)
            verify(!hint().visible, "no hint while refreshing")
            pull.refreshing = false
            tryVerify(() => spinner() === null, 2000, "gone once refreshed")
        }

        function test_wheelPastTheTop() {
            for (let i = 0; i < 4; ++i) mouseWheel(scroll, 300, 200, 0, 120)
            tryCompare(suite, "refreshes", 1, 1000)
        }

        function test_wheelDownNeverRefreshes() {
            scroll.flickable.contentY = 400
            wait(350)
            mouseWheel(scroll, 300, 200, 0, -120)  // down: never a pull
            wait(350)
            compare(suite.refreshes, 0)
        }

        function test_keyAndHintButton() {
            scroll.forceActiveFocus()
            keyClick(Qt.Key_F5)
            compare(suite.refreshes, 1)
            const hint = findChild(pull, "refreshHint")
            verify(hint.visible)
            mouseClick(hint)
            compare(suite.refreshes, 2)
            pull.refreshing = true  // one refresh at a time
            keyClick(Qt.Key_F5)
            compare(suite.refreshes, 2)
            pull.refreshing = false
        }

        // The corner button shows at the top of the list only: scrolled down, the rows pass
        // under that corner and it would cover their own buttons.
        function test_hintOnlyAtTheTop() {
            const hint = findChild(pull, "refreshHint")
            verify(hint.visible)
            scroll.flickable.contentY = 300
            wait(50)
            verify(!hint.visible, "hidden while scrolled")
            keyClick(Qt.Key_F5)
            compare(suite.refreshes, 1, "F5 still refreshes")
            scroll.flickable.contentY = 0
            wait(50)
            verify(hint.visible, "back at the top")
        }

        function test_errorSinkReachesTheHost() {
            ErrorSink.showError("Não foi possível salvar.")
            tryVerify(() => host.modals.length === 1 && host.modals[0].opened)
            compare(host.modals[0].description, "Não foi possível salvar.")
            host.closeTop(undefined)
            tryCompare(host.modals, "length", 0)
            ErrorSink.toast("Sem conexão.")
            tryVerify(() => UiFeedback.toasts.some(t => t.text === "Sem conexão."))
        }
    }
}
