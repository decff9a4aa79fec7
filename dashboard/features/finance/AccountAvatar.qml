import QtQuick
import Velmar.Theme
import Velmar.Presenter

// An account's round avatar: its colour as the fill, the bank's logo or the account's icon in
// the colour that reads on that fill.
Rectangle {
    id: root
    // An account row (accountRow): color, resource, iconName, hasLogo, hasColor.
    property var account: ({})
    property real size: 60
    width: size
    height: size
    radius: size / 2
    color: account.hasColor ? Theme.colorConvert(account.color) : "transparent"
    ImageNetwork {
        anchors.fill: parent
        round: true
        visible: root.account.hasLogo === true
        url: visible ? root.account.resource : ""
    }
    VIcon {
        objectName: "accountAvatarIcon"
        anchors.centerIn: parent
        visible: root.account.hasLogo !== true
        // A logo is an address for the picture above, never an icon name.
        name: root.account.hasLogo === true ? "" : (root.account.iconName || root.account.resource || "")
        size: root.size / 2
        color: root.account.hasColor ? Theme.contrastingColor(root.account.color) : Theme.onSurfaceVariant
    }
}
