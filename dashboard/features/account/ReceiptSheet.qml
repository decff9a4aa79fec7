import QtQuick
import QtQuick.Controls
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Routers

// A receipt in a bottom sheet: close at the left, share at the right, the content scrolling
// below; shared as an image 360 wide in the current theme.
ModalPanel {
    id: page
    property Component receiptContent
    property string fileName: "comprovante.png"
    // A refusal of the platform is explained, a share that needs a gesture dropped quietly.
    property bool explainsRefusal: false
    // Sheets stacked under this one that go too before the support page opens.
    property int sheetsBelow: 0
    signal closeRequested()
    implicitHeight: Math.min(body.implicitHeight + bar.height + handleSpace, KitState.windowHeight * 0.9)

    function openSupport() {
        for (let i = 0; i <= sheetsBelow; ++i) VModal.closeTop(undefined)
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
        contentHeight: body.implicitHeight
        clip: true
        ScrollBar.vertical: ScrollBar {}
        Loader {
            id: body
            width: parent.width
            sourceComponent: page.receiptContent
        }
    }
    ReceiptImage {
        id: image
        fileName: page.fileName
        explainsRefusal: page.explainsRefusal
        content: page.receiptContent
    }
}
