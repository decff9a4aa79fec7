import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// An account page's title: its avatar, nickname and a downward arrow; a tap opens the switcher.
Rectangle {
    id: pill
    objectName: "accountPill"
    // accountRow of the account.
    property var account: ({})
    signal tapped()
    implicitWidth: row.implicitWidth + 24
    implicitHeight: 44
    radius: height / 2
    color: tap.pressed ? Theme.surfaceContainerHighest : Theme.surfaceContainerHigh
    Row {
        id: row
        x: 6
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8
        AccountAvatar { size: 34; account: pill.account; anchors.verticalCenter: parent.verticalCenter }
        VText {
            anchors.verticalCenter: parent.verticalCenter
            text: pill.account.nickname || ""
            font.bold: true
            color: Theme.onSurface
            maxLines: 1
        }
        VIcon { anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.arrowIosDownward"; size: 18; color: Theme.onSurface }
    }
    TapTarget { id: tap; radius: height / 2 + 3; onActivated: pill.tapped() }
}
