import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell

// The app bar of a church module's reports page: "Relatórios" and, under it, the period pill
// that opens the range picker once a report is loaded. Inside the church home page it has no
// back control and a title spacing of 20.
VAppBar {
    id: bar
    required property ChurchReportPage controller
    title: "Relatórios"
    automaticallyImplyLeading: !place.embedded
    titleSpacing: place.embedded ? 20 : 8

    ModuleHomeShellState { id: place }
    DateRangePicker {
        id: rangePicker
        title: "Selecione o período"
        minimumDate: new Date(2020, 0, 1)
        maximumDate: new Date(2100, 0, 1)
        onPicked: (start, end) => bar.controller.choosePeriod(start, end)
    }

    bottomContent: Component {
        Item {
            implicitHeight: 60
            Rectangle {
                objectName: "periodPill"
                anchors.centerIn: parent
                width: Math.min(parent.width - 32, pillRow.implicitWidth + 48)
                height: 48
                radius: 80
                color: Theme.primaryContainer
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 12
                    VIcon { name: "EvaIcons.calendarOutline"; size: 22; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
                    VText { text: bar.controller.periodText; font.bold: true; font.pixelSize: 18; color: Theme.onPrimaryContainer; anchors.verticalCenter: parent.verticalCenter }
                }
                TapTarget {
                    enabled: bar.controller.loaded
                    radius: parent.radius
                    onActivated: rangePicker.openRange(bar.controller.startDate, bar.controller.endDate)
                }
            }
        }
    }
}
