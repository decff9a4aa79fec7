#pragma once

#include "core/shared/presenter/input_mask.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The kinds of masked field the forms use, with their layout while typing, their clean value
// and their check. Forms show their own messages; these only answer.
namespace masked {

enum class Kind {
    Money,       // "R$ 1.234,56": digits enter at the right, the value is whole cents
    Cpf,         // "000.000.000-00"
    Cnpj,        // "00.000.000/0000-00"
    Document,    // CPF up to 11 digits, CNPJ from 12 to 14; more is refused
    Phone,       // "(00) 0000 0000", "(00) 00000 0000" with 11 digits
    Cep,         // "00.000-000"
    CardNumber,  // "0000 0000 0000 0000"
    CardExpiry,  // "00/0000": the slash once a third digit comes
    Cvv,         // digits only
};

// Money refuses amounts beyond this many digits before the comma.
inline constexpr int kMoneyIntegerDigits = 12;

mask::Edit edit(Kind kind, const QString& previous, const QString& typed, int cursor);
// The field's text for a clean value (digits, or cents as digits for money).
QString display(Kind kind, const QString& digits);
// The clean value: the digits as typed; for money, the cents without leading zeros ("0" at least).
QString digits(Kind kind, const QString& text);
// The money text's amount in whole cents (every ".", "," and "R$ " removed); 0 when empty.
qint64 cents(const QString& text);
QString money(qint64 cents);
// True when the text is a whole, acceptable value of its kind.
bool isValid(Kind kind, const QString& text);
QString hint(Kind kind);

}  // namespace masked

// QML side of the masked fields (VMaskedField).
class MaskedInput : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    enum Kind { Money, Cpf, Cnpj, Document, Phone, Cep, CardNumber, CardExpiry, Cvv };
    Q_ENUM(Kind)

    explicit MaskedInput(QObject* parent = nullptr) : QObject(parent) {}

    // {text, cursor, refused}
    Q_INVOKABLE QVariantMap edit(int kind, const QString& previous, const QString& typed, int cursor) const;
    Q_INVOKABLE QString display(int kind, const QString& digits) const;
    Q_INVOKABLE QString digits(int kind, const QString& text) const;
    // Cents as a JS number: exact, as money stays far below 2^53.
    Q_INVOKABLE double cents(const QString& text) const;
    Q_INVOKABLE QString money(double cents) const;
    Q_INVOKABLE bool isValid(int kind, const QString& text) const;
    Q_INVOKABLE QString hint(int kind) const;
};

}  // namespace velmar::presenter
