/*
 * Turns Markdown or HTML into a narrow HTML whose only pictures are inline raster ones, and draws
 * HTML as an item with clickable links. The source is parsed by a text document with restricted
 * resource loading, stripped of other pictures, given its sizes, written out as HTML and rewritten
 * through an allow-list, so both input forms pass the same filter. RichTextDocument repeats this
 * when its text, format or style changes and then emits changed. RichTextItem lays out the HTML it
 * is given as it stands and reports clicks as linkActivated; openLink decides which addresses are
 * launched.
 */
#include "core/shared/presenter/components/rich_text.h"

#include "core/shared/presenter/state/error_sink.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QHoverEvent>
#include <QMouseEvent>
#include <QCursor>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QCoro/QCoroTask>

#include <cmath>

namespace velmar::presenter {

namespace richtext {

namespace {
// The most pixels an inline picture may have: more is no picture for a text, and decoding it
// would hold the window.
constexpr qint64 kMaxInlinePixels = 4096LL * 4096;

// The decoder of an inline picture ("data:image/png;base64,..."): raster formats only, since an
// SVG may name files and addresses of its own. Empty for anything else.
QByteArray inlineRasterFormat(QStringView dataUrl) {
    static const QLatin1String kPrefix("data:image/");
    if (!dataUrl.startsWith(kPrefix, Qt::CaseInsensitive)) return {};
    const QStringView rest = dataUrl.mid(kPrefix.size());
    // Reads up to the first ';' or ',', or to the end, as loadResource passes a header without its
    // comma. "data:image/JPG;base64,..." gives "jpg" and so the jpeg decoder;
    // "data:image/svg+xml,..." gives "svg+xml", which no branch takes. Only the declared type is
    // looked at here, not the bytes.
    qsizetype end = 0;
    while (end < rest.size() && rest[end] != u';' && rest[end] != u',') ++end;
    const QString subtype = rest.left(end).trimmed().toString().toLower();
    if (subtype == QLatin1String("png")) return "png";
    if (subtype == QLatin1String("jpeg") || subtype == QLatin1String("jpg")) return "jpeg";
    if (subtype == QLatin1String("gif")) return "gif";
    if (subtype == QLatin1String("webp")) return "webp";
    if (subtype == QLatin1String("bmp")) return "bmp";
    return {};
}

void load(QTextDocument& doc, const QString& source, bool markdown) {
    if (markdown) doc.setMarkdown(source, QTextDocument::MarkdownDialectGitHub);
    else doc.setHtml(source);
}

// The HTML writer's few escapes, undone so that a check sees what the reader would.
QString unescaped(QString v) {
    // The ampersand goes last, so that a doubly escaped sign loses one layer only: "&amp;lt;" must
    // end as "&lt;", which is what a reader would see.
    v.replace(QLatin1String("&quot;"), QLatin1String("\""));
    v.replace(QLatin1String("&lt;"), QLatin1String("<"));
    v.replace(QLatin1String("&gt;"), QLatin1String(">"));
    v.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return v;
}
QString escaped(const QString& v) { return v.toHtmlEscaped(); }

// Declarations that only lay text out. Anything else (background images, imports, fonts from
// elsewhere, behaviours) is dropped, and so is a value with a function other than a colour,
// an escape or an at-rule, so no declaration can name a resource.
bool isAllowedDeclaration(const QString& name, const QString& value) {
    static const QSet<QString> kProperties{
        QStringLiteral("font-family"), QStringLiteral("font-size"), QStringLiteral("font-weight"),
        QStringLiteral("font-style"), QStringLiteral("text-decoration"), QStringLiteral("color"),
        QStringLiteral("background-color"), QStringLiteral("margin-top"), QStringLiteral("margin-bottom"),
        QStringLiteral("margin-left"), QStringLiteral("margin-right"), QStringLiteral("text-indent"),
        QStringLiteral("-qt-block-indent"), QStringLiteral("-qt-paragraph-type"), QStringLiteral("-qt-list-indent"),
        QStringLiteral("-qt-list-number-prefix"), QStringLiteral("-qt-list-number-suffix"),
        QStringLiteral("white-space"), QStringLiteral("vertical-align"), QStringLiteral("text-align"),
        QStringLiteral("line-height"), QStringLiteral("-qt-line-height-type"), QStringLiteral("border-collapse"),
        QStringLiteral("border-width"), QStringLiteral("border-style"), QStringLiteral("border-color"),
        QStringLiteral("padding"), QStringLiteral("list-style-type"), QStringLiteral("letter-spacing"),
        QStringLiteral("word-spacing"), QStringLiteral("text-transform"), QStringLiteral("font-variant"),
        QStringLiteral("width"), QStringLiteral("height")};
    // The match is exact, so the name must come trimmed and in lower case, as safeStyle delivers
    // it.
    if (!kProperties.contains(name)) return false;
    static const QRegularExpression kColour(QStringLiteral("rgba?\\([0-9.,%\\s]*\\)"),
                                            QRegularExpression::CaseInsensitiveOption);
    QString rest = value;
    // Colours are cut out before the search for brackets: "rgba(0,0,0,0.5)" leaves nothing and
    // passes, while "url(x)" keeps its bracket and fails. The pattern takes no letters between the
    // brackets, so "rgb(url(x))" is not cut and fails too.
    rest.remove(kColour);
    for (QChar c : {QChar('('), QChar('\\'), QChar('@'), QChar('<'), QChar('&'), QChar('{'), QChar('}')})
        if (rest.contains(c)) return false;
    return true;
}

QString safeStyle(const QString& style) {
    QStringList kept;
    // Unescaping comes before the split because an entity such as &quot; itself ends in a ';'.
    // "Color: red; position: fixed" comes out as "color:red", and a part without a colon or
    // without a name is skipped.
    for (const QString& part : unescaped(style).split(QLatin1Char(';'))) {
        const int colon = part.indexOf(QLatin1Char(':'));
        if (colon <= 0) continue;
        const QString name = part.left(colon).trimmed().toLower();
        const QString value = part.mid(colon + 1).trimmed();
        if (isAllowedDeclaration(name, value)) kept << name + QLatin1Char(':') + value;
    }
    return kept.join(QLatin1String("; "));
}

bool isInlineImage(const QString& src) { return !inlineRasterFormat(unescaped(src).trimmed()).isEmpty(); }

// Tags and, per tag, attributes the shown text may carry; "*" lists those every tag may.
const QHash<QString, QSet<QString>>& allowedTags() {
    // Built once, on the first call. The names are in lower case because allowListed lowers each
    // tag and attribute name before looking it up.
    static const QHash<QString, QSet<QString>> kTags = [] {
        QHash<QString, QSet<QString>> t;
        const QSet<QString> block{QStringLiteral("align"), QStringLiteral("dir")};
        for (const char* name : {"html", "body", "span", "br", "b", "i", "u", "s", "strong", "em", "sub", "sup",
                                 "code", "tt", "pre", "blockquote", "div", "thead", "tbody", "tfoot", "tr"})
            t.insert(QString::fromLatin1(name), {});
        for (const char* name : {"p", "h1", "h2", "h3", "h4", "h5", "h6"}) t.insert(QString::fromLatin1(name), block);
        t.insert(QStringLiteral("a"), {QStringLiteral("href"), QStringLiteral("name")});
        t.insert(QStringLiteral("table"), {QStringLiteral("border"), QStringLiteral("cellspacing"), QStringLiteral("cellpadding"),
                                           QStringLiteral("width"), QStringLiteral("height"), QStringLiteral("align"),
                                           QStringLiteral("bgcolor")});
        const QSet<QString> cell{QStringLiteral("colspan"), QStringLiteral("rowspan"), QStringLiteral("width"),
                                 QStringLiteral("height"), QStringLiteral("valign"), QStringLiteral("align"),
                                 QStringLiteral("bgcolor")};
        t.insert(QStringLiteral("td"), cell);
        t.insert(QStringLiteral("th"), cell);
        t.insert(QStringLiteral("ul"), {QStringLiteral("type")});
        t.insert(QStringLiteral("ol"), {QStringLiteral("type"), QStringLiteral("start")});
        // The class holds a task item's checked or unchecked state, which the rules in
        // allowListed's fixed head draw as a box.
        t.insert(QStringLiteral("li"), {QStringLiteral("class")});
        t.insert(QStringLiteral("hr"), {QStringLiteral("width")});
        t.insert(QStringLiteral("img"), {QStringLiteral("src"), QStringLiteral("width"), QStringLiteral("height"),
                                         QStringLiteral("alt")});
        t.insert(QStringLiteral("*"), {QStringLiteral("style")});
        return t;
    }();
    return kTags;
}

// The HTML the document wrote, rewritten through the allow-list: text stays as written (the
// writer escaped it), an unknown tag is dropped with its attributes, a known one keeps only its
// allowed attributes, and the head is the fixed one below (the writer's own style sheet and
// nothing else).
QString allowListed(const QString& html) {
    static const QRegularExpression kTag(QStringLiteral("^<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>"));
    // Group 1 is the name. The value lands in group 2, 3 or 4, for double quotes, single quotes or
    // none, and the other two stay empty, which is why the three can simply be joined below.
    static const QRegularExpression kAttribute(
        QStringLiteral("([A-Za-z_:][-A-Za-z0-9_:.]*)(?:\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s\"'>]+)))?"));
    const auto& tags = allowedTags();
    const QSet<QString> everywhere = tags.value(QStringLiteral("*"));
    QString out = QStringLiteral("<html><head><meta name=\"qrichtext\" content=\"1\" /><style type=\"text/css\">"
                                 "p, li { white-space: pre-wrap; } li.unchecked::marker { content: \"\\2610\"; } "
                                 "li.checked::marker { content: \"\\2612\"; }</style></head>");
    // Only the body is read: the head holds the writer's style sheet, which the fixed head replaces.
    int at = html.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    // Without a body tag, reading starts at the beginning. Otherwise the opening html tag comes
    // from the fixed head, while the body tag and both closing tags come from the writer's text
    // and pass because the table has their names.
    if (at < 0) at = 0;
    while (at < html.size()) {
        const int open = html.indexOf(QLatin1Char('<'), at);
        if (open < 0) {
            out += html.mid(at);
            break;
        }
        out += html.mid(at, open - at);
        // The first '>' is taken as the tag's end, which relies on the writer escaping that sign
        // inside attribute values.
        const int close = html.indexOf(QLatin1Char('>'), open);
        if (close < 0) break;  // an unclosed tag at the end: dropped
        at = close + 1;
        const auto m = kTag.match(QStringView(html).mid(open, close - open + 1));
        if (!m.hasMatch()) continue;  // comments, doctype and anything odd
        const QString name = m.captured(2).toLower();
        // Only the tag itself goes: the text up to its closing tag is copied by the next rounds,
        // and the closing tag is dropped here in the same way.
        if (!tags.contains(name) || name == QLatin1String("*")) continue;
        if (!m.captured(1).isEmpty()) {
            out += QLatin1String("</") + name + QLatin1Char('>');
            continue;
        }
        const QSet<QString> allowed = tags.value(name) + everywhere;
        QString kept;
        bool drop = false;
        auto attrs = kAttribute.globalMatch(m.captured(3));
        while (attrs.hasNext()) {
            const auto a = attrs.next();
            const QString attr = a.captured(1).toLower();
            if (!allowed.contains(attr)) continue;
            const QString value = a.captured(2) + a.captured(3) + a.captured(4);
            QString shown = value;
            if (attr == QLatin1String("style")) {
                // safeStyle returns unescaped text, so it is escaped again before it goes between
                // quotes; a font name in double quotes would otherwise end the attribute early.
                shown = escaped(safeStyle(value));
                if (shown.isEmpty()) continue;
            } else if (attr == QLatin1String("src")) {
                // A refused src costs the whole tag after the loop, not just this attribute.
                if (!isInlineImage(value)) drop = true;
            } else if (attr == QLatin1String("href")) {
                // Links open only through the link rule; a link never loads anything by itself.
            } else if (unescaped(value).contains(QLatin1Char('('))) {
                continue;
            }
            kept += QLatin1Char(' ') + attr + QLatin1String("=\"") + shown + QLatin1Char('"');
        }
        if (name == QLatin1String("img") && (drop || !kept.contains(QLatin1String(" src=")))) continue;
        out += QLatin1Char('<') + name + kept + QLatin1Char('>');
    }
    return out;
}

void dropOutsideImages(QTextDocument& doc) {
    // Collected first: removing text while walking the blocks would move the positions.
    QList<QPair<int, int>> spans;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || !f.charFormat().isImageFormat()) continue;
            if (inlineRasterFormat(f.charFormat().toImageFormat().name()).isEmpty())
                spans.append({f.position(), f.length()});
        }
    }
    // Removed from the end backwards, so the positions still to come stay true: with pictures at 5
    // and 9, taking out 5 first would move the other to 8.
    for (auto s = spans.crbegin(); s != spans.crend(); ++s) {
        QTextCursor c(&doc);
        c.setPosition(s->first);
        c.setPosition(s->first + s->second, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
}
void applyStyle(QTextDocument& doc, const Style& style) {
    // A body size of 0 or less means that no size is asked for; with no heading sizes and live
    // links as well, the document keeps its own formats and the walk is saved.
    if (style.headingSizes.isEmpty() && style.bodySize <= 0 && !style.inertLinks) return;
    // Collected first: setting a format merges and splits the fragments being walked.
    struct Edit {
        int position, length;
        QTextCharFormat format;
    };
    QList<Edit> edits;
    // A list's bullet or number is drawn in the block's own character format, not its text's:
    // sized with the text, it stays as large and as far from the text as the text needs.
    QList<Edit> markers;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        // Level 0 is body text. With heading sizes 28 and 22, level 2 gets 22, and level 3 gets 0,
        // which leaves that heading's fonts alone.
        const qreal size = level == 0 ? style.bodySize
                           : level <= style.headingSizes.size() ? style.headingSizes.at(level - 1)
                                                                 : 0;
        if (size > 0 && b.textList()) {
            QTextCharFormat marker = b.charFormat();
            marker.clearProperty(QTextFormat::FontSizeAdjustment);
            marker.clearProperty(QTextFormat::FontPointSize);
            marker.setProperty(QTextFormat::FontPixelSize, qRound(size));
            markers.append({b.position(), 0, marker});
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            QTextCharFormat format = f.charFormat();
            bool changed = false;
            if (size > 0) {
                // The relative and point sizes are cleared so that the pixel size is the only one
                // left to apply.
                format.clearProperty(QTextFormat::FontSizeAdjustment);
                format.clearProperty(QTextFormat::FontPointSize);
                // Read back as an int: a real number here would come out as 0 px.
                format.setProperty(QTextFormat::FontPixelSize, qRound(size));
                changed = true;
            }
            if (style.inertLinks && format.isAnchor()) {
                // The look goes with the target: once the anchor is off, the colour and underline
                // of a link would otherwise remain on plain text.
                format.setAnchor(false);
                format.setAnchorHref(QString());
                format.clearForeground();
                format.setFontUnderline(false);
                changed = true;
            }
            if (changed) edits.append({f.position(), f.length(), format});
        }
    }
    // Changing formats moves no text, so the collected positions hold in any order, unlike the
    // removals in dropOutsideImages.
    for (const Edit& e : edits) {
        QTextCursor part(&doc);
        part.setPosition(e.position);
        part.setPosition(e.position + e.length, QTextCursor::KeepAnchor);
        part.setCharFormat(e.format);
    }
    // The length is unused here: the format goes to the whole block that contains the position.
    for (const Edit& m : markers) QTextCursor(doc.findBlock(m.position)).setBlockCharFormat(m.format);
}
}  // namespace

