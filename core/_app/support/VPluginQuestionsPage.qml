import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.App.Support

// "/suporte/c/:categoryId/questions": the questions of the category the route carries.
Item {
    id: page
    required property var record

    QuestionsPageController { id: ctrl; category: page.record }
    Component.onCompleted: ctrl.start()

    VScaffold {
        anchors.fill: parent
        appBar: VAppBar {
            title: ctrl.title
            backgroundColor: Theme.surfaceContainerHighest
        }
        body: FaqListFrame {
            controller: ctrl
            emptyTitle: "Nenhuma pergunta encontrada"
            header: Component {
                Item {
                    implicitHeight: ctrl.signedIn ? box.implicitHeight + 32 : 0
                    SupportSearchBox {
                        id: box
                        visible: ctrl.signedIn
                        x: 24; y: 8
                        width: parent.width - 48
                        prompt: ctrl.searchPrompt
                    }
                }
            }
        }
    }
}
