import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Support

// A module's own assistant at the end of its page: title, description, the conversation and the
// field, which stays (disabled) while the answer is awaited. The host page scrolls it.
Item {
    id: root
    property string agent
    property string title
    property string description
    readonly property alias conversation: chat

    implicitHeight: column.implicitHeight + 48

    AssistantConversationController {
        id: chat
        agent: root.agent
        box: true
        title: root.title
        onScrollToEndRequested: ms => root.scrollToEnd(ms)
    }
    // The nearest scrolling view the box sits in, brought to its end.
    function scrollToEnd(ms) {
        let p = root.parent
        while (p && !(p instanceof Flickable)) p = p.parent
        if (!p) return
        scrollAnim.target = p
        scrollAnim.duration = ms
        scrollAnim.to = Math.max(0, p.contentHeight - p.height)
        Qt.callLater(scrollAnim.restart)
    }
    NumberAnimation { id: scrollAnim; property: "contentY"; easing.type: Easing.OutCubic }

    Column {
        id: column
        width: Math.min(600, root.width - 48)
        x: (root.width - width) / 2
        y: 24
        Item { width: 1; height: 30 }
        MaterialGlyph { anchors.horizontalCenter: parent.horizontalCenter; name: "auto_awesome"; color: Theme.primary }
        Item { width: 1; height: 16 }
        VText { width: parent.width; text: root.title; textAlign: Text.AlignHCenter; font.pixelSize: VType.titleMedium; font.bold: true }
        Item { width: 1; height: 4 }
        VText { width: Math.min(280, parent.width); anchors.horizontalCenter: parent.horizontalCenter; text: root.description
                textAlign: Text.AlignHCenter; color: Theme.outline; font.pixelSize: VType.bodyMedium }
        Item { width: 1; height: 16 }
        Repeater {
            model: chat.bubbles
            CardMessage {
                required property var model
                width: column.width
                senderLabel: root.title
                text: model.text
                mine: model.mine
            }
        }
        Item { width: 1; height: 16 }
        VTextField {
            id: field
            objectName: "boxInput"
            width: parent.width
            radius: 60
            color: Qt.alpha(Theme.secondaryContainer, 0.7)
            labelText: "Como podemos ajudar você hoje?"
            helperText: "Ao usar, você aceita as políticas e termos de serviço"
            errorText: chat.inputError
            maxLines: 4
            maxLength: 512
            enabled: !chat.sending && !chat.waiting
            text: chat.inputText
            onTextChanged: chat.inputText = text
            suffixIcon: Component {
                Item {
                    implicitWidth: 40; implicitHeight: 40
                    VBusyIndicator { anchors.fill: parent; visible: chat.sending; running: visible }
                    ToolButton {
                        objectName: "boxSendButton"
                        anchors.fill: parent
                        visible: !chat.sending
                        contentItem: MaterialGlyph { name: "send"; color: Theme.primary }
                        onClicked: chat.sendMessage()
                    }
                }
            }
        }
        Item { width: 1; height: 8 }
    }
}
