import QtQuick
import QtQuick.Controls
import QtQuick.Controls.Material
import QtQuick.Layouts

// The password dialog of the app lock, over the whole window: nothing behind it takes input
// until the user signs in or cancels.
Item {
    id: root
    objectName: "localAuthDialog"
    required property var prompt
    anchors.fill: parent
    z: 100000

    // The window's shortcuts (Escape goes back a page) would take the key before the dialog:
    // while it is up, Escape is its own, from the field or a button alike.
    Keys.onShortcutOverride: (event) => event.accepted = event.key === Qt.Key_Escape
    Keys.onEscapePressed: root.prompt.cancel()

    function submit() {
        // The field lets go of the password as soon as it is handed over.
        const text = password.text
        password.text = ""
        root.prompt.submit(text)
    }

    Rectangle {
        anchors.fill: parent
        color: root.Material.backgroundDimColor
    }
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: (wheel) => wheel.accepted = true
    }

    Pane {
        anchors.centerIn: parent
        width: Math.min(root.width - 48, 420)
        padding: 24
        background: Rectangle {
            color: root.Material.dialogColor
            radius: 12
        }

        ColumnLayout {
            anchors.left: parent.left
            anchors.right: parent.right
            spacing: 16

            Label {
                objectName: "localAuthReason"
                Layout.fillWidth: true
                text: root.prompt.reason
                wrapMode: Text.Wrap
                font.bold: true
                font.pixelSize: 18
            }
            Label {
                Layout.fillWidth: true
                text: "Conta: " + root.prompt.account
                visible: root.prompt.account.length > 0
                opacity: 0.7
            }
            TextField {
                id: password
                objectName: "localAuthPassword"
                Layout.fillWidth: true
                echoMode: TextInput.Password
                placeholderText: "Senha"
                enabled: !root.prompt.busy
                onAccepted: root.submit()
            }
            Label {
                objectName: "localAuthError"
                Layout.fillWidth: true
                text: root.prompt.errorText
                visible: text.length > 0
                color: root.Material.color(Material.Red)
                wrapMode: Text.Wrap
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 8
                BusyIndicator {
                    running: root.prompt.busy
                    visible: running
                    implicitWidth: 32
                    implicitHeight: 32
                }
                Button {
                    objectName: "localAuthCancel"
                    text: "Cancelar"
                    flat: true
                    onClicked: root.prompt.cancel()
                }
                Button {
                    objectName: "localAuthSubmit"
                    text: "Entrar"
                    highlighted: true
                    enabled: !root.prompt.busy
                    onClicked: root.submit()
                }
            }
        }
    }

    Connections {
        target: root.prompt
        function onChanged() {
            if (!root.prompt.busy)
                password.forceActiveFocus()
        }
    }
    // Created first, put over the window after: the focus can only be taken once it is there,
    // or the row that opened it keeps the keys.
    onParentChanged: if (parent) password.forceActiveFocus()
}
