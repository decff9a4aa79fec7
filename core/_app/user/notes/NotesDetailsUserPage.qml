import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.App.User.Notes

// "Detalhes": one note's image, content and date.
Item {
    id: page
    objectName: "notesDetailsUserPage"
    required property var record

    NotesDetailsUserPageController { id: ctrl; record: page.record }
    Component { id: viewer; FullScreenImageDialog { implicitWidth: KitState.windowWidth; implicitHeight: KitState.windowHeight } }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Detalhes" }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                width: Math.min(parent.width - 32, 580)
                x: (parent.width - width) / 2
                spacing: 16
                Item { implicitHeight: 8 }
                ImageNetwork {
                    objectName: "noteImage"
                    visible: ctrl.imageUrl !== ""
                    Layout.fillWidth: true
                    Layout.preferredHeight: visible ? width * 9 / 16 : 0
                    url: ctrl.imageUrl
                    TapTarget { radius: 3; onActivated: VModal.openModalPage(viewer, { imageUrl: ctrl.imageUrl }, null) }
                }
                VText {
                    objectName: "notePlainContent"
                    visible: ctrl.contentFormat === "plain"
                    Layout.fillWidth: true
                    text: ctrl.content
                    font.pixelSize: VType.titleMedium
                    color: Theme.onSurface
                }
                RichTextView {
                    objectName: "noteRichContent"
                    visible: ctrl.contentFormat !== "plain"
                    Layout.fillWidth: true
                    source: visible ? ctrl.content : ""
                    format: ctrl.contentFormat === "markdown" ? "markdown" : "html"
                }
                VText { objectName: "noteDate"; text: ctrl.dateText; color: Theme.outline }
                Item { implicitHeight: 24 }
            }
        }
    }
}