QString toSafeHtml(const QString& source, bool markdown) { return toSafeHtml(source, markdown, Style{}); }

QString toSafeHtml(const QString& source, bool markdown, const Style& style) {
    ClosedTextDocument doc;
    // Pictures and sizes are handled on the parsed document, and the allow-list comes last, so it
    // reads the writer's regular HTML rather than the source and covers whatever the earlier steps
    // left in.
    load(doc, source, markdown);
    dropOutsideImages(doc);
    applyStyle(doc, style);
    return allowListed(doc.toHtml());
}

QString toPlain(const QString& source, bool markdown) {
    ClosedTextDocument doc;
    load(doc, source, markdown);
    // The result is unescaped: "a &lt; b" in the source comes out with a bare sign. Show it as
    // plain text, or escape it before putting it into HTML.
    return doc.toPlainText();
}

// The document asks here for what its text refers to. Only pictures are answered, from the
// program's own resources or from the data address itself. The base class is not called, since it
// would try to read files.
QVariant ClosedTextDocument::loadResource(int type, const QUrl& name) {
    if (type != QTextDocument::ImageResource) return {};
    const QString scheme = name.scheme().toLower();
    // A resource address becomes a resource path: "qrc:/img/a.png" gives ":/img/a.png".
    if (scheme == QLatin1String("qrc")) return QImage(QLatin1Char(':') + name.path());
    if (scheme != QLatin1String("data")) return {};
    const QString path = name.path(QUrl::FullyDecoded);
    const int comma = path.indexOf(QLatin1Char(','));
    // Without a comma the index is -1 and left() returns the whole path; the check below then
    // returns before a payload is cut.
    const QString header = path.left(comma);
    const QByteArray format = inlineRasterFormat(QLatin1String("data:") + header);
    if (comma < 0 || format.isEmpty()) return {};
    const QByteArray payload = path.mid(comma + 1).toLatin1();
    // A header ending in ";base64" has its payload decoded; any other payload is taken as the
    // picture's bytes directly.
    QByteArray bytes = header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive) ? QByteArray::fromBase64(payload)
                                                                                      : payload;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Read as the declared format only: content sniffing would hand an SVG to the SVG reader.
    QImageReader reader(&buffer, format);
    reader.setAutoDetectImageFormat(false);
    if (!reader.canRead()) return {};
    const QSize size = reader.size();
    // The size is asked for before read(), so an oversized picture is turned away without decoding
    // its pixels, and so is one whose size the reader can't tell. 4096 x 4096 just passes, 8192 x
    // 4096 does not. The qint64 keeps the product from overflowing an int.
    if (!size.isValid() || qint64(size.width()) * size.height() > kMaxInlinePixels) return {};
    const QImage image = reader.read();
    return image.isNull() ? QVariant() : QVariant(image);
}

