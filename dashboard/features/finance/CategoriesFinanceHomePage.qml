import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Dashboard.Finance

// "Categorias": the church's income and expense categories.
Item {
    id: root
    objectName: "categoriesFinanceHomePage"

    CategoriesFinanceHomeController { id: categories }
    Component.onCompleted: categories.initState()

    CatalogListPage {
        anchors.fill: parent
        controller: categories
        rows: categories.shown
        title: "Categorias"
        chipLabels: ["Receitas", "Despesas"]
        selectedChip: categories.selectedFilter
        emptyText: categories.emptyText
        emptyButton: "Cadastrar Categoria"
        fabLabel: "Nova"
        onChipChosen: (label) => categories.selectedFilter = label
        onOpened: (row) => categories.openShown(row)
        columns: [
            { title: "Ícone", role: "icon", width: 70, align: "center", icon: true },
            { title: "Nome", role: "name", width: 250 },
            { title: "Descrição", role: "descriptionText", width: 320 }
        ]
        cellIcon: (role, value, record) => ({ name: value, color: record.colorHex })
        card: Rectangle {
            id: cell
            required property var record
            required property int index
            objectName: "categoryCard_" + index
            implicitHeight: Math.max(72, cardText.implicitHeight + 32)
            radius: 16
            color: Theme.secondaryContainer
            Row {
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 32
                spacing: 12
                Rectangle {
                    width: 48; height: 48; radius: 24
                    color: cell.record.colorHex
                    VIcon { anchors.centerIn: parent; name: cell.record.icon; size: 22; color: cell.record.contrastColor }
                }
                Column {
                    id: cardText
                    width: parent.width - 48 - 12 - (lock.visible ? 36 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    VText { width: parent.width; text: cell.record.name; font.bold: true; color: Theme.onSecondaryContainer }
                    VText { width: parent.width; visible: cell.record.hasDescription; text: cell.record.descriptionText
                            font.bold: true; maxLines: 2; color: Theme.onSecondaryContainer }
                }
                VIcon { id: lock; visible: cell.record.system === true; anchors.verticalCenter: parent.verticalCenter
                        name: "EvaIcons.lockOutline"; size: 22; color: Theme.onSecondaryContainer }
            }
            TapTarget { radius: 19; enabled: cell.record.system !== true; onActivated: categories.openShown(cell.index) }
        }
    }
}
