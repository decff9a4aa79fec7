pragma ComponentBehavior: Bound
import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// Full-width rows on the page's surface, a divider under every row; an arrow on rows that
// lead somewhere.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var modules: []
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken("background") }  // re-read when the theme changes
    implicitHeight: modules.length > 0 ? rows.implicitHeight : 0
    Column {
        id: rows
        width: root.width
        Repeater {
            model: root.modules
            delegate: Column {
                id: entry
                required property var modelData
                width: rows.width
                ListRow {
                    onModuleOpened: id => root.moduleOpened(id)
                    width: parent.width
                    module: entry.modelData
                    fill: root.colors.color
                    ink: root.colors.onColor
                    titleLines: 1000
                    descriptionLines: 1000
                    textGap: 4
                    descriptionSize: VType.bodyLarge
                    arrow: SectionRules.shown(entry.modelData.url)
                }
                Rectangle { width: parent.width; height: 2; color: Qt.alpha(Theme.outlineVariant, 0.4) }
            }
        }
    }
}
