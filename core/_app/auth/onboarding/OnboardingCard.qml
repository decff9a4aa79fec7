import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// One card of the carousel: its colour, its title and, once asked for, its muted clip.
// Without a playable clip the lower part shows a still.
Item {
    id: card
    required property var model  // {title, video, color}
    property bool videoWanted: false
    property int cardIndex: 0
    property var controller

    Rectangle {
        id: face
        anchors.fill: parent
        anchors.leftMargin: 22; anchors.topMargin: 22; anchors.rightMargin: 22; anchors.bottomMargin: 10
        radius: 24
        color: card.model.color
        clip: true
        Item {
            id: inner
            anchors.fill: parent
            anchors.margins: 32
            Text {
                id: title
                width: Math.min(380, inner.width)
                height: inner.height * 0.35
                anchors.horizontalCenter: parent.horizontalCenter
                verticalAlignment: Text.AlignBottom
                horizontalAlignment: Text.AlignHCenter
                // No line cap and no elision: the size shrinks until the whole title fits.
                wrapMode: Text.WordWrap
                color: "white"
                text: card.model.title
                font.weight: Font.Black
                font.pixelSize: VType.px(45)
                fontSizeMode: Text.Fit
                minimumPixelSize: 12
                lineHeight: 0.9
            }
            Item {
                id: lower
                // Untyped: naming the clip's type here would load the media stack with the card.
                readonly property var clipItem: clip.item
                y: title.height + 20
                width: inner.width
                height: inner.height - y
                Rectangle {  // the still, until (or instead of) the clip
                    anchors.centerIn: parent
                    width: Math.min(parent.width, parent.height * 16 / 9)
                    height: width * 9 / 16
                    radius: 16
                    color: Qt.rgba(1, 1, 1, 0.14)
                    visible: !(lower.clipItem && lower.clipItem.showing)
                    LogoVelmarSvg { anchors.centerIn: parent; size: 56 }
                }
                AfterFirstFrame { id: shown }
                Loader {
                    id: clip
                    anchors.fill: parent
                    active: card.videoWanted && shown.passed
                    // By address and in the background, so the media stack loads with the first
                    // clip, after the page is on screen.
                    asynchronous: true
                    source: "qrc:/Velmar/App/Auth/OnboardingClip.qml"
                    onLoaded: {
                        item.source = Qt.binding(() => card.model.video)
                        item.playing = Qt.binding(() => card.visible)
                        item.controller = Qt.binding(() => card.controller)
                        item.cardIndex = Qt.binding(() => card.cardIndex)
                    }
                }
            }
        }
    }
}
