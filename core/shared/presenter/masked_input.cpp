/*
 * Formats, reads back and checks the masked form fields. An edit picks a layout for its kind, a
 * function from bare digits to field text that yields nullopt to refuse them, and hands it to
 * mask::edit together with the old and new text. Money is laid out from the right by its own code,
 * while the other kinds fill # patterns or keep plain digits. The MaskedInput methods at the end
 * only convert QML's ints and doubles and call the functions above them.
 */
#include "core/shared/presenter/masked_input.h"

#include "core/shared/utils/valid.h"

#include <cmath>

namespace velmar::presenter::masked {

namespace {

// Each # takes one digit. The limits given to mask::fitted in layoutFor equal the number of # here
// (11 for this one), so the two change together.
const QString kCpf = QStringLiteral("###.###.###-##");
const QString kCnpj = QStringLiteral("##.###.###/####-##");
const QString kCep = QStringLiteral("##.###-###");
const QString kCard = QStringLiteral("#### #### #### ####");
const QString kExpiry = QStringLiteral("##/####");
const QString kPhone10 = QStringLiteral("(##) #### ####");
const QString kPhone11 = QStringLiteral("(##) ##### ####");

QString groupThousands(const QString& digits) {
    QString out;
    const qsizetype n = digits.size();
    for (qsizetype i = 0; i < n; ++i) {
        // A dot goes before a digit when the digits left, itself included, are a multiple of
        // three: "1234" gets it at i = 1, giving "1.234". The i > 0 test keeps "123" from starting
        // with a dot.
        if (i > 0 && (n - i) % 3 == 0) out += u'.';
        out += digits.at(i);
    }
    return out;
}

// Cents digits (no leading zeros) as "R$ 1.234,56"; nullopt past the largest amount.
std::optional<QString> moneyLayout(QString digits) {
    while (digits.size() > 1 && digits.front() == u'0') digits.remove(0, 1);
    if (digits == u"0") digits.clear();
    // Leading zeros are gone by now, so they do not count towards the limit of 12 digits plus 2
    // for the cents.
    if (digits.size() > kMoneyIntegerDigits + 2) return std::nullopt;
    // At least three digits are needed for one before the comma: "5" becomes "005" and then "R$
    // 0,05".
    digits = digits.rightJustified(3, u'0');
    return QStringLiteral("R$ ") + groupThousands(digits.left(digits.size() - 2)) + u',' + digits.right(2);
}

QString phonePattern(qsizetype count) { return count > 10 ? kPhone11 : kPhone10; }

mask::Layout layoutFor(Kind kind, const QString& previous) {
    // The pattern is captured by copy, because the layout runs after this function has returned.
    auto pattern = [](const QString& p) { return [p](const QString& d) { return mask::apply(p, d); }; };
    switch (kind) {
    case Kind::Money: return [](const QString& d) { return moneyLayout(d); };
    case Kind::Cpf: return mask::fitted(previous, 11, pattern(kCpf));
    case Kind::Cnpj: return mask::fitted(previous, 14, pattern(kCnpj));
    case Kind::Document:
        // The digit count alone picks the pattern, so a twelfth digit lays the whole text out
        // again as a CNPJ, and deleting it brings the CPF layout back.
        return [](const QString& d) -> std::optional<QString> {
            if (d.size() > 14) return std::nullopt;
            return mask::apply(d.size() > 11 ? kCnpj : kCpf, d);
        };
    case Kind::Phone:
        return mask::fitted(previous, 11, [](const QString& d) { return mask::apply(phonePattern(d.size()), d); });
    case Kind::Cep: return mask::fitted(previous, 8, pattern(kCep));
    case Kind::CardNumber: return mask::fitted(previous, 16, pattern(kCard));
    case Kind::CardExpiry: return mask::fitted(previous, 6, pattern(kExpiry));
    case Kind::Cvv: return [](const QString& d) -> std::optional<QString> { return d; };
    }
    return [](const QString& d) -> std::optional<QString> { return d; };
}

}  // namespace

mask::Edit edit(Kind kind, const QString& previous, const QString& typed, int cursor) {
    if (kind == Kind::Money) {
        // Typed digits always enter at the right end, wherever the caret was.
        qsizetype head = 0;
        while (head < previous.size() && head < typed.size() && previous[head] == typed[head]) ++head;
        qsizetype tail = 0;
        // The tail may not reach into the head. When "R$ 0,11" becomes "R$ 0,111" the head already
        // covers all 7 old characters; counting the repeated 1s again would hide that this is an
        // insertion.
        while (tail < previous.size() - head && tail < typed.size() - head &&
               previous[previous.size() - 1 - tail] == typed[typed.size() - 1 - tail])
            ++tail;
        // Head and tail together cover the old text, so something was only inserted. Typing 4
        // before the 1 of "R$ 1,23" gives head 3 and tail 4; the 4 moves to the end, and the
        // digits 1234 read "R$ 12,34".
        if (head + tail == previous.size() && typed.size() > previous.size()) {
            const QString moved = previous + typed.mid(head, typed.size() - head - tail);
            return mask::edit(previous, moved, int(moved.size()), layoutFor(kind, previous), mask::Anchor::Right);
        }
        return mask::edit(previous, typed, cursor, layoutFor(kind, previous), mask::Anchor::Right);
    }
    return mask::edit(previous, typed, cursor, layoutFor(kind, previous), mask::Anchor::Left);
}

QString display(Kind kind, const QString& digits) {
    // Treats the clean value as typed into an empty field, so it meets the same layout and limits
    // as typing.
    return edit(kind, QString(), digits, int(digits.size())).text;
}

QString digits(Kind kind, const QString& text) {
    if (kind == Kind::Money) return QString::number(cents(text));
    return mask::digitsOf(text);
}

qint64 cents(const QString& text) {
    QString d = mask::digitsOf(text);
    while (d.size() > 1 && d.front() == u'0') d.remove(0, 1);
    // Empty text and numbers too large for 64 bits both fail to convert and count as 0.
    bool ok = false;
    const qint64 value = d.toLongLong(&ok);
    return ok ? value : 0;
}

QString money(qint64 amount) {
    if (amount < 0) amount = 0;  // the fields take no sign
    // An amount past the digit limit is shown as "R$ 0,00". The fallback's value() cannot throw,
    // since no digits at all still give a layout.
    return moneyLayout(QString::number(amount)).value_or(moneyLayout(QString()).value());
}

bool isValid(Kind kind, const QString& text) {
    const qsizetype count = mask::digitsOf(text).size();
    switch (kind) {
    // Only the size limit counts here, so an empty money text is valid and stands for zero.
    case Kind::Money: return moneyLayout(mask::digitsOf(text)).has_value();
    case Kind::Cpf: return Valid::cpf(text);
    case Kind::Cnpj: return Valid::cnpj(text);
    case Kind::Document: return Valid::document(text);
    case Kind::Phone: return count == 10 || count == 11;
    case Kind::Cep: return count == 8;
    case Kind::CardNumber: return Valid::cardNumber(text);
    // The length test demands the full "00/0000" form, so "12/30" fails before its date is looked
    // at.
    case Kind::CardExpiry: return text.size() == 7 && Valid::cardValidity(text);
    case Kind::Cvv: return Valid::cardCvv(text);
    }
    return false;
}

QString hint(Kind kind) {
    switch (kind) {
    case Kind::Money: return QStringLiteral("R$ 0,00");
    case Kind::Cpf: return QStringLiteral("000.000.000-00");
    case Kind::Cnpj: return QStringLiteral("00.000.000/0000-00");
    case Kind::Document: return QStringLiteral("000.000.000-00");
    case Kind::Phone: return QStringLiteral("(00) 0000 0000");
    case Kind::Cep: return QStringLiteral("00.000-000");
    case Kind::CardNumber: return QStringLiteral("0000 0000 0000 0000");
    case Kind::CardExpiry: return QStringLiteral("00/0000");
    case Kind::Cvv: return QStringLiteral("000");
    }
    return {};
}

}  // namespace velmar::presenter::masked

