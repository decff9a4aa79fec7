pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Documents

// The cloud document viewer: a document at --document-url, an address that cannot be reached,
// and a file without an address.
Window {
    id: window
    visible: true
    title: "Velmar: documento"
    property string documentUrl
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    Item {
        id: content
        anchors.fill: parent
        QzGrid {
            width: parent.width
            padding: 16
            breakpoints: [560, 900]
            horizontalSpacing: 16
            verticalSpacing: 16
            Repeater {
                model: [
                    { title: "Documento", url: window.documentUrl },
                    { title: "Endereço fora do ar", url: "http://127.0.0.1:9/ata.pdf" },
                    { title: "Sem endereço", url: "" }
                ]
                delegate: GallerySection {
                    id: section
                    required property var modelData
                    title: modelData.title
                    Rectangle {
                        width: parent.width
                        height: window.height - 140
                        radius: 12
                        clip: true
                        color: Theme.surfaceContainer
                        DocumentPageViewerCloud { anchors.fill: parent; file: ({ url: section.modelData.url }) }
                    }
                }
            }
        }
    }
    VFeedbackHost { blurSource: content }
}
