pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Theme

// One week, Sunday first, with arrows to the weeks around it; weekends in the error tone, today
// ringed, the picked day filled. picked(iso) gives the day as "yyyy-MM-dd".
Item { // qmllint disable alias
    id: strip
    property alias selectedDate: week.selectedDate
    property alias minimumDate: week.minimumDate
    property alias maximumDate: week.maximumDate
    readonly property alias controller: week
    signal picked(string iso)

    implicitHeight: column.implicitHeight
    implicitWidth: 360

    WeekStripState { id: week; onPicked: (iso) => strip.picked(iso) }

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        spacing: 4
        RowLayout {
            Layout.fillWidth: true
            ToolButton { objectName: "weekBack"; text: "‹"; enabled: week.canGoBack; onClicked: week.previous() }
            Label {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: week.title
                color: Theme.onSurface
                font.bold: true
            }
            ToolButton { objectName: "weekForward"; text: "›"; enabled: week.canGoForward; onClicked: week.next() }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 4
            Repeater {
                model: week.days
                delegate: Rectangle {
                    id: dayCell
                    required property var modelData
                    objectName: "weekDay " + modelData.iso
                    Layout.fillWidth: true
                    Layout.preferredHeight: 56
                    radius: 12
                    color: modelData.selected ? Theme.primary : "transparent"
                    border.width: modelData.today && !modelData.selected ? 1 : 0
                    border.color: Theme.primary
                    opacity: modelData.selectable ? 1 : 0.38
                    Column {
                        anchors.centerIn: parent
                        spacing: 2
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: dayCell.modelData.weekDay
                            font.pixelSize: 11
                            color: dayCell.modelData.selected ? Theme.onPrimary : (dayCell.modelData.weekend ? Theme.error : Theme.onSurfaceVariant)
                        }
                        Label {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: dayCell.modelData.day
                            font.bold: true
                            color: dayCell.modelData.selected ? Theme.onPrimary : (dayCell.modelData.weekend ? Theme.error : Theme.onSurface)
                        }
                    }
                    TapTarget {
                        enabled: dayCell.modelData.selectable
                        keepsPress: true
                        radius: dayCell.radius + 3
                        onActivated: week.choose(dayCell.modelData.iso)
                    }
                }
            }
        }
    }
}
