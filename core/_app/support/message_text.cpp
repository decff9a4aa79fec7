#include "core/_app/support/message_text.h"

#include <QRegularExpression>

#include <array>
#include <utility>

namespace velmar::support {

namespace detail_message_text {
using Rule = std::pair<QRegularExpression, QString>;

QRegularExpression inlineRule(const char* pattern) {
    QRegularExpression re(QString::fromUtf8(pattern));
    re.optimize();
    return re;
}
QRegularExpression lineRule(const char* pattern) {
    QRegularExpression re(QString::fromUtf8(pattern), QRegularExpression::MultilineOption);
    re.optimize();
    return re;
}

// In the order they apply: a later rule sees what the earlier ones left.
const std::array<Rule, 13>& markdownRules() {
    static const std::array<Rule, 13> rules{{
        {QRegularExpression(QStringLiteral("```[\\s\\S]*?```")), QString()},
        {inlineRule(R"(\*\*(.+?)\*\*|__(.+?)__)"), QStringLiteral("\\1\\2")},
        {inlineRule(R"(_(.+?)_)"), QStringLiteral("\\1")},
        {inlineRule(R"(\*(.+?)\*)"), QStringLiteral("\\1")},
        {inlineRule(R"(~~(.+?)~~)"), QStringLiteral("\\1")},
        {inlineRule(R"(`(.+?)`)"), QStringLiteral("\\1")},
        {inlineRule(R"(!\[(.+?)\]\((.+?)\))"), QStringLiteral("\\1")},
        {inlineRule(R"(\[(.+?)\]\((.+?)\))"), QStringLiteral("\\1")},
        {lineRule(R"(^#+[ \t]+(.*?)[ \t]*$)"), QStringLiteral("\\1")},
        {lineRule(R"(^[ \t]*(?:=+|-+)[ \t]*(?:\n|$))"), QString()},
        {lineRule(R"(^>[ \t]*(.*?)[ \t]*$)"), QStringLiteral("\\1")},
        {lineRule(R"(^[*+-][ \t]+(.*?)[ \t]*$)"), QStringLiteral("\\1")},
        {lineRule(R"(^\d+\.[ \t]+(.*?)[ \t]*$)"), QStringLiteral("\\1")},
    }};
    return rules;
}
}  // namespace detail_message_text

QString cleanContent(const QString& text) {
    static const QRegularExpression marker(QStringLiteral("\u3010\\d+:\\d+\u2020source\u3011"));
    if (!text.contains(QChar(0x3010))) return text;
    QString out = text;
    return out.remove(marker);
}

QString removeMarkdown(const QString& text) {
    static const QRegularExpression rule(QStringLiteral(R"(^[ \t]*(?:-{3,}|\*{3,}|_{3,})[ \t]*(?:\n|$))"),
                                         QRegularExpression::MultilineOption);
    QString out = text;
    for (const auto& [re, replacement] : detail_message_text::markdownRules()) out.replace(re, replacement);
    return out.replace(rule, QString());
}

}  // namespace velmar::support
