import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// Plain text blocks, 1 to 6 columns; they open nothing.
Item {
    id: root
    property var modules: []
    implicitHeight: modules.length > 0 ? grid.implicitHeight : 0
    QzGrid {
        id: grid
        x: SectionRules.gridMargin
        width: Math.max(0, root.width - 2 * SectionRules.gridMargin)
        breakpoints: SectionRules.gridBreakpoints("LGM04")
        horizontalSpacing: SectionRules.gridHorizontalSpacing("LGM04")
        verticalSpacing: SectionRules.gridVerticalSpacing("LGM04")
        itemCount: root.modules.length
        itemBuilder: Component {
            Item {
                id: cell
                required property int index
                readonly property var module: root.modules[index] // qmllint disable unqualified
                readonly property bool titleShown: SectionRules.shown(module.title)
                readonly property bool descriptionShown: SectionRules.shown(module.description)
                implicitHeight: col.implicitHeight
                Column {
                    id: col
                    width: cell.width
                    Item { width: 1; height: cell.titleShown ? 10 : 0 }
                    VText {
                        visible: cell.titleShown
                        width: parent.width
                        text: cell.titleShown ? cell.module.title : ""
                        font.pixelSize: VType.titleLarge
                        color: Theme.onSurface
                    }
                    Item { width: 1; height: cell.descriptionShown ? 10 : 0 }
                    VText {
                        visible: cell.descriptionShown
                        width: parent.width
                        maxLines: 3
                        text: cell.descriptionShown ? cell.module.description : ""
                        font.pixelSize: VType.bodyMedium
                        color: Theme.onSurfaceVariant
                    }
                }
            }
        }
    }
}
