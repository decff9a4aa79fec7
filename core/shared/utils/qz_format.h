#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>

namespace velmar {

// The house style for documents, postal codes, phones, dates and money. Static only.
// "Any value" arguments take the value's text form: an invalid QVariant is absent ("null").
class QzFormat {
public:
    QzFormat() = delete;

    static QString document(const QVariant& value);
    static QString cpf(const QString& text);
    static QString cnpj(const QVariant& value);
    static QString cpfCnpj(const QString& text);
    static QString cepNumber(const QVariant& value);
    static QString partnerPhoneNumber(const QString& text);

    // The instant a service or user date text names, or an invalid QDateTime. Texts with
    // "Z" or an offset are instants; day-first texts (05/06/2024) are read day first.
    static QDateTime parseDate(const QString& text);
    // The parsed date in local time, formatted with a date pattern ("dd/MM/yyyy - HH:mm",
    // "dd/MM", "HH:mm", "dd/MM/yyyy hh:mm", ...; "hh" is the 12-hour clock) in pt_BR;
    // "" when absent or unreadable.
    static QString convertDate(const QString& text, const QString& pattern);
    static QString formatDate(const QDateTime& local, QStringView pattern);

    // Money: cents when isInt (an integer value only), otherwise a decimal or its text
    // ("12,5" and "1 234.5" read too). "••••" when hideValue, "0" when absent/unreadable.
    static QString toRealCurrency(const QVariant& amount, bool hideValue = false, bool isInt = false);
    // Cents as the pages show money: "R$ 1.234,56", "••••" when hidden.
    static QString money(qint64 cents, bool hidden = false);
    // The pt_BR currency pattern without symbol: U+00A0, grouped integer part, 2 decimals.
    static QString formatarValor(double amount);

    // A count and its noun, singular for exactly one: "1 pedido", "0 pedidos", "3 pedidos".
    static QString count(qint64 n, const QString& one, const QString& many);

    // Trimmed, lower-cased, accents folded, the given characters removed, spaces collapsed.
    static QString removeAccentAndPonctuation(const QString& text, const QString& remove = {});

    // The application locale (pt_BR), built once.
    static const QLocale& locale();
};

}  // namespace velmar
