pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter.Components

ApplicationWindow {
    id: window
    // The sample rows, handed in by the gallery's main.
    required property QtObject people
    width: 1200
    height: 800
    visible: true
    title: "Componentes"
    color: Theme.surface

    GridLayout {
        anchors.fill: parent
        anchors.margins: 16
        columns: 3
        rowSpacing: 16
        columnSpacing: 16

        PieChart {
            Layout.preferredWidth: 240; Layout.preferredHeight: 240
            slices: [{label: "Dízimos", value: 5400}, {label: "Ofertas", value: 2100}, {label: "Eventos", value: 800}]
        }
        BarChart {
            Layout.fillWidth: true; Layout.preferredHeight: 240
            categories: ["jan", "fev", "mar", "abr"]
            series: [{name: "Entradas", values: [1200, 3400, 2800, 4100]}, {name: "Saídas", values: [900, 1500, 3000, 2000]}]
        }
        BarChart {
            Layout.fillWidth: true; Layout.preferredHeight: 240
            stacked: true
            categories: ["jan", "fev", "mar"]
            series: [{name: "A", values: [3, 5, 2]}, {name: "B", values: [1, 2, 6]}]
        }
        LineChart {
            Layout.fillWidth: true; Layout.preferredHeight: 200
            categories: ["01/05", "08/05", "15/05", "22/05"]
            series: [{name: "Presença", values: [120, 180, 150, 210]}]
        }
        LineChart {
            Layout.fillWidth: true; Layout.preferredHeight: 200
            categories: ["01/05", "08/05"]
            series: [{name: "Zero", values: [0, 0]}]
        }
        Column {
            spacing: 8
            GaugeChart { width: 220; height: 120; value: 62; maximum: 100; caption: "Meta" }
            QrCode { width: 120; height: 120; text: "https://velmar.example/checkin?e=42" }
        }
        DataTable {
            Layout.columnSpan: 2
            Layout.fillWidth: true; Layout.preferredHeight: 260
            model: window.people
            columns: [{title: "Nome", role: "name", width: 220}, {title: "Cidade", role: "city", width: 160},
                      {title: "Situação", role: "status", width: 120}, {title: "Id", role: "id", width: 80, align: "right"}]
        }
        RichTextView {
            Layout.fillWidth: true
            source: "## Aviso\n\nCulto **domingo** às 19h. Veja [o mapa](https://velmar.example/mapa).\n\n![rastreador](https://rastreio.example/p.png)"
        }
    }
}
