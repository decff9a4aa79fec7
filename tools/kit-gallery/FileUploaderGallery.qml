import QtQuick
import QtQuick.Window
import QtQuick.Controls.Material
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Ui

// The single-file uploader in the three call-site set-ups, idle and with files dragged over;
// the addresses it hands over are listed under each.
Window {
    id: window
    visible: true
    title: "Velmar: envio de arquivo"
    color: Theme.surface
    Material.theme: Theme.dark ? Material.Dark : Material.Light
    Material.accent: Theme.primary

    Item {
        id: content
        anchors.fill: parent
        VScrollView {
            anchors.fill: parent
            QzGrid {
                width: parent.width
                padding: 16
                breakpoints: [560, 900]
                horizontalSpacing: 16
                verticalSpacing: 16
                Repeater {
                    model: [
                        { label: "Fazer upload de Arquivo", category: "document", type: "document", isPrivate: true, dragging: false },
                        { label: "Alterar arquivo", category: "any", type: "download", isPrivate: false, dragging: false },
                        { label: "Carregar Arquivo XLSX", category: "xlsx", type: "download", isPrivate: false, dragging: true }
                    ]
                    delegate: GallerySection {
                        id: section
                        required property var modelData
                        property var addresses: []
                        title: modelData.category + (modelData.dragging ? " (arrastando)" : "")
                        FileUploader {
                            width: parent.width
                            label: section.modelData.label
                            category: section.modelData.category
                            type: section.modelData.type
                            isPrivate: section.modelData.isPrivate
                            uploadedAction: (urls) => section.addresses = urls
                            Component.onCompleted: state.isDragging = section.modelData.dragging
                        }
                        VText { width: parent.width; text: "Endereços: " + (section.addresses.length ? section.addresses.join(", ") : "nenhum"); color: Theme.onSurfaceVariant }
                    }
                }
            }
        }
    }
    VFeedbackHost { blurSource: content }
}
