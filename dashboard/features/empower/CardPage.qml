import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Empower

// "/app/empower/cards": the deck of the type passed with the navigation, worked through one card
// at a time by dragging the top card off or by "Próxima carta".
Item {
    id: page
    objectName: "cardPage"
    required property var record

    CardPageController { id: ctrl; record: page.record }
    Component.onCompleted: ctrl.callApi()

    readonly property bool landscape: width > height

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: ctrl.loaded ? "Clique na carta para girar" : "" }
        body: Item {
            VBusyIndicator { anchors.centerIn: parent; visible: !ctrl.loaded; running: visible }
            GridLayout {
                anchors.fill: parent
                anchors.rightMargin: page.landscape ? 24 : 0
                anchors.bottomMargin: page.landscape ? 0 : 36
                visible: ctrl.loaded
                flow: page.landscape ? GridLayout.LeftToRight : GridLayout.TopToBottom
                columnSpacing: 24
                rowSpacing: 24

                Item {
                    id: deck
                    objectName: "deck"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    readonly property size cardSize: ctrl.cardSize(width, page.height)

                    // The card beneath, then the top card that the user drags.
                    Repeater {
                        model: Math.min(2, ctrl.remaining.length)
                        delegate: FlipCard {
                            id: flip
                            required property int index
                            readonly property bool onTop: index === 0
                            objectName: onTop ? "topCard" : "nextCard"
                            z: onTop ? 2 : 1
                            width: deck.cardSize.width
                            height: deck.cardSize.height
                            x: (deck.width - width) / 2 + (onTop ? offset : 0)
                            y: (deck.height - height) / 2 + (onTop ? 0 : 8)
                            scale: onTop ? 1 : 0.96
                            faces: ctrl.remaining[index]
                            interactive: onTop
                            layoutRules: ctrl
                            windowWidth: page.width
                            windowHeight: page.height
                            property real offset: 0
                            rotation: onTop ? ctrl.tiltDegrees(offset, page.width) : 0

                            DragHandler {
                                id: drag
                                enabled: flip.onTop && !ctrl.swiping
                                target: null
                                xAxis.enabled: true
                                yAxis.enabled: false
                                onTranslationChanged: flip.offset = translation.x
                                onActiveChanged: {
                                    if (active) return
                                    if (ctrl.dragReleased(flip.offset, centroid.velocity.x, page.width))
                                        flip.leave(flip.offset < 0 ? -1 : 1)
                                    else
                                        springBack.start()
                                }
                            }
                            NumberAnimation { id: springBack; target: flip; property: "offset"; to: 0; duration: 200; easing.type: Easing.OutBack }
                            NumberAnimation {
                                id: out
                                target: flip
                                property: "offset"
                                duration: 400
                                easing.type: Easing.InOutQuad
                                onFinished: { flip.offset = 0; flip.flipped = false; ctrl.cardLeft() }
                            }
                            function leave(side) {
                                out.to = side * (page.width + width)
                                out.start()
                            }
                            Connections {
                                target: ctrl
                                enabled: flip.onTop
                                function onSwipeRequested(side) { flip.leave(side) }
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "nextCardBlock"
                    Layout.alignment: Qt.AlignHCenter | Qt.AlignVCenter
                    spacing: 8
                    Text { Layout.alignment: Qt.AlignHCenter; text: "Clique na carta para girar"; color: Theme.onSurfaceVariant }
                    VButton {
                        objectName: "nextCardButton"
                        Layout.alignment: Qt.AlignHCenter
                        primary: false
                        horizontalPadding: 12
                        child: Component {
                            RowLayout {
                                spacing: 8
                                VIcon { name: "EvaIcons.arrowForwardOutline"; size: 30; color: Theme.primary }
                                Text { text: "Próxima carta"; font.bold: true; color: Theme.primary }
                                Item { implicitWidth: 4 }
                            }
                        }
                        onClicked: ctrl.requestSwipe()
                    }
                }
            }
        }
    }
}
