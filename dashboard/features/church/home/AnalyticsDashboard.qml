import QtQuick
import Velmar.Dashboard.Church.Home

// The people-analytics area: the selected panels in rows (3, 2 or 1 per row by width), each
// panel's width by its weight; no space at all while nothing is selected.
Item {
    id: root
    readonly property var rows: ChurchAnalytics.rows(width)
    implicitHeight: rows.length === 0 ? 0 : column.implicitHeight + 32

    Column {
        id: column
        x: 16
        y: 16
        width: parent.width - 32
        spacing: 16
        Repeater {
            model: root.rows
            Row {
                id: row
                required property var modelData
                readonly property real weights: modelData.reduce((sum, p) => sum + p.weight, 0)
                readonly property real tallest: {
                    let h = 0
                    for (let i = 0; i < panels.count; ++i) if (panels.itemAt(i)) h = Math.max(h, panels.itemAt(i).implicitHeight)
                    return h
                }
                width: parent.width
                spacing: 16
                Repeater {
                    id: panels
                    model: row.modelData
                    Loader {
                        required property var modelData
                        width: (row.width - row.spacing * (row.modelData.length - 1)) * modelData.weight / row.weights
                        height: row.tallest
                        sourceComponent: modelData.type === "totalPeople" ? totalPeople
                                       : modelData.type === "genderDistribution" ? gender : ageGroups
                    }
                }
            }
        }
    }
    Component {
        id: totalPeople
        TotalPeopleWidget {
            total: ChurchAnalytics.totals.total
            members: ChurchAnalytics.totals.members
            visitors: ChurchAnalytics.totals.visitors
            frequentAttendees: ChurchAnalytics.totals.frequentAttendees
        }
    }
    Component { id: gender; GenderDistributionWidget { sections: ChurchAnalytics.sexes } }
    Component { id: ageGroups; AgeGroupDistributionWidget { groups: ChurchAnalytics.ageGroups } }
}
