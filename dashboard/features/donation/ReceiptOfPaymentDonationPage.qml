import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Routers
import Velmar.Dashboard.Donation

// The receipt of a paid donation, in a second sheet over its details; shared as a 360 wide image.
ModalPanel {
    id: page
    objectName: "receiptSheet"
    required property var donation
    signal closeRequested()
    implicitHeight: Math.min(content.implicitHeight + bar.height + handleSpace, KitState.windowHeight * 0.9)

    // Not named `receipt`: inside the content that name is the content's own property.
    ReceiptOfPaymentState { id: receiptState; donation: page.donation }

    // Both sheets go before the support page opens.
    function openSupport() {
        VModal.closeTop(undefined)
        VModal.closeTop(undefined)
        Router.push("/suporte/home")
    }

    VAppBar {
        id: bar
        width: parent.width
        backgroundColor: "transparent"
        leading: Component {
            ToolButton {
                objectName: "closeReceipt"
                contentItem: VIcon { name: "EvaIcons.chevronDownOutline"; size: 24; color: Theme.onSurface }
                onClicked: page.closeRequested()
            }
        }
        ToolButton {
            objectName: "shareReceipt"
            enabled: !image.busy
            contentItem: VIcon { name: "EvaIcons.shareOutline"; size: 24; color: Theme.onSurface }
            onClicked: image.share()
        }
    }
    Flickable {
        anchors.top: bar.bottom
        width: parent.width
        height: page.height - bar.height - page.handleSpace
        contentHeight: content.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}
        ReceiptContent { id: content; width: parent.width; receipt: receiptState; onHelpRequested: page.openSupport() }
    }
    ReceiptImage {
        id: image
        fileName: "comprovante-doacao.png"
        content: Component { ReceiptContent { receipt: receiptState } }
    }
}
