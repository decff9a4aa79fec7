import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Qt5Compat.GraphicalEffects
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Pages
import Velmar.App.Support

// A full-page chat with one assistant: the greeting and suggestions until the conversation
// opens, the bubbles, and the input, hidden while the answer is awaited (the page then shrinks
// under the waiting overlay).
Item {
    id: root
    property string agent
    property string senderLabel
    property string question: "Como posso te ajudar?"
    property string helperLine
    property var chips: []              // [{label, text}]
    property bool supportChat: false    // the messaging button of the app bar
    property bool greetingCentered: false
    property string prefilled
    readonly property alias conversation: chat

    AssistantConversationController {
        id: chat
        agent: root.agent
        onScrollToEndRequested: ms => scroller.toEnd(ms)
        // To the editor itself: the field's scope would hand the keys back to the send button
        // that was clicked last.
        onFocusInputRequested: field.input.forceActiveFocus()
    }
    SupportSession { id: session }

    // The field keeps the keyboard focus while the chat is open (a piece of the chat, such as
    // the send button, may hold it too), but leaves it to a dialog or popup over the chat and
    // takes it back when that closes.
    function takeBackFocus() {
        if (!field.enabled || !root.visible) return
        for (let item = root.Window.activeFocusItem; item; item = item.parent)
            if (item === root || item === root.Overlay.overlay) return
        field.forceActiveFocus()
    }
    // After the change has settled: a popup that closes hands its focus on in steps.
    Timer { id: refocus; interval: 0; onTriggered: root.takeBackFocus() }
    Connections {
        target: root.Window.window
        function onActiveFocusItemChanged() { refocus.restart() }
    }

    Component.onCompleted: {
        if (root.prefilled !== "") {
            chat.inputText = root.prefilled
            // The caret after the question, so what is typed finishes it.
            field.input.cursorPosition = field.input.length
            field.forceActiveFocus()
        }
    }

    IsNotLoggedinPage { anchors.fill: parent; visible: !session.signedIn }

    Rectangle {
        anchors.fill: parent
        visible: session.signedIn
        color: Qt.alpha(Theme.outlineVariant.a > 0 ? Theme.outlineVariant : Theme.onSurface, 0.3)

        Item {
            id: frame
            objectName: "chatFrame"
            anchors.fill: parent
            scale: chat.waiting ? 0.9 : 1
            Behavior on scale { NumberAnimation { duration: 500; easing.type: Easing.OutCubic } }
            // The rounded cut is a shader: without one the frame only shrinks.
            layer.enabled: scale < 1 && GraphicsInfo.api !== GraphicsInfo.Software
            layer.effect: OpacityMask {
                maskSource: Rectangle { width: frame.width; height: frame.height; radius: 24 }
            }

            VScaffold {
                anchors.fill: parent
                appBar: VAppBar {
                    titleItem: Component { MaterialGlyph { name: "auto_awesome"; color: Theme.primary } }
                    VToolButton {
                        objectName: "supportChatButton"
                        visible: root.supportChat && session.chatLink !== ""
                        contentItem: MaterialGlyph { name: "forum"; color: Theme.primary }
                        ToolTip.text: "Suporte"
                        ToolTip.visible: hovered
                        onClicked: session.openChat()
                    }
                }
                body: Item {
                    Flickable {
                        id: scroller
                        objectName: "messageList"
                        anchors.fill: parent
                        contentWidth: width
                        contentHeight: listColumn.implicitHeight
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: ScrollBar {}
                        function toEnd(ms) {
                            scrollAnim.duration = ms
                            scrollAnim.to = Math.max(0, contentHeight - height)
                            Qt.callLater(scrollAnim.restart) // qmllint disable type
                        }
                        NumberAnimation { id: scrollAnim; target: scroller; property: "contentY"; easing.type: Easing.OutCubic }

                        Column {
                            id: listColumn
                            width: Math.min(680, scroller.width)
                            x: (scroller.width - width) / 2
                            topPadding: 10
                            bottomPadding: 10

                            Item {
                                visible: !chat.started
                                width: parent.width
                                height: root.greetingCentered ? Math.max(greeting.implicitHeight, scroller.height - 20)
                                                              : greeting.implicitHeight
                                Column {
                                    id: greeting
                                    objectName: "greeting"
                                    width: parent.width
                                    anchors.verticalCenter: root.greetingCentered ? parent.verticalCenter : undefined
                                    spacing: 0
                                    Item { width: 1; height: 24 }
                                    Rectangle {
                                        anchors.horizontalCenter: parent.horizontalCenter
                                        width: 64; height: 64; radius: 16
                                        color: Theme.primary
                                        MaterialGlyph { anchors.centerIn: parent; name: "auto_awesome"; color: Theme.onPrimary }
                                    }
                                    Item { width: 1; height: 24 }
                                    VText {
                                        width: parent.width; textAlign: Text.AlignHCenter
                                        text: "Olá, " + session.firstName + "."
                                        color: Theme.outline; font.pixelSize: VType.headlineMedium; font.bold: true
                                    }
                                    VText {
                                        width: parent.width; textAlign: Text.AlignHCenter
                                        text: root.question
                                        font.pixelSize: VType.headlineMedium; font.bold: true
                                    }
                                    Item { width: 1; height: 24 }
                                    Flow {
                                        visible: root.chips.length > 0
                                        x: 20; width: parent.width - 40
                                        spacing: 8
                                        Repeater {
                                            model: root.chips
                                            CardFilter {
                                                required property var modelData
                                                title: modelData.label
                                                tapAction: function () { chat.sendSuggestion(modelData.text) }
                                            }
                                        }
                                    }
                                }
                            }
                            Repeater {
                                model: chat.bubbles
                                CardMessage {
                                    required property var model
                                    width: listColumn.width
                                    senderLabel: root.senderLabel
                                    text: model.text
                                    mine: model.mine
                                }
                            }
                        }
                    }
                }
                bottomBar: VBottomAppBar {
                    color: "transparent"
                    visible: !chat.waiting
                    Item {
                        implicitHeight: field.implicitHeight + 8
                        VTextField {
                            id: field
                            objectName: "chatInput"
                            width: Math.min(680, parent.width) - 40
                            x: (parent.width - width) / 2
                            radius: 60
                            color: Qt.alpha(Theme.secondaryContainer, 0.7)
                            labelText: "O que você quer saber?"
                            helperText: root.helperLine
                            errorText: chat.inputError
                            minLines: 1
                            maxLines: 4
                            maxLength: 512
                            enabled: !chat.sending && !chat.waiting
                            text: chat.inputText
                            onTextChanged: chat.inputText = text
                            suffixIcon: Component {
                                Item {
                                    implicitWidth: 40; implicitHeight: 40
                                    VBusyIndicator { anchors.fill: parent; visible: chat.sending; running: visible }
                                    VToolButton {
                                        objectName: "sendButton"
                                        anchors.fill: parent
                                        visible: !chat.sending
                                        contentItem: MaterialGlyph { name: "send"; color: Theme.primary }
                                        onClicked: chat.sendMessage()
                                    }
                                }
                            }
                        }
                    }
                }
            }

            WaitingOverlay {
                objectName: "waitingOverlay"
                anchors.fill: parent
                visible: chat.waiting
            }
        }
    }
}
