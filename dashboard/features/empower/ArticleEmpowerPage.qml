import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.Dashboard.Empower

// "/app/empower/article?pId=...": a blog post as a training article.
Item {
    id: page
    objectName: "articleEmpowerPage"
    required property var query

    ArticleEmpowerPageController { id: ctrl; query: page.query }
    Component.onCompleted: Qt.callLater(ctrl.callApi) // qmllint disable type

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: ctrl.loaded ? "Detalhes" : "" }
        body: Item {
            VBusyIndicator { anchors.centerIn: parent; visible: !ctrl.loaded; running: visible }
            VScrollView {
                id: scroll
                anchors.fill: parent
                visible: ctrl.loaded
                ColumnLayout {
                    x: 24
                    y: 10
                    width: scroll.width - 48
                    spacing: 0
                    ImageNetwork {
                        objectName: "articleCover"
                        visible: ctrl.cover !== ""
                        Layout.alignment: Qt.AlignHCenter
                        Layout.preferredWidth: Math.min(parent.width, 450)
                        Layout.preferredHeight: Layout.preferredWidth * 9 / 16
                        Layout.bottomMargin: 24
                        url: ctrl.cover
                        radius: 16
                    }
                    Text {
                        Layout.fillWidth: true
                        text: ctrl.title
                        wrapMode: Text.Wrap
                        font.pixelSize: VType.headlineSmall
                        font.bold: true
                        color: Theme.onSurface
                    }
                    Text { objectName: "articleDate"; Layout.topMargin: 8; text: ctrl.dateText; color: Theme.outline }
                    RichDocumentView {
                        objectName: "articleBody"
                        Layout.fillWidth: true
                        Layout.topMargin: 24
                        visible: ctrl.bodyFailure === ""
                        document: ctrl.document
                    }
                    Text {
                        objectName: "articleBodyFailure"
                        Layout.fillWidth: true
                        Layout.topMargin: 24
                        visible: ctrl.bodyFailure !== ""
                        text: ctrl.bodyFailure
                        wrapMode: Text.Wrap
                        color: Theme.onSurfaceVariant
                    }
                    Item { implicitHeight: 24 }
                }
            }
        }
    }
}
