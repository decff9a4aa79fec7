import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Church.Home

// "Total de Pessoas": the four head counts.
AnalyticsCard {
    id: headCounts
    property int total
    property int members
    property int visitors
    property int frequentAttendees
    title: "Total de Pessoas"
    Column {
        width: parent.width
        spacing: 4
        Repeater {
            model: [["Total: ", headCounts.total], ["Membros: ", headCounts.members], ["Visitantes: ", headCounts.visitors], ["Frequentadores: ", headCounts.frequentAttendees]]
            VText { required property var modelData; text: modelData[0] + modelData[1]; color: Theme.onSurface; font.pixelSize: VType.bodyLarge }
        }
    }
}
