#include "rich_text.h"

#include "core/shared/presenter/state/error_sink.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QCoro/QCoroTask>

namespace velmar::presenter {

namespace richtext {

namespace {
void load(QTextDocument& doc, const QString& source, bool markdown) {
    if (markdown) doc.setMarkdown(source, QTextDocument::MarkdownDialectGitHub);
    else doc.setHtml(source);
}

void dropOutsideImages(QTextDocument& doc) {
    // Collected first: removing text while walking the blocks would move the positions.
    QList<QPair<int, int>> spans;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid() || !f.charFormat().isImageFormat()) continue;
            const QString name = f.charFormat().toImageFormat().name();
            if (!name.startsWith(QLatin1String("data:image/"), Qt::CaseInsensitive))
                spans.append({f.position(), f.length()});
        }
    }
    for (auto s = spans.crbegin(); s != spans.crend(); ++s) {
        QTextCursor c(&doc);
        c.setPosition(s->first);
        c.setPosition(s->first + s->second, QTextCursor::KeepAnchor);
        c.removeSelectedText();
    }
}
void applyStyle(QTextDocument& doc, const Style& style) {
    if (style.headingSizes.isEmpty() && style.bodySize <= 0 && !style.inertLinks) return;
    // Collected first: setting a format merges and splits the fragments being walked.
    struct Edit {
        int position, length;
        QTextCharFormat format;
    };
    QList<Edit> edits;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        const int level = b.blockFormat().headingLevel();
        const qreal size = level == 0 ? style.bodySize
                           : level <= style.headingSizes.size() ? style.headingSizes.at(level - 1)
                                                                 : 0;
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.isValid()) continue;
            QTextCharFormat format = f.charFormat();
            bool changed = false;
            if (size > 0) {
                format.clearProperty(QTextFormat::FontSizeAdjustment);
                format.clearProperty(QTextFormat::FontPointSize);
                format.setProperty(QTextFormat::FontPixelSize, size);
                changed = true;
            }
            if (style.inertLinks && format.isAnchor()) {
                format.setAnchor(false);
                format.setAnchorHref(QString());
                format.clearForeground();
                format.setFontUnderline(false);
                changed = true;
            }
            if (changed) edits.append({f.position(), f.length(), format});
        }
    }
    for (const Edit& e : edits) {
        QTextCursor part(&doc);
        part.setPosition(e.position);
        part.setPosition(e.position + e.length, QTextCursor::KeepAnchor);
        part.setCharFormat(e.format);
    }
}
}  // namespace

QString toSafeHtml(const QString& source, bool markdown) { return toSafeHtml(source, markdown, Style{}); }

QString toSafeHtml(const QString& source, bool markdown, const Style& style) {
    QTextDocument doc;
    load(doc, source, markdown);
    dropOutsideImages(doc);
    applyStyle(doc, style);
    return doc.toHtml();
}

QString toPlain(const QString& source, bool markdown) {
    QTextDocument doc;
    load(doc, source, markdown);
    return doc.toPlainText();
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
    if (m_text == t) return;
    m_text = t;
    rebuild();
}

void RichTextDocument::setFormat(const QString& f) {
    const bool markdown = f.compare(QLatin1String("html"), Qt::CaseInsensitive) != 0;
    if (markdown == m_markdown) return;
    m_markdown = markdown;
    rebuild();
}

void RichTextDocument::rebuild() {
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

bool RichTextDocument::openLink(const QString& link) {
    if (m_style.inertLinks) return false;
    const QUrl url(link.trimmed());
    if (!richtext::isOpenable(url, m_allowMailto, m_allowTel)) return false;
    launch(url.toString(QUrl::FullyEncoded));  // frees itself; its failure becomes a toast
    return true;
}

}  // namespace velmar::presenter

#include "moc_rich_text.cpp"
