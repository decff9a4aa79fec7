import QtQuick
import QtQuick.Templates as T
import Velmar.Theme
import Velmar.Presenter

// The user's picture in a circle (a person outline without one), tooltip "Acessar perfil".
Item {
    id: root
    property string avatar
    property real size: 40
    signal clicked()

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Button
    Accessible.name: "Acessar perfil"

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.surfaceContainerHighest
        clip: true
        VIcon {
            anchors.centerIn: parent
            visible: root.avatar === ""
            name: "EvaIcons.personOutline"
            size: root.size * 0.55
            color: Theme.onSurfaceVariant
        }
        // Built only for a user with a picture.
        Loader {
            anchors.fill: parent
            active: root.avatar !== ""
            sourceComponent: ImageNetwork {
                objectName: "profileAvatar"
                round: true
                url: root.avatar
            }
        }
        Rectangle { anchors.fill: parent; radius: width / 2; color: Qt.alpha(Theme.onSurface, hover.hovered ? 0.08 : 0) }
    }
    HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
    TapTarget { radius: width / 2 + 3; onActivated: root.clicked() }
    T.ToolTip.visible: hover.hovered
    T.ToolTip.text: "Acessar perfil"
    T.ToolTip.delay: 500
}
