import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Church.Home

// "Distribuição por Faixa Etária": one green bar per age group ([{code, label, value}]).
AnalyticsCard {
    id: root
    property var groups: []
    title: "Distribuição por Faixa Etária"
    BarChart {
        width: parent.width
        height: 250
        categories: root.groups.map(g => g.label)
        series: [{ name: "Pessoas", values: root.groups.map(g => g.value), color: "green" }]
    }
}
