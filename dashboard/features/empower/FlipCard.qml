import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter

// One training card: the coloured front poses the subject, the back answers; a tap turns it over
// in 500 ms. `faces` comes from the deck's layout rules (CardPageController).
Flipable {
    id: card
    property var faces: ({})
    property bool flipped: false
    // Only the top card of a deck turns: the one beneath is covered, so it takes no tap nor Tab.
    property bool interactive: true
    readonly property var frontFace: faces.front || ({})
    readonly property var backFace: faces.back || ({})
    // The deck's layout rules (CardPageController) and the window the deck stands in.
    property var layoutRules
    property real windowWidth: width
    property real windowHeight: height
    // Each face's content is laid out at this width, then scaled down as a whole to its share.
    readonly property real contentWidth: layoutRules ? layoutRules.faceContentWidth(width, windowWidth, windowHeight) - 40 : width - 40
    function fitScale(content, share) {
        return layoutRules ? layoutRules.faceContentScale(content.width, content.implicitHeight, share.width, share.height) : 1
    }

    // A text that shrinks in steps of 1, down to 1, to fit its line limit.
    component FitText: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        fontSizeMode: Text.Fit
        minimumPixelSize: 1
        elide: Text.ElideRight
    }

    front: Rectangle {
        objectName: "cardFront"
        anchors.fill: parent
        radius: 16
        color: card.frontFace.color || "orange"
        border.width: 1
        border.color: Qt.rgba(0, 0, 0, 0.08)
        Rectangle {
            objectName: "cardBadge"
            anchors.top: parent.top
            anchors.right: parent.right
            anchors.margins: 16
            width: Math.max(36, badgeText.implicitWidth + 16)
            height: width
            radius: width / 2
            color: card.frontFace.badgeFill || "black"
            Text {
                id: badgeText
                anchors.centerIn: parent
                text: card.faces.badge || ""
                font.bold: true
                font.pixelSize: 14
                color: card.frontFace.badgeText || "white"
            }
        }
        Item {
            id: frontShare
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.margins: 20
            height: parent.height * 0.58 - 20
            ColumnLayout {
                id: frontContent
                objectName: "frontContent"
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: card.contentWidth
                transformOrigin: Item.BottomLeft
                scale: card.fitScale(frontContent, frontShare)
                spacing: 6
                FitText { text: card.frontFace.label || ""; font.bold: true; font.pixelSize: 14; maximumLineCount: 3; color: card.frontFace.textColor }
                FitText {
                    objectName: "cardHeading"
                    text: card.frontFace.heading || ""
                    font.bold: true
                    font.pixelSize: 24
                    maximumLineCount: 3
                    color: card.frontFace.textColor
                }
                Repeater {
                    model: card.frontFace.extras || []
                    FitText {
                        required property var modelData
                        text: modelData.text
                        font.bold: modelData.heading
                        font.pixelSize: modelData.heading ? 16 : 14
                        maximumLineCount: modelData.lines
                        color: card.frontFace.textColor
                    }
                }
            }
        }
    }

    back: Rectangle {
        objectName: "cardBack"
        anchors.fill: parent
        radius: 16
        color: Theme.surfaceContainerLow
        border.width: 1
        border.color: Theme.outlineVariant
        Item {
            id: backShare
            anchors.fill: parent
            anchors.margins: 20
            ColumnLayout {
                id: backContent
                objectName: "backContent"
                width: card.contentWidth
                transformOrigin: Item.TopLeft
                scale: card.fitScale(backContent, backShare)
                spacing: 6
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.preferredHeight: (card.height - 40) * 0.15
                    spacing: 2
                    FitText { text: card.backFace.cardLine || ""; font.pixelSize: 12; maximumLineCount: 1; color: Theme.onSurfaceVariant }
                    FitText { text: card.backFace.keySentence || ""; font.bold: true; font.pixelSize: 16; maximumLineCount: 3; color: Theme.onSurface }
                }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                FitText { text: "Na prática"; horizontalAlignment: Text.AlignHCenter; font.bold: true; font.pixelSize: 14; maximumLineCount: 1; color: Theme.onSurface }
                Rectangle { Layout.fillWidth: true; implicitHeight: 1; color: Theme.outlineVariant }
                Repeater {
                    model: card.backFace.tips || []
                    FitText { required property var modelData; text: "•  " + modelData; font.pixelSize: 13; maximumLineCount: 2; color: Theme.onSurface }
                }
                Repeater {
                    model: card.backFace.sections || []
                    ColumnLayout {
                        id: entry
                        required property var modelData
                        Layout.fillWidth: true
                        spacing: 2
                        FitText { text: entry.modelData.heading; font.bold: true; font.pixelSize: 14; maximumLineCount: 1; color: Theme.onSurface }
                        FitText { text: entry.modelData.text; font.pixelSize: 13; maximumLineCount: 3; color: Theme.onSurfaceVariant }
                    }
                }
            }
        }
    }

    transform: Rotation {
        id: turn
        origin.x: card.width / 2
        origin.y: card.height / 2
        axis { x: 0; y: 1; z: 0 }
        angle: card.flipped ? 180 : 0
        Behavior on angle { NumberAnimation { duration: 500; easing.type: Easing.InOutQuad } }
    }
    TapTarget { radius: 19; enabled: card.interactive; onActivated: card.flipped = !card.flipped }
}
