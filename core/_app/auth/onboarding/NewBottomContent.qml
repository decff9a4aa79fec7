import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// The e-mail entry under the cards.
Column {
    id: root
    property var controller
    spacing: 0
    // Shown, it takes the keys: what is typed next is the e-mail.
    onVisibleChanged: if (visible) emailField.input.forceActiveFocus()
    MouseArea {
        width: 40; height: 40
        cursorShape: Qt.PointingHandCursor
        onClicked: root.controller.closeEmailEntry()
        AuthIcon { anchors.centerIn: parent; name: "EvaIcons.close" }
        KeyTapTarget { objectName: "closeEmailEntry"; radius: 23; onActivated: root.controller.closeEmailEntry() }
    }
    Item { width: 1; height: 20 }
    Text {
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        text: "Entre com\nseu e-mail"
        color: Theme.onSurface
        font.pixelSize: VType.px(45); font.weight: Font.Bold
        lineHeight: 0.9
    }
    Item { width: 1; height: 20 }
    VTextField {
        id: emailField
        objectName: "emailField"
        x: 20
        width: parent.width - 40
        labelText: "Digite seu e-mail"
        errorText: root.controller.emailError
        inputMethodHints: Qt.ImhEmailCharactersOnly | Qt.ImhNoAutoUppercase
        text: root.controller.email
        onChanged: (t) => root.controller.email = t
        onFieldSubmitted: root.controller.submit()
    }
    Item { width: 1; height: 10 }
}
