import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// Logo circle (when the church has a picture address), the name in capitalised words and a
// second line.
Item {
    id: root
    property var church: ({})
    property string subtitle
    property color ink: Theme.onSurface
    readonly property bool logoShown: SectionRules.logoShown(church.logo)
    implicitHeight: Math.max(logo.height, texts.implicitHeight)

    Rectangle {
        id: logo
        visible: root.logoShown
        width: visible ? 65 : 0
        height: visible ? 65 : 0
        radius: 32.5
        anchors.verticalCenter: parent.verticalCenter
        color: Theme.surfaceContainerHigh
        border.width: 1
        border.color: Theme.surfaceContainerLow
        ImageNetwork {
            anchors.fill: parent
            round: true
            url: root.logoShown ? root.church.logo : ""
            // A logo that fails to load leaves the church icon, not an empty circle.
            errorBuilder: Component {
                Item {
                    VIcon { anchors.centerIn: parent; name: "EvaIcons.homeOutline"; color: Theme.primary; size: 30 }
                }
            }
        }
    }
    Column {
        id: texts
        x: root.logoShown ? logo.width + 20 : 0
        width: root.width - x
        anchors.verticalCenter: parent.verticalCenter
        spacing: 2
        VText {
            objectName: "churchName"
            width: parent.width
            maxLines: 2
            text: SectionRules.capitalizeEachWord(root.church.name || "")
            font.pixelSize: VType.titleMedium
            font.bold: true
            color: root.ink
        }
        VText {
            objectName: "churchSubtitle"
            width: parent.width
            text: root.subtitle
            font.pixelSize: VType.bodyMedium
            color: root.ink
        }
    }
}
