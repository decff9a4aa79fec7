import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// "Centro de Custos": the church's cost centres.
Item {
    id: root
    objectName: "costCenterFinanceHomePage"

    CostCenterFinanceHomeController { id: costCenters }
    Component.onCompleted: costCenters.initState()

    CatalogListPage {
        anchors.fill: parent
        controller: costCenters
        rows: costCenters.list.model
        title: "Centro de Custos"
        emptyText: costCenters.emptyText
        emptyButton: "Cadastrar Centro de Custo"
        fabLabel: "Novo"
        onOpened: (row) => costCenters.open(row)
        columns: [
            { title: "Nome", role: "title", width: 250 },
            { title: "Descrição", role: "descriptionText", width: 320 }
        ]
        card: Rectangle {
            id: cell
            required property var record
            required property int index
            objectName: "costCenterCard_" + index
            implicitHeight: cardText.implicitHeight + 32
            radius: 16
            color: Theme.secondaryContainer
            Column {
                id: cardText
                x: 16; y: 16
                width: parent.width - 32
                VText { width: parent.width; text: cell.record.title; font.bold: true; color: Theme.onSecondaryContainer }
                VText { width: parent.width; visible: cell.record.hasDescription; text: cell.record.descriptionText
                        font.bold: true; maxLines: 2; color: Theme.onSecondaryContainer }
            }
            TapTarget { radius: 19; onActivated: costCenters.open(cell.index) }
        }
    }
}
