import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Sections

// One schedule: its day and time, its name and how often it repeats.
Rectangle {
    id: root
    property var schedule: ({})
    readonly property real window: KitState.windowWidth > 0 ? KitState.windowWidth : 400
    implicitWidth: SectionRules.scheduleCardWidth(window)
    implicitHeight: Math.max(120, col.implicitHeight + 40)
    radius: 16
    color: Theme.primary
    Column {
        id: col
        x: 20; y: 20
        width: parent.width - 40
        height: parent.height - 40
        spacing: Math.max(4, (height - day.height - name.height - period.height) / 2)
        VText { id: day; objectName: "scheduleDay"; width: parent.width; maxLines: 1
                text: root.schedule.dayText || ""; color: Theme.onPrimary; font.pixelSize: VType.bodyMedium }
        VText { id: name; objectName: "scheduleName"; width: parent.width; maxLines: 2
                text: root.schedule.nameText || ""; color: Theme.onPrimary; font.pixelSize: VType.titleMedium; font.bold: true }
        VText { id: period; objectName: "schedulePeriod"; width: parent.width; maxLines: 1
                text: root.schedule.periodText || ""; color: Theme.onPrimary; font.pixelSize: VType.bodyMedium }
    }
}