namespace velmar::presenter {

namespace {
masked::Kind kindOf(int kind) {
    // The cast needs both Kind enums to list the same names in the same order. A number from QML
    // outside the range is handled as Cvv.
    return kind >= MaskedInput::Money && kind <= MaskedInput::Cvv ? masked::Kind(kind) : masked::Kind::Cvv;
}
}  // namespace

QVariantMap MaskedInput::edit(int kind, const QString& previous, const QString& typed, int cursor) const {
    return mask::toMap(masked::edit(kindOf(kind), previous, typed, cursor));
}
QString MaskedInput::display(int kind, const QString& digits) const { return masked::display(kindOf(kind), digits); }
QString MaskedInput::digits(int kind, const QString& text) const { return masked::digits(kindOf(kind), text); }
double MaskedInput::cents(const QString& text) const { return double(masked::cents(text)); }
QString MaskedInput::money(double cents) const {
    // llround has no defined result for NaN or infinity, so those become zero. Fractions round to
    // the nearest cent: 12.6 gives "R$ 0,13".
    return std::isfinite(cents) ? masked::money(qint64(std::llround(cents))) : masked::money(0);
}
bool MaskedInput::isValid(int kind, const QString& text) const { return masked::isValid(kindOf(kind), text); }
QString MaskedInput::hint(int kind) const { return masked::hint(kindOf(kind)); }

}  // namespace velmar::presenter

#include "moc_masked_input.cpp"
