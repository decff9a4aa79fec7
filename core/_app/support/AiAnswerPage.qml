import QtQuick
import Velmar.Theme
import Velmar.Presenter
import Velmar.Presenter.Cards
import Velmar.Presenter.Components
import Velmar.Presenter.Pages
import Velmar.App.Support

// "/suporte/ai/nerio/answer": the whole answer of the assistant's card, without its citation
// markers; its links do nothing.
Item {
    id: page
    required property var record

    SupportSession { id: session }
    CardMessageController { id: answer; text: typeof page.record === "string" ? page.record : "" }

    IsNotLoggedinPage { anchors.fill: parent; visible: !session.signedIn }

    VScaffold {
        anchors.fill: parent
        visible: session.signedIn
        appBar: VAppBar {}
        body: VScrollView {
            id: scroll
            Column {
                width: Math.min(560, parent.width - 48)
                x: (parent.width - width) / 2
                topPadding: 24
                bottomPadding: 24
                Item { width: 1; height: 24 }
                Row {
                    spacing: 16
                    MaterialGlyph { name: "auto_awesome"; color: Theme.onPrimaryContainer }
                    HighlightMessageCard { text: "Resposta gerada por IA"; colorSystem: "secondaryContainer" }
                }
                Item { width: 1; height: 24 }
                RichTextView {
                    objectName: "aiAnswerText"
                    width: parent.width
                    source: answer.shownText
                    linksInert: true
                    color: Theme.onSecondaryContainer
                    linkColor: Theme.primary
                    headingSizes: [VType.headlineLarge, VType.headlineMedium, VType.headlineSmall,
                                   VType.titleLarge, VType.titleMedium, VType.titleSmall]
                    bodySize: VType.bodyLarge
                }
                Item { width: 1; height: 24 }
                Rectangle {
                    objectName: "askAgainButton"
                    width: parent.width
                    implicitHeight: askRow.implicitHeight + 24
                    radius: 16
                    color: "transparent"
                    border.color: Theme.primary
                    Row {
                        id: askRow
                        x: 12; y: 12
                        spacing: 8
                        MaterialGlyph { name: "search"; color: Theme.primary }
                        VText { text: "Quero fazer outra pergunta"; color: Theme.primary; font.pixelSize: VType.titleMedium; font.bold: true
                                anchors.verticalCenter: parent.verticalCenter }
                    }
                    MouseArea { anchors.fill: parent; cursorShape: Qt.PointingHandCursor; onClicked: Navigation.push("/suporte/ai/nerio") }
                    KeyTapTarget { radius: parent.radius + 3; onActivated: Navigation.push("/suporte/ai/nerio") }
                }
                Item { width: 1; height: 24 }
                VText { width: parent.width; text: "Atenção: A IA pode cometer erros, então revise as informações."
                        font.pixelSize: VType.bodyMedium }
                Item { width: 1; height: 24 }
            }
        }
    }
}
