import QtQuick
import QtQuick.Controls
import Velmar.Presenter
import Velmar.Presenter.Documents
import Velmar.Theme

// The registry certificate in the document viewer, with share and open-outside actions.
VScaffold {
    id: sheet
    objectName: "cnpjDocumentSheet"
    property string address
    property var controller
    signal closeRequested()
    implicitWidth: 720
    implicitHeight: 640
    appBar: VAppBar {
        title: "Documento"
        automaticallyImplyLeading: false
        leading: Component {
            ToolButton {
                objectName: "closeDocument"
                onClicked: sheet.closeRequested()
                contentItem: VIcon { name: "close"; size: 20 }
            }
        }
        ToolButton {
            objectName: "shareDocument"
            contentItem: VIcon { name: "shareOutline"; size: 20 }
            onClicked: sheet.controller.shareDocument(sheet.address)
        }
        ToolButton {
            objectName: "openDocument"
            contentItem: VIcon { name: "externalLinkOutline"; size: 20 }
            onClicked: sheet.controller.openDocument(sheet.address)
        }
    }
    body: DocumentPageViewerCloud { file: ({ url: sheet.address }) }
}
