import QtQuick
import Velmar.Theme
import Velmar.Presenter

// The circle that tells a donation's state: paid in the secondary colours, everything else in
// the error colours, with the glyph of the state's kind.
Rectangle {
    id: root
    property string kind: "other"   // paid, failure, pending, scheduled, other
    property real glyphSize: 24
    property real ring: 20
    width: glyphSize + 2 * ring
    height: width
    radius: width / 2
    color: kind === "paid" ? Theme.secondaryContainer : Theme.errorContainer
    VIcon {
        anchors.centerIn: parent
        size: root.glyphSize
        color: root.kind === "paid" ? Theme.onSecondaryContainer : Theme.onErrorContainer
        name: root.kind === "paid" ? "Icons.volunteer_activism_outlined"
            : root.kind === "failure" ? "EvaIcons.slashOutline"
            : root.kind === "pending" ? "EvaIcons.clockOutline"
            : root.kind === "scheduled" ? "EvaIcons.calendarOutline"
            : "Icons.attachMoneyOutline"
    }
}
