import QtQuick
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Explore

// "/app/explore/article/:id": the cover, title, date and converted body of a feed article.
Item {
    id: page
    objectName: "articleExplorePage"
    required property var record

    ArticleExplorePageController { id: ctrl; record: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: "Detalhes" }
        body: VScrollView {
            id: scroll
            ColumnLayout {
                x: 24
                y: 10
                width: scroll.width - 48
                spacing: 0
                ImageNetwork {
                    objectName: "articleCover"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.preferredWidth: Math.min(parent.width, 450)
                    Layout.preferredHeight: Layout.preferredWidth * 9 / 16
                    url: ctrl.cover
                    radius: 16
                }
                Item { implicitHeight: 24 }
                Text {
                    Layout.fillWidth: true
                    text: ctrl.title
                    wrapMode: Text.Wrap
                    font.pixelSize: VType.headlineSmall
                    font.bold: true
                    color: Theme.onSurface
                }
                Item { implicitHeight: 8 }
                Text { objectName: "articleDate"; text: ctrl.dateText; color: Theme.outline; font.pixelSize: VType.bodyMedium }
                Item { implicitHeight: 24 }
                RichDocumentView {
                    objectName: "articleBody"
                    Layout.fillWidth: true
                    visible: ctrl.bodyFailure === ""
                    document: ctrl.document
                }
                Text {
                    objectName: "articleBodyFailure"
                    Layout.fillWidth: true
                    visible: ctrl.bodyFailure !== ""
                    text: ctrl.bodyFailure
                    wrapMode: Text.Wrap
                    color: Theme.onSurfaceVariant
                    font.pixelSize: VType.bodyLarge
                }
                Item { implicitHeight: 24 }
            }
        }
    }
}