bool isOpenable(const QUrl& url, bool allowMailto, bool allowTel) {
    if (!url.isValid()) return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https")) return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto")) return allowMailto && !url.path().isEmpty();
    if (scheme == QLatin1String("tel")) return allowTel && !url.path().isEmpty();
    return false;
}

}  // namespace richtext

namespace {
embedding::MethodChannel* linkOpener() { return embedding::channel(QString::fromLatin1(plugins::names::kLinkOpener)); }

// Built outside the coroutine: GCC 12 cannot keep QStringLiteral arrays in a coroutine frame.
QVariantMap launchArgs(const QString& url) { return {{QStringLiteral("url"), url}}; }
QString launchMethod() { return QStringLiteral("launch"); }

// Takes the address by value: the coroutine can outlive the caller's string, and its frame keeps
// the copy. Errors are caught here because openLink does not wait for the result.
QCoro::Task<void> launch(QString url) {
    try {
        co_await linkOpener()->invokeMethod(launchMethod(), launchArgs(url));
    } catch (const std::exception& e) {
        ErrorSink::instance()->toast(ErrorSink::messageOf(e));
    }
}
}  // namespace

RichTextDocument::RichTextDocument(QObject* parent) : QObject(parent) {}

void RichTextDocument::setText(const QString& t) {
    // The setters compare first, so a binding that delivers the same value again costs neither a
    // parse nor a signal.
    if (m_text == t) return;
    m_text = t;
    rebuild();
}

