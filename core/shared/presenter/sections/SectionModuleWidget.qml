import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// One section: its heading, then the component its code names (widgetCode overrides the
// section's own). Without modules it draws nothing at all.
Item {
    id: root
    property var section: ({})
    property string widgetCode: ""
    // A module of the body was opened (layouts that report it).
    signal moduleChosen()
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    readonly property string code: widgetCode !== "" ? widgetCode : (section && section.widget ? section.widget : "")
    readonly property var modules: section && section.module ? SectionRules.shownModules(section.module) : []
    readonly property bool drawn: modules.length > 0
    readonly property bool iconShown: drawn && SectionRules.shown(section.icon)
    readonly property bool titleShown: drawn && SectionRules.shown(section.title)
    readonly property bool descriptionShown: drawn && SectionRules.shown(section.description)
    readonly property bool headerShown: iconShown || titleShown || descriptionShown
    readonly property string file: drawn ? SectionRules.componentFile(code) : ""

    implicitWidth: 400
    implicitHeight: drawn ? column.implicitHeight : 0
    visible: drawn

    Column {
        id: column
        width: root.width
        Item {
            objectName: "sectionTitleRow"
            visible: root.iconShown || root.titleShown
            x: 25
            width: parent.width - 50
            height: visible ? Math.max(titleIcon.implicitHeight, titleText.implicitHeight) + 12 : 0
            VIcon {
                id: titleIcon
                visible: root.iconShown
                name: root.iconShown ? root.section.icon : ""
                color: Theme.onSurface
            }
            VText {
                id: titleText
                objectName: "sectionTitle"
                visible: root.titleShown
                x: root.iconShown ? titleIcon.width + 16 : 0
                width: parent.width - x
                text: root.titleShown ? SectionRules.markupToText(root.section.title) : ""
                font.pixelSize: VType.titleLarge
                font.weight: Font.Bold
                color: Theme.onSurface
            }
        }
        VText {
            objectName: "sectionDescription"
            visible: root.descriptionShown
            x: 25
            width: parent.width - 50
            height: visible ? implicitHeight + 12 : 0
            text: root.descriptionShown ? SectionRules.markupToText(root.section.description) : ""
            font.pixelSize: VType.bodyMedium
            color: Theme.onSurfaceVariant
        }
        Item { width: 1; height: root.headerShown ? 6 : 0 }
        Loader {
            id: body
            objectName: "sectionBody"
            width: parent.width
            height: item ? item.implicitHeight : 0 // qmllint disable type
            source: root.file !== "" ? Qt.resolvedUrl(root.file) : ""
            onLoaded: item.modules = Qt.binding(() => root.modules)
        }
        Connections {
            target: body.item
            ignoreUnknownSignals: true
            function onModuleChosen() { root.moduleChosen() }
            function onModuleOpened(id) { root.moduleOpened(id) }
        }
    }
}
