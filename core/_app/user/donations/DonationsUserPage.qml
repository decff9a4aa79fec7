import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.User.Member
import Velmar.App.User.Donations

// "Minhas contribuições": the member's donations to churches and to the platform.
Item {
    id: page
    objectName: "donationsUserPage"

    DonationsUserPageController { id: ctrl }
    Component.onCompleted: ctrl.initState()

    MemberListScreen {
        anchors.fill: parent
        controller: ctrl
        title: "Minhas contribuições"
        emptyImage: "image://picture/Velmar/App/User/Member/images/3d_heart.svg"
        emptyTitle: "Contribuições"
        delegate: Item {
            id: row
            required property var model
            required property int index
            objectName: "donationRow_" + model.id
            width: ListView.view ? ListView.view.width : 0
            implicitHeight: Math.max(80, texts.implicitHeight + 24)
            Rectangle { anchors.fill: parent; color: hover.hovered ? Qt.alpha(Theme.onSurface, 0.05) : "transparent" }
            HoverHandler { id: hover; cursorShape: Qt.PointingHandCursor }
            TapTarget { radius: 4; onActivated: ctrl.open(row.index) }
            Rectangle {
                id: badge
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: 48
                height: 48
                radius: 24
                color: row.model.paid ? Theme.secondaryContainer : Theme.errorContainer
                VIcon {
                    anchors.centerIn: parent
                    size: 24
                    color: row.model.paid ? Theme.onSecondaryContainer : Theme.onErrorContainer
                    name: row.model.glyph === "failure" ? "EvaIcons.slash"
                        : row.model.glyph === "pending" ? "EvaIcons.clockOutline"
                        : row.model.glyph === "scheduled" ? "EvaIcons.calendarOutline"
                        : row.model.glyph === "paid" ? "Icons.volunteer_activism_outlined" : "EvaIcons.pricetagsOutline"
                }
            }
            ColumnLayout {
                id: texts
                anchors.left: badge.right
                anchors.leftMargin: 12
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                spacing: 2
                VText { objectName: "donationHeading"; Layout.fillWidth: true; text: row.model.heading; font.bold: true
                        font.strikeout: row.model.struck; maxLines: 2
                        color: Theme.onSurface }
                VText { Layout.fillWidth: true; visible: text !== ""; text: row.model.churchLine; color: Theme.onSurfaceVariant }
                // The date keeps its one line; a long status wraps on the right instead.
                RowLayout {
                    Layout.fillWidth: true
                    VText { objectName: "donationDate"; Layout.alignment: Qt.AlignTop; text: row.model.createdText
                            font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                    VText { objectName: "donationStatus"; Layout.fillWidth: true; Layout.alignment: Qt.AlignTop
                            textAlign: Text.AlignRight; text: row.model.statusText; font.pixelSize: VType.bodySmall
                            font.bold: true; color: Theme.onSurface }
                }
            }
        }
    }
}
