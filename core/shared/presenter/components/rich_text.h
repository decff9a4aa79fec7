#pragma once

#include <QColor>
#include <QObject>
#include <QQuickPaintedItem>
#include <QString>
#include <QTextDocument>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

namespace richtext {
// Markdown or HTML turned into the HTML the view shows: only the tags and attributes of an
// allow-list survive, images only as inline raster data, styles only as layout and colour, so showing
// a text never loads anything from the network or the disk.
QString toSafeHtml(const QString& source, bool markdown);
// Sizes in pixels and link handling applied over the document's own look.
struct Style {
    QList<qreal> headingSizes;  // levels 1 to 6; a level without a size keeps the document's
    qreal bodySize = 0;         // other blocks; 0 keeps the document's
    bool inertLinks = false;    // links shown and kept as plain text
};
QString toSafeHtml(const QString& source, bool markdown, const Style& style);
QString toPlain(const QString& source, bool markdown);
// A link leaves the program only as http or https, or as mailto:/tel: where the page allows it.
bool isOpenable(const QUrl& url, bool allowMailto, bool allowTel);

// A document that loads nothing but inline raster images of a bounded size, read as the format
// they declare, and the program's own resources: a style sheet link, a background, an SVG (which
// may name files of its own) or an image elsewhere comes back empty.
class ClosedTextDocument : public QTextDocument {
public:
    using QTextDocument::QTextDocument;

protected:
    QVariant loadResource(int type, const QUrl& name) override;
};
}  // namespace richtext

// The rich-text view's model: the source text in, safe HTML out, links opened by the link rule
// through the link-opener channel.
class RichTextDocument : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY changed)
    // "markdown" (default) or "html"
    Q_PROPERTY(QString format READ format WRITE setFormat NOTIFY changed)
    Q_PROPERTY(bool allowMailto MEMBER m_allowMailto NOTIFY changed)
    Q_PROPERTY(bool allowTel MEMBER m_allowTel NOTIFY changed)
    // Pixel sizes of heading levels 1 to 6 (a shorter list leaves the deeper levels as they are).
    Q_PROPERTY(QVariantList headingSizes READ headingSizes WRITE setHeadingSizes NOTIFY changed)
    // Pixel size of the other blocks; 0 keeps the renderer's.
    Q_PROPERTY(qreal bodySize READ bodySize WRITE setBodySize NOTIFY changed)
    // Links are drawn and treated as plain text: nothing opens.
    Q_PROPERTY(bool linksInert READ linksInert WRITE setLinksInert NOTIFY changed)
    Q_PROPERTY(QString html READ html NOTIFY changed)
    Q_PROPERTY(QString plainText READ plainText NOTIFY changed)
public:
    explicit RichTextDocument(QObject* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& t);
    QString format() const { return m_markdown ? QStringLiteral("markdown") : QStringLiteral("html"); }
    void setFormat(const QString& f);
    QString html() const { return m_html; }
    QVariantList headingSizes() const;
    void setHeadingSizes(const QVariantList& sizes);
    qreal bodySize() const { return m_style.bodySize; }
    void setBodySize(qreal size);
    bool linksInert() const { return m_style.inertLinks; }
    void setLinksInert(bool on);
    QString plainText() const { return richtext::toPlain(m_text, m_markdown); }

    // A link the user tapped; links that break the rule are ignored. Returns whether it was sent.
    Q_INVOKABLE bool openLink(const QString& link);

signals:
    void changed();

private:
    void rebuild();

    QString m_text;
    QString m_html;
    richtext::Style m_style;
    bool m_markdown = true;
    bool m_allowMailto = false;
    bool m_allowTel = false;
};

// Draws rich text from a closed document, so whatever the markup names is never fetched; links
// are reported by linkActivated and shown by hoveredLink as with a Text item.
class RichTextItem : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // The HTML to show (normally RichTextDocument's safe form).
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor NOTIFY colorChanged)
    Q_PROPERTY(QFont font READ font WRITE setFont NOTIFY fontChanged)
    // The link under the pointer; empty when none.
    Q_PROPERTY(QString hoveredLink READ hoveredLink NOTIFY hoveredLinkChanged)
public:
    explicit RichTextItem(QQuickItem* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& html);
    QColor color() const { return m_color; }
    void setColor(const QColor& c);
    QColor linkColor() const { return m_linkColor; }
    void setLinkColor(const QColor& c);
    QFont font() const { return m_doc.defaultFont(); }
    void setFont(const QFont& f);
    QString hoveredLink() const { return m_hoveredLink; }

    void paint(QPainter* painter) override;

signals:
    void textChanged();
    void colorChanged();
    void fontChanged();
    void hoveredLinkChanged();
    void linkActivated(const QString& link);

protected:
    void geometryChange(const QRectF& next, const QRectF& old) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void hoverMoveEvent(QHoverEvent* e) override;
    void hoverLeaveEvent(QHoverEvent* e) override;

private:
    void relayout();
    QString linkAt(const QPointF& p) const;
    void setHoveredLink(const QString& link);

    richtext::ClosedTextDocument m_doc;
    QString m_text;
    QColor m_color = Qt::black;
    QColor m_linkColor = Qt::blue;
    QString m_hoveredLink;
    QString m_pressedLink;
};

}  // namespace velmar::presenter
