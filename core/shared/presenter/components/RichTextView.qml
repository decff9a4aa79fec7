import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// Markdown or HTML shown as rich text. Images from outside and unsafe links never load or open:
// RichTextDocument keeps only inline images and sends links through the link rule. Pages may
// size heading levels 1 to 6 and the other blocks, and make links inert where nothing handles them.
Text {
    id: view
    property alias source: doc.text
    property alias format: doc.format
    property alias allowMailto: doc.allowMailto
    property alias allowTel: doc.allowTel
    property alias headingSizes: doc.headingSizes
    property alias bodySize: doc.bodySize
    property alias linksInert: doc.linksInert

    RichTextDocument { id: doc }

    text: doc.html
    textFormat: Text.RichText
    wrapMode: Text.Wrap
    color: Theme.onSurface
    linkColor: Theme.primary
    onLinkActivated: link => doc.openLink(link)
    HoverHandler { cursorShape: view.hoveredLink && !doc.linksInert ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
