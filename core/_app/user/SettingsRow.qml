import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Theme

// A tappable row of a settings panel: title (with an optional chip), a line and a trailing item.
ColumnLayout {
    id: row
    property string title
    property string line
    property string chip
    property var chipColors
    property Component trailing
    property bool divider: true
    signal tapped()
    Layout.fillWidth: true
    spacing: 0
    Item {
        Layout.fillWidth: true
        implicitHeight: content.implicitHeight + 24
        TapHandler { onTapped: row.tapped() }
        // A trailing control of its own (a switch) takes the keys instead.
        KeyTapTarget { enabled: !(trailingItem.item as Item)?.activeFocusOnTab; radius: 4; onActivated: row.tapped() }
        RowLayout {
            id: content
            anchors.fill: parent
            anchors.margins: 12
            ColumnLayout {
                Layout.fillWidth: true
                RowLayout {
                    VText { text: row.title; font.bold: true; font.pixelSize: VType.titleMedium }
                    Rectangle {
                        visible: row.chip !== ""
                        radius: 8
                        implicitWidth: chipText.implicitWidth + 16
                        implicitHeight: chipText.implicitHeight + 6
                        color: row.chipColors ? row.chipColors.background : Theme.secondaryContainer
                        VText { id: chipText; anchors.centerIn: parent; text: row.chip; font.pixelSize: VType.bodySmall
                                color: row.chipColors ? row.chipColors.foreground : Theme.onSecondaryContainer }
                    }
                }
                VText { Layout.fillWidth: true; text: row.line; color: Theme.onSurfaceVariant }
            }
            Loader { id: trailingItem; sourceComponent: row.trailing }
        }
    }
    MenuSeparator { visible: row.divider; Layout.fillWidth: true }
}
