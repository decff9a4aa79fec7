import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Church.Home

// "Distribuição por Sexo": a ring chart of the sexes ([{code, label, color, value, title}]).
AnalyticsCard {
    id: root
    property var sections: []
    title: "Distribuição por Sexo"
    Column {
        width: parent.width
        spacing: 8
        Item {
            width: parent.width
            height: 200
            PieChart {
                id: pie
                anchors.centerIn: parent
                width: 200
                height: 200
                slices: root.sections.map(s => ({ label: s.label, value: s.value, color: s.color }))
            }
            Rectangle {  // the hole in the centre
                anchors.centerIn: parent
                width: 60
                height: 60
                radius: 30
                color: Theme.surfaceContainerLow
            }
        }
        Flow {
            width: parent.width
            spacing: 8
            Repeater {
                model: root.sections
                Rectangle {
                    id: legendEntry
                    required property var modelData
                    width: legend.implicitWidth + 16
                    height: legend.implicitHeight + 8
                    radius: 6
                    color: modelData.color
                    VText { id: legend; anchors.centerIn: parent; text: legendEntry.modelData.title; color: "white"
                            font.pixelSize: VType.px(12); font.bold: true }
                }
            }
        }
    }
}
