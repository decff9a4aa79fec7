import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Components
import Velmar.App.Support

// "/suporte/c/:categoryId/questions/:questionId": one question and its answer. The answer's HTML
// is untrusted: nothing in it runs or loads, and its links do nothing.
Item {
    id: page
    required property var record

    AnswerPageController { id: ctrl; question: page.record }

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar { title: ctrl.barTitle }
        body: VScrollView {
            id: scroll
            Column {
                width: Math.min(560, parent.width - 48)
                x: (parent.width - width) / 2
                topPadding: 24
                bottomPadding: 24
                VText { width: parent.width; text: ctrl.title; font.pixelSize: VType.headlineMedium; font.bold: true }
                Item { width: 1; height: 24 }
                RichTextView {
                    objectName: "answerText"
                    width: parent.width
                    format: "html"
                    linksInert: true
                    linkColor: Theme.primary
                    bodySize: VType.titleMedium
                    source: ctrl.answer
                }
            }
        }
    }
}
