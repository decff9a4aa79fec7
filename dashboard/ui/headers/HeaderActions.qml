import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Routers

// The right side of both headers: one pill with the public page (church header only), help,
// settings and assistant buttons, then the profile button.
Row {
    id: root
    property bool showsPublicPage: false
    property string publicPageTooltip
    property string profileTarget
    required property HeaderUserState user
    signal publicPageRequested()

    spacing: 12

    Rectangle {
        anchors.verticalCenter: parent.verticalCenter
        width: pill.implicitWidth + 8
        height: 48
        radius: height / 2
        color: Theme.surfaceContainerHigh
        Row {
            id: pill
            anchors.centerIn: parent
            spacing: 2
            // Built only where shown (the home's header never shows it).
            Loader {
                active: root.showsPublicPage
                visible: active
                sourceComponent: HeaderIconButton {
                    objectName: "publicPageButton"
                    icon: "EvaIcons.externalLinkOutline"
                    tooltip: root.publicPageTooltip
                    onClicked: root.publicPageRequested()
                }
            }
            HeaderIconButton {
                objectName: "supportButton"
                icon: "EvaIcons.questionMarkCircleOutline"
                tooltip: "Suporte da Plataforma"
                onClicked: Router.push("/suporte/home")
            }
            HeaderIconButton {
                objectName: "settingsButton"
                icon: "EvaIcons.settings2Outline"
                tooltip: "Configurações"
                onClicked: Router.push("/app/settings")
            }
            HeaderIconButton {
                objectName: "assistantButton"
                visible: root.user.hasUserId
                glyph: "\ue65f"  // auto_awesome: sparkles
                tooltip: "Nerio AI"
                color: Theme.primary
                onClicked: Router.push("/suporte/ai/nerio")
            }
        }
    }
    ProfileButton {
        objectName: "profileButton"
        anchors.verticalCenter: parent.verticalCenter
        avatar: root.user.avatar
        onClicked: Router.push(root.profileTarget)
    }
}
