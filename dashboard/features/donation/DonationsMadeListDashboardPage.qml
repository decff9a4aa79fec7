import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Shell
import Velmar.Dashboard.Donation

// "Contribuições": the donations the church received, as cards or a table; each opens its
// details in a bottom sheet.
Item {
    id: page
    objectName: "donationsMadeListPage"

    DonationsMadeListPageController { id: controller }
    ModuleHomeShellState { id: where }
    Component.onCompleted: controller.initState()

    function openDetails(row) {
        const donation = controller.recordAt(row)
        if (donation !== undefined)
            VModal.openBottomSheet(detailsSheet, { donation: donation })
    }
    Component { id: detailsSheet; DonationsMadeDetailsChurchPage {} }

    ModuleListView {
        anchors.fill: parent
        controller: controller.list
        title: "Contribuições"
        showsBack: !where.embedded
        emptyTitle: "Nenhuma doação encontrada"
        emptyText: "Ainda não há doações. Assim que houver, você verá todas aqui."
        columns: [{ title: "", role: "selection", width: 48 },
                  { title: "Opção", role: "optionTitle", width: 180 }, { title: "Status", role: "statusLabel", width: 130 },
                  { title: "Valor", role: "gross", width: 120 }, { title: "Taxas", role: "fee", width: 100 },
                  { title: "Valor final", role: "net", width: 120 }, { title: "Pagamento", role: "typeLabel", width: 120 },
                  { title: "Método", role: "methodLabel", width: 150 }, { title: "Data do pedido", role: "tableDate", width: 150 },
                  { title: "Código do pedido", role: "orderCodeText", width: 150 }, { title: "Contribuinte", role: "giver", width: 180 }]
        // The selection column stays empty: a row opens its details instead of being ticked.
        cellText: (role, v) => role === "selection" ? "☐" : (v === undefined || v === null ? "" : String(v))
        card: Rectangle {
            id: donationCard
            objectName: "donationCard"
            property var record
            property int index
            implicitHeight: content.implicitHeight + 32
            radius: 15
            color: Theme.surfaceContainerHigh
            Row {
                id: content
                x: 16
                width: parent.width - 32
                anchors.verticalCenter: parent.verticalCenter
                spacing: 16
                DonationStatusCircle { kind: donationCard.record ? donationCard.record.statusGlyph : "other"; anchors.verticalCenter: parent.verticalCenter }
                Column {
                    width: content.width - 80
                    spacing: 4
                    VText { width: parent.width; maxLines: 1; text: donationCard.record ? donationCard.record.gross : ""; font.strikeout: true; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                    VText {
                        width: parent.width
                        maxLines: 2
                        text: donationCard.record ? donationCard.record.cardTitle : ""
                        font.bold: true
                        font.strikeout: donationCard.record ? donationCard.record.failure : false
                        color: Theme.onSurface
                    }
                    VText { width: parent.width; maxLines: 1; visible: text !== ""; text: donationCard.record ? donationCard.record.giverLine : ""; color: Theme.onSurfaceVariant }
                    Item {
                        width: parent.width
                        height: dateText.implicitHeight
                        VText { id: dateText; text: donationCard.record ? donationCard.record.cardDate : ""; font.pixelSize: VType.bodySmall; color: Theme.onSurfaceVariant }
                        VText { anchors.right: parent.right; text: donationCard.record ? donationCard.record.statusLabel : ""; font.pixelSize: VType.bodySmall; font.bold: true; color: Theme.onSurface }
                    }
                }
            }
        }
        onOpenRequested: (record, row) => page.openDetails(row)
    }
    ListStates { anchors.fill: parent; list: controller.list; showsBack: !where.embedded; title: "Contribuições" }
}
