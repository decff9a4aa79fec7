#include "clean_text.h"

#include <QRegularExpression>
#include <QTextDocument>

namespace velmar {

QString cleanText(const QString& text) {
    static const QRegularExpression emoji(
        QStringLiteral("[\\x{1F300}-\\x{1F5FF}\\x{1F600}-\\x{1F64F}\\x{1F680}-\\x{1F6FF}\\x{1F700}-\\x{1F77F}]"));
    static const QRegularExpression lineBreaks(QStringLiteral("[\\r\\n\\x{2028}\\x{2029}]+"));
    QString stripped = text;
    stripped.remove(emoji);
    QTextDocument doc;
    doc.setHtml(stripped);
    QString plain = doc.toPlainText();
    plain.replace(lineBreaks, QStringLiteral(" "));
    return plain.simplified();
}

}  // namespace velmar
