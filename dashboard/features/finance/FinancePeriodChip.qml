import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components

// The period pill of the report pages: a tap opens the range picker (2020 to 2100) on the
// current period and hands a confirmed range to the page's state.
Rectangle {
    id: chip
    objectName: "periodChip"
    // A FinancePeriodPage.
    property var periodState
    property bool active: true
    implicitWidth: chipRow.implicitWidth + 32
    implicitHeight: 44
    radius: 80
    color: Theme.primaryContainer
    opacity: active ? 1 : 0.6

    Row {
        id: chipRow
        anchors.centerIn: parent
        spacing: 12
        VIcon { anchors.verticalCenter: parent.verticalCenter; name: "EvaIcons.calendarOutline"; color: Theme.onPrimaryContainer }
        VText {
            objectName: "periodText"
            anchors.verticalCenter: parent.verticalCenter
            text: chip.periodState ? chip.periodState.periodText : ""
            font.bold: true
            font.pixelSize: VType.titleMedium
            color: Theme.onPrimaryContainer
        }
    }
    MouseArea {
        anchors.fill: parent
        enabled: chip.active
        cursorShape: Qt.PointingHandCursor
        onClicked: picker.openRange(chip.periodState.periodStart, chip.periodState.periodEnd)
    }
    KeyTapTarget {
        objectName: "periodKey"
        radius: 83
        enabled: chip.active
        onActivated: picker.openRange(chip.periodState.periodStart, chip.periodState.periodEnd)
    }
    DateRangePicker {
        id: picker
        title: "Selecione o período"
        minimumDate: chip.periodState ? chip.periodState.firstPickable : new Date(2020, 0, 1)
        maximumDate: chip.periodState ? chip.periodState.lastPickable : new Date(2100, 0, 1)
        onPicked: (first, last) => chip.periodState.choosePeriod(first, last)
    }
}
