import QtQuick
import QtTest
import Velmar.App.User.Notes
import Velmar.Test

Item {
    id: suite
    width: 900
    height: 900

    Component { id: notesPage; NotesUserPage { anchors.fill: parent } }

    function named(root, name) { return Probe.find(root, i => i.objectName === name) }

    TestCase {
        name: "MemberNotes"
        when: windowShown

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
    }
}
