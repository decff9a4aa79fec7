import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards

// A round shortcut with a label under it: 80 wide, 100 to 160 high.
Item {
    id: root
    property var tapAction
    property string label
    property string colorSystem
    property alias color: root.colorSystem
    property Component badge
    property Component child
    readonly property var colors: { Theme.seed; Theme.dark; return Theme.colorsByToken(colorSystem) }  // re-read when the theme changes
    // What an icon or text drawn on the card is coloured with.
    readonly property color contentColor: root.colors.onColor
    readonly property bool labelShown: CardRules.shownLabel(label)
    signal tapped()

    implicitWidth: 80
    implicitHeight: Math.min(160, Math.max(100, 80 + (labelShown ? 8 + labelText.implicitHeight : 0)))

    Rectangle {
        id: circle
        objectName: "roundButton"
        width: 80
        height: 80
        radius: 40
        color: root.colors.color
        clip: true
        Rectangle { anchors.fill: parent; radius: 40; visible: tap.pressed; color: Qt.alpha(root.colors.onColor, 0.12) }
        Loader {
            anchors.centerIn: parent
            sourceComponent: root.child
            property color contentColor: root.colors.onColor
        }
        TapHandler {
            id: tap
            enabled: typeof root.tapAction === "function"
            onTapped: { root.tapAction(); root.tapped() } // qmllint disable type
        }
    }
    KeyTapTarget {
        anchors.fill: circle
        enabled: typeof root.tapAction === "function"
        radius: 43
        onActivated: { root.tapAction(); root.tapped() } // qmllint disable type
    }
    Loader {
        anchors.horizontalCenter: circle.horizontalCenter
        anchors.verticalCenter: circle.bottom
        sourceComponent: root.badge
    }
    VText {
        id: labelText
        objectName: "roundLabel"
        visible: root.labelShown
        y: 88
        width: 80
        text: root.label
        maxLines: 2
        textAlign: Text.AlignHCenter
        color: root.colors.titleColor
        font.bold: true
        // The normal size unless the label cannot wrap into two lines of the card's width at it
        // (a word such as "lançamentos" wider than the card); then the largest size that can.
        font.pixelSize: root.labelPixelSize
    }
    readonly property real labelPixelSize: KitRules.labelSizeWithin(root.label, labelText.font, labelText.width, 2,
                                                                 VType.bodyMedium, VType.px(10))
}
