import QtQuick
import Velmar.Theme
import Velmar.Presenter.Components

// Operations per hour: one primary bar per hour with operations, the count scale on the right.
Item {
    id: root
    property var bars: []           // [{label, count, tip}]
    objectName: "operationsBarChart"
    implicitHeight: 170 + 32
    BarChart {
        x: 16; y: 16
        width: Math.min(500, root.width) - 32
        height: 170
        categories: root.bars.map(b => b.label)
        series: [{ name: "Operações", values: root.bars.map(b => b.count), color: Theme.primary }]
        barWidth: 30
        leftAxis: false
        rightAxis: true
        showGrid: false
        labelHeight: 22
        labelInterval: 1
        valueText: v => String(Math.round(v))
        tooltipText: (s, i, v) => root.bars[i] ? root.bars[i].tip : ""
    }
}
