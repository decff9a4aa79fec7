import QtQuick
import QtQuick.Layouts
import Velmar.Presenter
import Velmar.Presenter.Pages
import Velmar.Dashboard.AdminPanel
import Velmar.Theme

// "Detalhes do Feedback": one report of the panel's recent list, read-only.
Item {
    id: page
    objectName: "feedbackDetailsPage"
    // The report as the panel's controller prepared it (texts, chips, info rows).
    property var feedback: ({})

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Detalhes do Feedback" }
        body: VScrollView {
            ColumnLayout {
                x: 16
                width: parent.width - 32
                spacing: 16
                Item { implicitHeight: 0 }
                Section {
                    Text { Layout.fillWidth: true; text: page.feedback.title || ""; font.bold: true; font.pixelSize: 24; color: Theme.onSurface; wrapMode: Text.Wrap; textFormat: Text.PlainText }
                    Flow {
                        Layout.fillWidth: true
                        spacing: 8
                        FeedbackChip { text: page.feedback.typeLabel || ""; role: page.feedback.typeColor || "" }
                        FeedbackChip { text: page.feedback.statusLabel || ""; role: page.feedback.statusColor || "" }
                        FeedbackChip { objectName: "priorityChip"; visible: !!page.feedback.priorityLabel; text: page.feedback.priorityLabel || ""; role: page.feedback.priorityColor || "" }
                    }
                }
                TextSection { title: "Descrição"; text: page.feedback.description || "" }
                TextSection { title: "Observações"; text: page.feedback.observation || ""; visible: text !== "" }
                TextSection { title: "Comentários"; text: page.feedback.comments || ""; visible: text !== "" }
                Section {
                    visible: !!page.feedback.image
                    Text { text: "Imagem"; font.bold: true; color: Theme.onSurface }
                    ImageNetwork {
                        objectName: "feedbackImage"
                        Layout.fillWidth: true
                        Layout.preferredHeight: 200
                        url: page.feedback.image || ""
                        fit: Image.PreserveAspectCrop
                        errorBuilder: Component {
                            Rectangle {
                                color: Theme.surfaceVariant
                                VIcon { anchors.centerIn: parent; name: "EvaIcons.imageOutline"; size: 48; color: Theme.onSurfaceVariant }
                            }
                        }
                        TapTarget { radius: 3; onActivated: VModal.openModalPage(viewer, { imageUrl: page.feedback.image }, null) }
                    }
                }
                Section {
                    visible: (page.feedback.infoRows || []).length > 0
                    Text { text: "Informações"; font.bold: true; color: Theme.onSurface }
                    Repeater {
                        model: page.feedback.infoRows || []
                        delegate: RowLayout {
                            id: entry
                            required property var modelData
                            Layout.fillWidth: true
                            Text { Layout.preferredWidth: 100; text: entry.modelData.label; font.pixelSize: 12; font.weight: Font.DemiBold; color: Theme.onSurfaceVariant }
                            Text { Layout.fillWidth: true; text: entry.modelData.value; wrapMode: Text.WrapAnywhere; color: Theme.onSurface; textFormat: Text.PlainText }
                        }
                    }
                }
                Item { implicitHeight: 16 }
            }
        }
    }
    Component { id: viewer; FullScreenImageDialog { implicitWidth: KitState.windowWidth; implicitHeight: KitState.windowHeight } }

    component Section: Rectangle {
        default property alias content: inner.data
        Layout.fillWidth: true
        implicitHeight: visible ? inner.implicitHeight + 32 : 0
        radius: 12
        color: Theme.surfaceContainerLow
        ColumnLayout { id: inner; x: 16; y: 16; width: parent.width - 32; spacing: 8 }
    }
    component TextSection: Section {
        id: textSection
        property string title
        property string text
        Text { text: textSection.title; font.bold: true; color: Theme.onSurface }
        Text { Layout.fillWidth: true; text: textSection.text; wrapMode: Text.Wrap; color: Theme.onSurfaceVariant; textFormat: Text.PlainText }
    }
}
