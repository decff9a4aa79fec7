import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Theme

// A statistic: icon and title, the value large in the accent colour; with a comparison, the
// growth badge and the previous value.
Rectangle {
    id: card
    property var stats: ({})
    property string icon: "EvaIcons.activityOutline"
    property color accent: Theme.primary
    implicitHeight: column.implicitHeight + 32
    radius: 12
    color: Theme.surfaceContainerLow
    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 8
        RowLayout {
            spacing: 8
            Rectangle {
                implicitWidth: 36; implicitHeight: 36; radius: 8
                color: Qt.alpha(card.accent, 0.15)
                VIcon { anchors.centerIn: parent; name: card.icon; size: 20; color: card.accent }
            }
            Text { Layout.fillWidth: true; text: card.stats.title || ""; font.bold: true; color: Theme.onSurface; wrapMode: Text.Wrap }
        }
        RowLayout {
            spacing: 8
            Text { objectName: "metricValue"; text: card.stats.value || "0"; font.bold: true; font.pixelSize: 28; color: card.accent }
            Rectangle {
                objectName: "growthBadge"
                visible: !!card.stats.badge
                implicitWidth: badgeRow.implicitWidth + 12
                implicitHeight: 24
                id: growthBadge
                radius: 12
                readonly property color tone: card.stats.trend === "up" ? "#43A047" : card.stats.trend === "down" ? "#E53935" : "#9E9E9E"
                color: Qt.alpha(tone, 0.15)
                Row {
                    id: badgeRow
                    anchors.centerIn: parent
                    spacing: 2
                    VIcon { size: 14; color: growthBadge.tone; name: card.stats.trend === "up" ? "EvaIcons.trendingUp" : card.stats.trend === "down" ? "EvaIcons.trendingDown" : "EvaIcons.minus" }
                    Text { text: card.stats.badge || ""; font.pixelSize: 12; font.bold: true; color: growthBadge.tone }
                }
            }
        }
        Text { visible: !!card.stats.previousLine; text: card.stats.previousLine || ""; font.pixelSize: 12; color: Theme.onSurfaceVariant }
    }
}
