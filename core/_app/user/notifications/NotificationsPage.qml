import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Member
import Velmar.App.User.Notifications

// "Notificações" of the member or of the current church; a row with a link opens it.
Item {
    id: page
    objectName: "notificationsPage"
    property string type: "user"

    NotificationsPageController { id: ctrl; audience: page.type }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        anchors.fill: parent
        controller: ctrl
        title: "Notificações"
        titleShown: true
        emptyImage: "image://picture/Velmar/App/User/Member/images/3d_bell.svg"
        emptyTitle: "Sem notificações"
        delegate: Item {
            id: row
            required property var model
            required property int index
            objectName: "notificationRow_" + model.id
            width: ListView.view.width
            implicitHeight: Math.max(84, texts.implicitHeight + 24)
            HoverHandler { id: hover; cursorShape: (row.model.link || "") !== "" ? Qt.PointingHandCursor : Qt.ArrowCursor }
            // A notice without a link opens nothing.
            TapTarget { enabled: (row.model.link || "") !== ""; radius: 4; onActivated: ctrl.openLink(row.index) }
            Rectangle { anchors.fill: parent; color: hover.hovered ? Qt.alpha(Theme.onSurface, 0.05) : "transparent" }
            Rectangle {
                id: avatar
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 56
                height: 56
                radius: 28
                color: Theme.secondaryContainer
                CircleNetworkImage { anchors.fill: parent; visible: row.model.avatarKind === "image"; url: visible ? row.model.avatarSource : "" }
                LogoVelmarSvg {
                    anchors.centerIn: parent
                    visible: row.model.avatarKind === "logo"
                    size: 28
                }
                VIcon { anchors.centerIn: parent; visible: row.model.avatarKind === "icon"; name: row.model.avatarSource
                        size: 26; color: Theme.onSecondaryContainer }
            }
            ColumnLayout {
                id: texts
                anchors.left: avatar.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                VText { Layout.fillWidth: true; visible: row.model.hasTitle; text: row.model.title || ""; font.bold: true
                        maxLines: 1; color: Theme.onSurface }
                VText { Layout.fillWidth: true; visible: row.model.hasDescription; text: row.model.description || ""
                        maxLines: 2; color: Theme.onSurface }
                VText { text: row.model.createdText; color: Theme.onSurfaceVariant; font.pixelSize: VType.bodySmall }
            }
        }
    }
}
