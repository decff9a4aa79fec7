#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// Digit masks of the masked fields ("##.###-###" for a postal code, "###.###.###-##" for a
// CPF): "#" takes the next digit of the typed text, any other character is written as is.
namespace mask {
QString digitsOf(const QString& text);
// The typed text's digits laid into the pattern; literals after the last digit are left out,
// digits beyond the pattern are dropped.
QString apply(const QString& pattern, const QString& text);
}  // namespace mask

class InputMask : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit InputMask(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE QString apply(const QString& pattern, const QString& text) const { return mask::apply(pattern, text); }
    Q_INVOKABLE QString digitsOf(const QString& text) const { return mask::digitsOf(text); }
};

}  // namespace velmar::presenter
