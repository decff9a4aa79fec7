import QtQuick
import Velmar.App.Auth
import Velmar.Presenter
import Velmar.Theme

// The e-mail entry under the cards.
Column {
    id: root
    property var controller
    spacing: 0
    MouseArea {
        width: 40; height: 40
        cursorShape: Qt.PointingHandCursor
        onClicked: root.controller.closeEmailEntry()
        AuthIcon { anchors.centerIn: parent; name: "EvaIcons.close" }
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
