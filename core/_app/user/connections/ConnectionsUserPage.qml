import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Member
import Velmar.App.User.Connections

// "Vínculos e compartilhamentos": the member's links to churches, by status.
Item {
    id: page
    objectName: "connectionsUserPage"

    ConnectionsUserPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        anchors.fill: parent
        controller: ctrl
        title: ""
        pullToRefresh: false
        spacing: 16
        endGap: 36
        rows: ctrl.shown
        chips: ctrl.chips
        showsChips: true
        chipChosen: function (index) { ctrl.filterPeople(ctrl.chips[index].label) }
        showsEmpty: ctrl.showsEmpty
        emptyTitle: "Sem vínculos e compartilhamentos"
        emptyText: ctrl.filterEmptyText
        header: Column {
            spacing: 8
            topPadding: 16
            bottomPadding: 8
            Image {
                anchors.horizontalCenter: parent.horizontalCenter
                source: "image://picture/Velmar/App/User/Member/images/3d_link.svg"
                width: 120
                height: 110
                sourceSize.width: 240; sourceSize.height: 220
                fillMode: Image.PreserveAspectFit
            }
            VText { x: 16; width: parent.width - 32; text: "Vínculos e compartilhamentos"; font.bold: true
                    font.pixelSize: VType.titleLarge; color: Theme.onSurface }
            VText { x: 16; width: parent.width - 32; text: "Aqui você compartilha e configura seus dados com outras igrejas."
                    color: Theme.onSurfaceVariant }
        }
        delegate: Item {
            id: row
            required property var model
            required property int index
            objectName: "connectionRow_" + model.id
            width: ListView.view.width
            implicitHeight: card.height
            Rectangle {
                id: card
                x: 16
                width: parent.width - 32
                height: Math.max(88, texts.implicitHeight + 24)
                radius: 16
                color: Theme.primaryContainer
                HoverHandler { cursorShape: Qt.PointingHandCursor }
                TapTarget { radius: parent.radius + 3; onActivated: ctrl.openShown(row.index) }
                CircleNetworkImage {
                    id: logo
                    x: 12
                    anchors.verticalCenter: parent.verticalCenter
                    visible: row.model.showsLogo
                    width: visible ? 65 : 0
                    height: 65
                    // A delegate taken back from the reuse pool reads its roles before they are
                    // set again: the church may be missing for a moment.
                    url: visible && row.model.church ? row.model.church.logo : ""
                }
                ColumnLayout {
                    id: texts
                    anchors.left: logo.right
                    anchors.leftMargin: 14
                    anchors.right: parent.right
                    anchors.rightMargin: 16
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 2
                    VText { Layout.fillWidth: true; text: row.model.churchDisplayName; font.bold: true; color: Theme.onPrimaryContainer }
                    VText { objectName: "statusLine"; Layout.fillWidth: true; text: row.model.statusLine; color: Theme.onPrimaryContainer }
                }
            }
        }
    }
}
