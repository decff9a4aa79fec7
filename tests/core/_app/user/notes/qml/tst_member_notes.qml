import QtQuick
import QtTest
import Velmar.App.User.Notes
import Velmar.Presenter
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 900

    Component { id: notesPage; NotesUserPage { anchors.fill: parent } }
    Component { id: detailsPage; NotesDetailsUserPage { anchors.fill: parent } }
    Component { id: newPage; NewNotesUserPage { anchors.fill: parent } }
    VFeedbackHost { id: host; followsWindow: false; z: 1000 }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "MemberNotes"
        when: windowShown

        function cleanup() { while (host.modals.length) VModal.closeTop(undefined) }

        // The view switch changes how the notes are laid out, not which are loaded.
        function test_switchingViewsKeepsTheNotes() {
            const page = createTemporaryObject(notesPage, suite)
            const list = named(page, "memberList")
            const grid = named(page, "memberGrid")
            tryVerify(() => list.visible && list.count === 30, 5000)
            verify(!grid.visible)
            const toggle = named(page, "viewToggle")
            toggle.clicked()
            tryVerify(() => grid.visible)
            compare(grid.count, 30)
            verify(grid.columns >= 2)
            toggle.clicked()
            tryVerify(() => list.visible)
            compare(list.count, 30)
        }

        // A note's picture opens full screen from the keyboard too.
        function test_pictureOpensFromTheKeyboard() {
            const page = createTemporaryObject(detailsPage, suite, { record: testSetup.sampleRecord("PostEntity", "post/v1/list-alls", 4) })
            const picture = named(page, "noteImage")
            tryVerify(() => Probe.shown(picture), 5000)
            const within = (item) => { for (let i = item; i; i = i.parent) if (i === picture) return true; return false }
            for (let n = 0; n < 10 && !within(suite.Window.activeFocusItem); ++n) keyClick(Qt.Key_Tab)
            verify(within(suite.Window.activeFocusItem), "Tab reaches the picture")
            keyClick(Qt.Key_Return)
            tryVerify(() => host.modals.length === 1, 3000, "the picture full screen")
        }

        // The bar under the app bar follows the text's share of the 512 characters, from empty.
        function test_lengthBarFollowsTheText() {
            const page = createTemporaryObject(newPage, suite)
            const bar = named(page, "lengthBar")
            const fill = named(page, "lengthFill") || bar.contentItem
            tryVerify(() => bar.width > 0)
            compare(fill.width, 0, "an empty text leaves the bar empty")
            const field = named(page, "textField")
            mouseClick(field)
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            tryCompare(fill, "width", bar.width * 2 / 512)
        }
    }
}
