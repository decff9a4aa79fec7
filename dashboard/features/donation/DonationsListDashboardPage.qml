import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Donation

// "Doações": the church's donation options as cards or a table, with the publication chips,
// the favourite pin and "Nova opção". Entry 0 of the donation module.
Item {
    id: page
    objectName: "donationsListPage"

    DonationsListPageController { id: controller }
    ModuleHomeShellState { id: where }
    Component.onCompleted: controller.initState()

    ModuleListView {
        anchors.fill: parent
        controller: controller.list
        title: "Doações"
        showsBack: !where.embedded
        emptyTitle: "Nenhuma doação encontrada"
        emptyText: controller.emptyText
        newLabel: "Nova opção"
        columns: [{ title: "Nome", role: "title", width: 150 }, { title: "Descrição", role: "description", width: 250 },
                  { title: "Status", role: "visibility", width: 90, align: "center", icon: true }]
        barActions: ToolButton {
            objectName: "favoritePin"
            ToolTip.visible: hovered
            ToolTip.text: "Fixar no início"
            contentItem: VIcon { name: controller.favorite ? "EvaIcons.pin" : "EvaIcons.pinOutline"; size: 20; color: Theme.onSurface }
            onClicked: controller.toggleFavorite()
        }
        card: Rectangle {
            id: optionCard
            property var record
            property int index
            implicitHeight: Math.max(84, content.implicitHeight + 40)
            radius: 15
            color: Theme.primaryContainer
            Row {
                id: content
                x: 20
                width: parent.width - 40
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                ImageNetwork {
                    visible: optionCard.record && optionCard.record.hasCover
                    width: visible ? 76 : 0
                    height: 76
                    radius: 16
                    url: optionCard.record && optionCard.record.hasCover ? optionCard.record.cover : ""
                }
                Column {
                    width: content.width - (optionCard.record && optionCard.record.hasCover ? 92 : 0)
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 10
                    Row {
                        width: parent.width
                        spacing: 8
                        VIcon {
                            name: optionCard.record && optionCard.record.visibility ? "EvaIcons.checkmarkCircle2Outline" : "EvaIcons.closeSquareOutline"
                            size: 20
                            color: Theme.onPrimaryContainer
                        }
                        VText {
                            width: parent.width - 28
                            maxLines: 2
                            text: optionCard.record ? optionCard.record.title : ""
                            font.bold: true
                            font.pixelSize: VType.titleMedium
                            color: Theme.onPrimaryContainer
                        }
                    }
                    VText { width: parent.width; text: optionCard.record ? optionCard.record.description : ""; color: Theme.onPrimaryContainer }
                }
            }
        }
        onOpenRequested: (record, row) => controller.open(row)
        onCreateRequested: controller.create()
    }
    ListStates { anchors.fill: parent; list: controller.list; showsBack: !where.embedded; title: "Doações" }
}