void RichTextDocument::setFormat(const QString& f) {
    // Any name but "html", in whatever case, means Markdown, an empty or unknown one included.
    const bool markdown = f.compare(QLatin1String("html"), Qt::CaseInsensitive) != 0;
    if (markdown == m_markdown) return;
    m_markdown = markdown;
    rebuild();
}

void RichTextDocument::rebuild() {
    // Empty text gives an empty string; converting it would give the HTML frame of an empty
    // document. The result is stored before the signal, so listeners read the new one.
    m_html = m_text.isEmpty() ? QString() : richtext::toSafeHtml(m_text, m_markdown, m_style);
    emit changed();
}

QVariantList RichTextDocument::headingSizes() const {
    QVariantList out;
    for (qreal s : m_style.headingSizes) out << s;
    return out;
}

void RichTextDocument::setHeadingSizes(const QVariantList& sizes) {
    QList<qreal> next;
    // The place in the list is the heading level, starting at 1. A value that is no number becomes
    // 0, which applyStyle takes as no size for that level.
    for (const QVariant& s : sizes) next << s.toReal();
    if (next == m_style.headingSizes) return;
    m_style.headingSizes = next;
    rebuild();
}

void RichTextDocument::setBodySize(qreal size) {
    if (qFuzzyCompare(size, m_style.bodySize)) return;
    m_style.bodySize = size;
    rebuild();
}

