import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Roadmap

// One roadmap item in a sheet: its modules, name, badges, description and last update.
Item {
    id: root
    objectName: "roadmapDetailsPage"
    required property var item
    implicitWidth: 560
    implicitHeight: Math.min(720, bar.height + col.implicitHeight + 48)

    // The sheet brings its own surface: the modal host draws none behind a plain item. A raised
    // container role, as the dialogs use, keeps it apart from the page in the dark theme.
    Rectangle { objectName: "sheetSurface"; anchors.fill: parent; radius: 15; color: Theme.surfaceContainerHigh }

    RoadmapDetailsPageController { id: ctrl; item: root.item }

    VAppBar {
        id: bar
        width: parent.width
        backgroundColor: "transparent"
        title: "Detalhes"
        automaticallyImplyLeading: false
        leading: Component {
            ToolButton {
                objectName: "closeDetails"
                contentItem: VIcon { name: "EvaIcons.arrowIosDownward"; size: 24 }
                onClicked: VModal.closeTop(undefined)
            }
        }
    }
    VScrollView {
        id: scroll
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        ColumnLayout {
            id: col
            x: 24; y: 16
            width: scroll.width - 48
            spacing: 12
            Text { Layout.fillWidth: true; text: ctrl.row.modulesLine || ""; font.weight: Font.Medium; color: Theme.outline; wrapMode: Text.Wrap }
            Text { Layout.fillWidth: true; text: ctrl.row.name || ""; font.pixelSize: VType.headlineSmall; font.bold: true; color: Theme.onSurface; wrapMode: Text.Wrap }
            StatusBadges { row: ctrl.row }
            Text {
                objectName: "plainDescription"
                Layout.fillWidth: true
                visible: ctrl.descriptionFormat === "plain"
                text: ctrl.row.description || ""
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                color: Theme.onSurface
            }
            RichTextView {
                objectName: "richDescription"
                Layout.fillWidth: true
                visible: ctrl.descriptionFormat !== "plain"
                source: visible ? (ctrl.row.description || "") : ""
                format: ctrl.descriptionFormat === "html" ? "html" : "markdown"
                linksInert: true
            }
            Text { text: ctrl.updatedText; font.weight: Font.Medium; color: Theme.outline }
            Item { implicitHeight: 16 }
        }
    }
}
