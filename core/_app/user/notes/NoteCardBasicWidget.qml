import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// One note as a card: its date (when it has one), its title (when it has one) and two lines of
// its content. The whole card taps.
Rectangle {
    id: root
    property var note: ({})        // the row's map
    property bool isGrid: false
    signal tapped()

    implicitHeight: column.implicitHeight + 28
    radius: 16
    color: hover.hovered ? Qt.tint(Theme.surfaceContainer, Qt.alpha(Theme.onSurface, 0.04)) : Theme.surfaceContainer
    border.color: Theme.outlineVariant
    border.width: 1
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapTarget { radius: 19; onActivated: root.tapped() }

    ColumnLayout {
        id: column
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 6
        RowLayout {
            objectName: "noteDate"
            visible: (root.note.dateText || "") !== ""
            spacing: 6
            VIcon { name: "EvaIcons.calendarOutline"; size: 16; color: Theme.onSurfaceVariant }
            VText { text: root.note.dateText || ""; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
        }
        VText {
            objectName: "noteTitle"
            Layout.fillWidth: true
            visible: root.note.hasTitle === true
            text: root.note.title || ""
            maxLines: 1
            font.bold: true
            color: Theme.onSurface
        }
        VText { objectName: "noteContent"; Layout.fillWidth: true; text: root.note.content || ""; maxLines: 2; color: Theme.onSurface }
    }
}