void RichTextDocument::setLinksInert(bool on) {
    if (on == m_style.inertLinks) return;
    m_style.inertLinks = on;
    rebuild();
}

// True means that a launch was started, not that it succeeded; false means that the link is inert
// or its address is refused.
bool RichTextDocument::openLink(const QString& link) {
    if (m_style.inertLinks) return false;
    const QUrl url(link.trimmed());
    if (!richtext::isOpenable(url, m_allowMailto, m_allowTel)) return false;
    launch(url.toString(QUrl::FullyEncoded));  // frees itself; its failure becomes a toast
    return true;
}

RichTextItem::RichTextItem(QQuickItem* parent) : QQuickPaintedItem(parent) {
    // Without a margin the document's coordinates are the item's own, so linkAt can pass pointer
    // positions straight on.
    m_doc.setDocumentMargin(0);
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
}

void RichTextItem::setText(const QString& html) {
    if (html == m_text) return;
    m_text = html;
    relayout();
    emit textChanged();
}

void RichTextItem::setColor(const QColor& c) {
    if (c == m_color) return;
    m_color = c;
    // The text colour is handed over in paint, so a repaint is enough. The link colour is written
    // into the document's fragments and needs a relayout.
    update();
    emit colorChanged();
}

void RichTextItem::setLinkColor(const QColor& c) {
    if (c == m_linkColor) return;
    m_linkColor = c;
    relayout();
    emit colorChanged();
}

