#pragma once

#include <QString>
#include <QVariant>

#include <utility>
#include <vector>

namespace velmar {

// The kind of a stored text, which decides its renderer.
enum class TextType { html, markdown, htmlAndMarkdown, pure };

// "TextType.html", "TextType.markdown", ...
QString toString(TextType type);

TextType classifyText(const QString& text);

// Placeholder replacement: each key, in the given order, replaced by its value's text form.
using Placeholders = std::vector<std::pair<QString, QVariant>>;
QString convertStringAlls(QString text, const Placeholders& values);
QString convertString(const QString& text, const Placeholders& values);

// The editing state of a text field (selection and composing region as offsets; -1 = none).
struct TextEditingValue {
    QString text;
    int selectionBase = -1;
    int selectionExtent = -1;
    int composingBase = -1;
    int composingExtent = -1;
    bool operator==(const TextEditingValue&) const = default;
};

// Upper-cases what the user types, keeping the new selection and dropping composition.
class UpperCaseTextFormatter {
public:
    TextEditingValue formatEditUpdate(const TextEditingValue& oldValue, const TextEditingValue& newValue) const;
};

}  // namespace velmar
