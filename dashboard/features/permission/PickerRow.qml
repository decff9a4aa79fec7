import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Theme

// A picker row: the icon square, a bold title (and an optional line under it), a checkbox at the
// end; the whole row is one tap target.
Item {
    id: pickerRow
    property string title
    property string subtitle
    property bool selected
    signal tapped()
    signal checkToggled(bool on)
    implicitHeight: Math.max(64, texts.implicitHeight + 16)

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 8
        spacing: 16
        Rectangle {
            implicitWidth: 40
            implicitHeight: 40
            radius: 10
            color: Theme.secondaryContainer
            VIcon { anchors.centerIn: parent; name: "EvaIcons.personOutline"; size: 22; color: Theme.onSecondaryContainer }
        }
        Column {
            id: texts
            Layout.fillWidth: true
            Text { width: parent.width; text: pickerRow.title; font.bold: true; color: Theme.onSurface; elide: Text.ElideRight; textFormat: Text.PlainText }
            Text { width: parent.width; text: pickerRow.subtitle; visible: text !== ""; maximumLineCount: 2; wrapMode: Text.Wrap; elide: Text.ElideRight; font.pixelSize: 12; color: Theme.onSurfaceVariant; textFormat: Text.PlainText }
        }
        RowCheckBox { row: pickerRow; ringInside: true; checked: pickerRow.selected; onToggled: pickerRow.checkToggled(checked) }
    }
    TapHandler { onTapped: pickerRow.tapped() }
}