void RichTextItem::setFont(const QFont& f) {
    if (f == m_doc.defaultFont()) return;
    m_doc.setDefaultFont(f);
    relayout();
    emit fontChanged();
}

void RichTextItem::relayout() {
    static thread_local bool busy = false;  // setting the implicit width may resize this item
    if (busy) return;
    busy = true;
    // Parsing again also removes the link colour merged in last time. Any other change made to the
    // document's content by hand is lost here too.
    m_doc.setHtml(m_text);
    // Links take the view's link colour, as a Text item's do.
    QList<QPair<int, int>> links;
    for (QTextBlock b = m_doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) links.append({it.fragment().position(), it.fragment().length()});
    QTextCharFormat linkFormat;
    linkFormat.setForeground(m_linkColor);
    for (const auto& [position, length] : links) {
        QTextCursor c(&m_doc);
        c.setPosition(position);
        c.setPosition(position + length, QTextCursor::KeepAnchor);
        // Merged, not set, so that a link keeps its address, weight and size and changes only its
        // colour.
        c.mergeCharFormat(linkFormat);
    }
    // A width of -1 turns wrapping off, so the ideal width is that of the longest line. It is
    // rounded up, 120.3 to 121, since 120 would wrap that line. width() is read after
    // setImplicitWidth because an item without a width of its own takes the implicit one, and the
    // height comes last because it depends on the wrapping.
    m_doc.setTextWidth(-1);
    const qreal natural = m_doc.idealWidth();
    setImplicitWidth(std::ceil(natural));
    m_doc.setTextWidth(width() > 0 ? width() : natural);
    setImplicitHeight(std::ceil(m_doc.size().height()));
    busy = false;
    update();
}

void RichTextItem::geometryChange(const QRectF& next, const QRectF& old) {
    QQuickPaintedItem::geometryChange(next, old);
    // Only the width affects wrapping. The implicit height set below may resize the item and lead
    // back here with an equal width, where it ends.
    if (next.width() == old.width()) return;
    m_doc.setTextWidth(next.width() > 0 ? next.width() : m_doc.idealWidth());
    setImplicitHeight(std::ceil(m_doc.size().height()));
    update();
}

void RichTextItem::paint(QPainter* painter) {
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, m_color);
    context.palette.setColor(QPalette::Link, m_linkColor);
    m_doc.documentLayout()->draw(painter, context);
}

QString RichTextItem::linkAt(const QPointF& p) const { return m_doc.documentLayout()->anchorAt(p); }

void RichTextItem::setHoveredLink(const QString& link) {
    // Pointer moves within one link come here many times; the signal goes out only when the link
    // changes.
    if (link == m_hoveredLink) return;
    m_hoveredLink = link;
    emit hoveredLinkChanged();
}

void RichTextItem::mousePressEvent(QMouseEvent* e) {
    m_pressedLink = linkAt(e->position());
    if (m_pressedLink.isEmpty()) e->ignore();  // a press beside a link belongs to the page below
}

void RichTextItem::mouseReleaseEvent(QMouseEvent* e) {
    const QString link = linkAt(e->position());
    // Press and release must meet the same address, so sliding off a link cancels the click. The
    // check for empty is needed because a press and a release beside links would match as well.
    if (!link.isEmpty() && link == m_pressedLink) emit linkActivated(link);
    m_pressedLink.clear();
}

void RichTextItem::hoverMoveEvent(QHoverEvent* e) { setHoveredLink(linkAt(e->position())); }

// No move event arrives once the pointer is outside, so the last link would otherwise stay
// reported as hovered.
void RichTextItem::hoverLeaveEvent(QHoverEvent*) { setHoveredLink(QString()); }

}  // namespace velmar::presenter

#include "moc_rich_text.cpp"
