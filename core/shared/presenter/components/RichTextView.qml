import QtQuick
import Velmar.Presenter.Components
import Velmar.Theme

// Markdown or HTML shown as rich text. Nothing the markup names is ever fetched: RichTextDocument
// keeps an allow-list of tags and attributes, and RichTextItem draws from a document that loads
// only inline raster pictures; links go through the link rule. Pages may size heading levels 1
// to 6 and the other blocks, and make links inert where nothing handles them.
RichTextItem {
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
    color: Theme.onSurface
    linkColor: Theme.primary
    onLinkActivated: link => doc.openLink(link)
    HoverHandler { cursorShape: view.hoveredLink && !doc.linksInert ? Qt.PointingHandCursor : Qt.ArrowCursor }
}
