import QtQuick
import QtTest
import Velmar.App.Support
import Velmar.Test

// The help centre's search, typed as a member types it.
Item {
    id: suite
    width: 900
    height: 900

    Component { id: search; VPluginSearchPage { anchors.fill: parent } }

    TestCase {
        name: "FaqSearch"
        when: windowShown

        // Results arriving between two keys leave the field where the member is typing.
        function test_typingGoesOnWhileResultsArrive() {
            const page = createTemporaryObject(search, suite)
            const field = Probe.find(page, "searchField")
            tryVerify(() => field.input.activeFocus, 3000, "the field opens ready for typing")
            for (const c of "sen") keyClick(c)
            tryVerify(() => Probe.findAll(page, i => i.objectName === "searchResult" && Probe.shown(i)).length > 0, 6000,
                      "results for the first keys")
            verify(field.input.activeFocus, "still typing in the field")
            for (const c of "ha") keyClick(c)
            compare(field.text, "senha")
        }
    }
}
