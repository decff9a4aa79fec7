/*
 * Reduces notes and service texts that may hold HTML to one plain line, with both entry points
 * relying on the same QTextDocument pass.
 */
#include "core/shared/utils/text/clean_text.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace velmar {

namespace {
QString htmlBodyOneLine(const QString& html) {
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QTextDocument doc;
    doc.setHtml(html);
    QString plain = doc.toPlainText();
    plain.replace(lineBreaks, QStringLiteral(" "));
    return plain.simplified();
}
}  // namespace

QString cleanText(const QString& text) {
    static const QRegularExpression emoji(
        QStringLiteral("[\\x{1F300}-\\x{1F5FF}\\x{1F600}-\\x{1F64F}\\x{1F680}-\\x{1F6FF}\\x{1F700}-\\x{1F77F}]"));
    QString stripped = text;
    stripped.remove(emoji);
    return htmlBodyOneLine(stripped);
}

QString markupToText(const QString& text) {
    // Text without markup skips the parser, so its own line breaks and double spaces survive.
    return Qt::mightBeRichText(text) ? htmlBodyOneLine(text) : text;
}

}  // namespace velmar
