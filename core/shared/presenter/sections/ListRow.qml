import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// One row of the vertical lists: icon, title and description 24 from every edge; pressing
// opens the module.
Item {
    id: root
    // A module was pressed, named by its id; the page that holds the sections opens it.
    signal moduleOpened(string id)
    property var module: ({})
    property color fill
    property color ink
    property real topRadius: 0
    property real bottomRadius: 0
    property int titleLines: 2
    property int descriptionLines: 2
    property real textGap: 6
    property real titleSize: VType.titleMedium
    property real descriptionSize: VType.bodyMedium
    property bool arrow: false
    readonly property bool iconShown: SectionRules.shown(module.icon)
    readonly property bool titleShown: SectionRules.shown(module.title)
    readonly property bool descriptionShown: SectionRules.shown(module.description)
    implicitHeight: Math.max(icon.height, texts.implicitHeight) + 48

    // Corners per end: a rounded shape with the square half laid over the end that stays square.
    Rectangle {
        anchors.fill: parent
        radius: Math.max(root.topRadius, root.bottomRadius)
        color: tap.pressed ? Qt.darker(root.fill, 1.08) : root.fill
        Rectangle {
            visible: root.topRadius === 0 && parent.radius > 0
            width: parent.width; height: parent.radius
            color: parent.color
        }
        Rectangle {
            visible: root.bottomRadius === 0 && parent.radius > 0
            y: parent.height - height
            width: parent.width; height: parent.radius
            color: parent.color
        }
    }
    TapTarget { id: tap; radius: Math.max(root.topRadius, root.bottomRadius) + 3; onActivated: root.moduleOpened(root.module.id) }

    ModuleIcon {
        id: icon
        visible: root.iconShown
        x: 24
        width: visible ? size : 0
        height: visible ? size : 0
        anchors.verticalCenter: parent.verticalCenter
        iconName: root.iconShown ? root.module.icon : ""
        color: root.ink
    }
    Column {
        id: texts
        x: 24 + (root.iconShown ? icon.width + 25 : 0)
        width: root.width - x - 24 - (root.arrow ? 32 : 0)
        anchors.verticalCenter: parent.verticalCenter
        VText { objectName: "rowTitle"; visible: root.titleShown; width: parent.width; maxLines: root.titleLines
                text: root.titleShown ? root.module.title : ""; color: root.ink; font.pixelSize: root.titleSize }
        Item { width: 1; height: root.titleShown && root.descriptionShown ? root.textGap : 0 }
        VText { visible: root.descriptionShown; width: parent.width; maxLines: root.descriptionLines
                text: root.descriptionShown ? root.module.description : ""; color: root.ink
                font.pixelSize: root.descriptionSize }
    }
    VIcon {
        objectName: "rowArrow"
        visible: root.arrow
        x: root.width - 24 - size
        anchors.verticalCenter: parent.verticalCenter
        name: "EvaIcons.arrowIosForwardOutline"
        size: 16
        color: root.ink
    }
}
