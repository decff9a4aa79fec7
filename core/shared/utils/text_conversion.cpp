/*
 * Sorts a text into HTML, Markdown, both or neither, fills placeholders into it, and upper-cases
 * what is typed into a field. Nothing is kept between calls except two compiled patterns, so the
 * functions can be used in any order.
 */
#include "core/shared/utils/text_conversion.h"

#include <QRegularExpression>

#include <algorithm>

namespace velmar {

QString toString(TextType type) {
    switch (type) {
    case TextType::html: return QStringLiteral("TextType.html");
    case TextType::markdown: return QStringLiteral("TextType.markdown");
    case TextType::htmlAndMarkdown: return QStringLiteral("TextType.htmlAndMarkdown");
    case TextType::pure: return QStringLiteral("TextType.pure");
    }
    return {};
}

TextType classifyText(const QString& text) {
    static const QRegularExpression html(QStringLiteral("<[^>]+>"));
    static const QRegularExpression markdown(
        QStringLiteral(R"(\*\*[^*]+\*\*|\*[^*]+\*|`[^`]+`|\[[^\]]+\]\([^)]+\)|^#{1,6}\s.+|^[-+*]\s.+)"),
        QRegularExpression::MultilineOption);
    // Both patterns search the whole text, so one tag and one "**b**" anywhere give
    // htmlAndMarkdown, while "a < b" has no closing bracket and stays pure.
    const bool isHtml = html.match(text).hasMatch();
    const bool isMarkdown = markdown.match(text).hasMatch();
    if (isHtml && isMarkdown) return TextType::htmlAndMarkdown;
    if (isHtml) return TextType::html;
    if (isMarkdown) return TextType::markdown;
    return TextType::pure;
}

QString convertStringAlls(QString text, const Placeholders& values) {
    // Each pass works on the result of the one before: with "a" to "b" and then "b" to "c", the
    // text "a" ends as "c".
    for (const auto& [key, value] : values) {
        if (key.isEmpty()) continue;  // an empty key would be inserted between every character
        text.replace(key, value.isNull() ? QStringLiteral("null") : value.toString());
    }
    return text;
}

QString convertString(const QString& text, const Placeholders& values) { return convertStringAlls(text, values); }

TextEditingValue UpperCaseTextFormatter::formatEditUpdate(const TextEditingValue&, const TextEditingValue& newValue) const {
    TextEditingValue out;
    out.text = newValue.text.toUpper();
    // Upper case can lengthen a text ("ß" -> "SS"): keep the selection inside it.
    const int length = int(out.text.size());
    // An offset of 9 in a text of 6 becomes 6; a negative one means no selection and passes
    // through.
    out.selectionBase = newValue.selectionBase < 0 ? newValue.selectionBase : std::min(newValue.selectionBase, length);
    out.selectionExtent = newValue.selectionExtent < 0 ? newValue.selectionExtent : std::min(newValue.selectionExtent, length);
    return out;
}

}  // namespace velmar
