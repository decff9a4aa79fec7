#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace velmar::presenter {

// Digit masks of the masked fields ("##.###-###" for a postal code, "###.###.###-##" for a
// CPF): "#" takes the next digit of the typed text, any other character is written as is.
namespace mask {
QString digitsOf(QStringView text);
// The typed text's digits laid into the pattern; literals after the last digit are left out,
// digits beyond the pattern are dropped.
QString apply(const QString& pattern, const QString& text);
// Number of "#" places of a pattern.
int places(const QString& pattern);

// The field's text after one edit, and where the caret goes.
struct Edit {
    QString text;
    int cursor = 0;
    bool refused = false;  // the edit was dropped: text is the previous text
    bool operator==(const Edit&) const = default;
};

// Where the caret is kept: after the same number of digits from the left (documents), or
// before the same number of digits from the right (money, where digits enter at the right).
enum class Anchor { Left, Right };

// Lays a field's digits out; nullopt refuses them (the field keeps its previous text).
using Layout = std::function<std::optional<QString>(const QString& digits)>;

// Reformats a digit field after the user (or a paste) changed `previous` into `typed` with the
// caret at `cursor`. Non-digits typed are dropped; deleting only a literal (a dot, a slash)
// deletes the digit before it instead, so backspace never stalls on a literal.
Edit edit(const QString& previous, const QString& typed, int cursor, const Layout& layout,
          Anchor anchor = Anchor::Left);
// A layout for fields of `room` digits: once the previous text is full another digit is
// refused; a longer paste into a field with room is cut to size.
Layout fitted(const QString& previous, int room, std::function<QString(const QString& digits)> lay);
// The same with a "#" pattern; digits beyond it are refused once the field is full.
Edit edit(const QString& pattern, const QString& previous, const QString& typed, int cursor);

QVariantMap toMap(const Edit& e);
}  // namespace mask

class InputMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit InputMask(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString apply(const QString& pattern, const QString& text) const { return mask::apply(pattern, text); }
    Q_INVOKABLE QString digitsOf(const QString& text) const { return mask::digitsOf(text); }
    // {text, cursor, refused}
    Q_INVOKABLE QVariantMap edit(const QString& pattern, const QString& previous, const QString& typed, int cursor) const {
        return mask::toMap(mask::edit(pattern, previous, typed, cursor));
    }
};

}  // namespace velmar::presenter
