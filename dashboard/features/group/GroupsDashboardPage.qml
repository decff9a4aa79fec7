import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Headers
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Group
import Velmar.Theme

// The church's groups: two chip rows (visibility, subscription), cards or table, "Carregar
// mais", a new group and each group's details.
Item {
    id: page
    objectName: "groupsDashboardPage"

    GroupsDashboardPageController { id: ctrl }
    ModuleHomeShellState { id: shell }

    Rectangle { anchors.fill: parent; color: Theme.surface }

    Column {
        anchors.fill: parent
        ChurchHeaderSlot {
            id: header
            width: parent.width
            active: shell.showsHeader(KitState.windowWidth, shell.embedded)
        }
        ModuleListView {
            width: parent.width
            height: parent.height - header.height
            controller: ctrl.groups
            title: "Grupos"
            emptyTitle: "Nenhum grupo encontrado"
            emptyTitleSize: VType.bodyMedium
            emptyText: ctrl.emptyText
            newLabel: "Adicionar Grupo"
            columns: [{ title: "Título", role: "title", width: 150 },
                      { title: "Descrição", role: "description", width: 250 },
                      { title: "Status de Visibilidade", role: "visibilityStatus", width: 170 },
                      { title: "Status de Inscrição", role: "subscriptionStatus", width: 150 }]
            cellText: (role, value) => {
                if (role === "visibilityStatus") return ctrl.visibilityLabel(value || "")
                if (role === "subscriptionStatus") return ctrl.subscriptionLabel(value || "")
                return value ? String(value) : ""
            }
            card: Rectangle {
                id: card
                property var record
                property int index
                // An empty cover text still takes the image slot; no cover leaves a gap.
                readonly property bool hasCover: !!record && record.cover !== null && record.cover !== undefined
                implicitHeight: Math.max(84, Math.max(texts.implicitHeight, hasCover ? 76 : 0) + 16)
                radius: 15
                color: Theme.primaryContainer
                ImageNetwork {
                    id: cover
                    visible: card.hasCover
                    x: 4
                    anchors.verticalCenter: parent.verticalCenter
                    width: visible ? 76 : 0
                    height: 76
                    radius: 16
                    url: card.hasCover ? card.record.cover : ""
                }
                Column {
                    id: texts
                    x: cover.width + 16
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - x - 12
                    spacing: 4
                    Row {
                        width: parent.width
                        spacing: 8
                        VIcon {
                            id: statusIcon
                            name: card.record && card.record.visibilityStatus === "public" ? "checkmark" : "close"
                            size: 18
                            color: Theme.onPrimaryContainer
                        }
                        VText {
                            width: parent.width - statusIcon.width - 8
                            font.bold: true
                            color: Theme.onPrimaryContainer
                            text: card.record ? card.record.title : ""
                        }
                    }
                    VText {
                        width: parent.width
                        maxLines: 1
                        color: Theme.onPrimaryContainer
                        text: card.record ? card.record.description : ""
                    }
                }
            }
            onOpenRequested: (record, row) => ctrl.openGroup(row, record.id)
            onCreateRequested: ctrl.newGroup()
        }
    }

    Component.onCompleted: ctrl.initState()
}
