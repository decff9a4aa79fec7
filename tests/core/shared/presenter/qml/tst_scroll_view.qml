import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import QtTest
import Velmar.Presenter
import Velmar.Test
import Velmar.Presenter.Pages
import Velmar.Presenter.Components

// The scroll view's sizes on wide windows (permanent scrollbar) and narrow ones, and who keeps the
// keys when a scroll view appears while something else is being typed into.
Item {
    id: suite
    width: 900
    height: 600

    Component { id: skeleton; CardLoadingPage { anchors.fill: parent } }
    Component {
        id: pageLike
        VScrollView {
            id: scroll
            anchors.fill: parent
            Column {
                width: scroll.width
                Repeater { model: 30; Rectangle { width: parent.width; height: 40 } }
            }
        }
    }
    Component { id: sized; VScrollView { Rectangle { implicitWidth: 320; width: 320; height: 900 } } }
    Component {
        id: growing
        VScrollView {
            property alias filler: filler
            width: 400
            height: 300
            Rectangle { id: filler; width: 380; height: 100 }
        }
    }
    Component { id: rangePicker; DateRangePicker { title: "Período" } }
    Component { id: field; TextInput { width: 200; height: 30 } }

    TestCase {
        name: "ScrollView"
        when: windowShown

        function init() { KitState.windowHeight = 800 }
        function cleanup() { KitState.windowWidth = 0 }

        // A view whose child is sized from the view itself, in a wide and a narrow window.
        function test_noBindingLoop_data() {
            return [
                { tag: "skeleton wide", component: skeleton, width: 1280 },
                { tag: "skeleton narrow", component: skeleton, width: 400 },
                { tag: "page wide", component: pageLike, width: 1280 },
                { tag: "page narrow", component: pageLike, width: 400 },
                { tag: "range picker wide", component: rangePicker, width: 1280, open: true },
            ]
        }
        function test_noBindingLoop(data) {
            failOnWarning(/Binding loop detected/)
            KitState.windowWidth = data.width
            const view = createTemporaryObject(data.component, suite)
            verify(view)
            if (data.open) view.open()
            wait(50)
            KitState.windowWidth = data.width === 1280 ? 400 : 1280
            wait(50)
            if (data.open) view.close()
        }

        // Its implicit width is its content's, with the scrollbar's room on wide windows.
        function test_implicitWidthFollowsContent_data() {
            return [ { tag: "wide", width: 1280, room: 15 }, { tag: "narrow", width: 400, room: 0 } ]
        }
        function test_implicitWidthFollowsContent(data) {
            KitState.windowWidth = data.width
            const view = createTemporaryObject(sized, suite)
            compare(view.implicitWidth, 320 + data.room)
        }

        // No bar is made while there is nothing to scroll, nor on a narrow window.
        function test_noBarUntilItScrolls_data() {
            return [ { tag: "wide, fits", width: 1280, content: 200 }, { tag: "narrow, scrolls", width: 400, content: 3000 } ]
        }
        function test_noBarUntilItScrolls(data) {
            KitState.windowWidth = data.width
            const view = createTemporaryObject(growing, suite)
            view.filler.height = data.content
            wait(0)
            compare(Probe.find(view, i => i instanceof T.ScrollBar), null)
        }

        // Once the content outgrows a wide view its bar appears at the right edge and follows the
        // view both ways; when the content fits again the same bar is hidden.
        function test_barFollowsTheView() {
            KitState.windowWidth = 1280
            const view = createTemporaryObject(growing, suite)
            view.filler.height = 3000
            const bar = Probe.find(view, i => i instanceof T.ScrollBar)
            verify(bar !== null)
            verify(Probe.shown(bar))
            compare(bar.mapToItem(view, 0, 0).x, view.width - 12)
            compare(bar.width, 12)
            compare(bar.height, view.height)
            fuzzyCompare(bar.size, 300 / 3000, 0.001)
            view.contentY = 1350
            fuzzyCompare(bar.position, 0.45, 0.001)
            bar.position = 0.5
            fuzzyCompare(view.contentY, 1500, 1)
            view.contentY = 0
            view.filler.height = 200
            verify(!Probe.shown(bar))
            compare(Probe.find(view, i => i instanceof T.ScrollBar), bar)
            view.filler.height = 3000
            verify(Probe.shown(bar))
        }

        // A scroll view made while a field has the keys leaves them there; alone, it takes them.
        function test_keepsTheTypingField() {
            const input = createTemporaryObject(field, suite)
            input.forceActiveFocus()
            verify(input.activeFocus)
            const view = createTemporaryObject(skeleton, suite)
            wait(0)
            verify(input.activeFocus)
            verify(!view.activeFocus)
        }
        function test_takesTheKeysWhenNothingHasThem() {
            suite.forceActiveFocus()
            const view = createTemporaryObject(pageLike, suite)
            wait(0)
            verify(view.activeFocus)
        }
    }
}
