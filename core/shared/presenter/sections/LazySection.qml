import QtQuick
import Velmar.Presenter.Sections

// One section of a list that builds it only once asked (`built`); until then it holds
// `heightHint`, so the list below keeps its place.
Item {
    id: entry
    property var section: ({})
    property real gap: 0
    property real heightHint: 160
    property bool built: false
    signal moduleOpened(string id)

    // Builds it now, leaving the keys where they are: a section that comes into view later must
    // not take them from what the user is on (its scroll views take them as they are made).
    function build() {
        if (built) return
        const held = Window.activeFocusItem
        built = true
        if (held && held.visible && Window.activeFocusItem !== held) held.forceActiveFocus()
    }

    implicitHeight: body.item ? body.item.implicitHeight + gap : heightHint // qmllint disable type

    Loader {
        id: body
        width: parent.width
        active: entry.built
        sourceComponent: SectionModuleWidget {
            section: entry.section
            onModuleOpened: id => entry.moduleOpened(id)
        }
    }
}
