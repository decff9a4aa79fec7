import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// A row of a grouped list: icon, bold title over a small subtitle, and a chevron (or another
// trailing sign); the whole row is the tap target.
Item {
    id: row
    property string icon
    property string title
    property string subtitle
    property string trailing: "EvaIcons.chevronRight"
    signal tapped()
    implicitHeight: Math.max(56, texts.implicitHeight + 20)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 16
        // The slot stays when a module has no icon, so the titles line up.
        Item {
            Layout.preferredWidth: 24
            Layout.preferredHeight: 24
            VIcon { anchors.centerIn: parent; name: row.icon; size: 24; color: Theme.primary }
        }
        Column {
            id: texts
            Layout.fillWidth: true
            Text { width: parent.width; text: row.title; font.bold: true; color: Theme.onSurface; elide: Text.ElideRight; textFormat: Text.PlainText }
            Text { width: parent.width; text: row.subtitle; visible: text !== ""; font.pixelSize: 12; color: Theme.onSurfaceVariant; elide: Text.ElideRight; textFormat: Text.PlainText }
        }
        VIcon { name: row.trailing; size: 20; color: Theme.onSurfaceVariant }
    }
    TapTarget { objectName: "rowKeys"; onActivated: row.tapped() }
}
