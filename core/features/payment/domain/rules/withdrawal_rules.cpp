#include "core/features/payment/domain/rules/withdrawal_rules.h"

#include "core/features/payment/domain/rules/account_rules.h"
#include "core/shared/utils/decimal_text.h"
#include "core/shared/utils/valid.h"

#include <cmath>

namespace velmar::wallet {

qint64 withdrawalsPage(qint64 loaded) { return (loaded + kWithdrawalsPage - 1) / kWithdrawalsPage + 1; }

std::optional<QString> withdrawalAmountError(qint64 cents, qint64 availableCents) {
    if (cents > availableCents) return QStringLiteral("O valor não pode ser maior que o saldo disponível");
    if (cents < kMinimumWithdrawal) return QStringLiteral("O valor deve ser maior que R$ 20,00");
    return std::nullopt;
}

qint64 convertToCents(double value) {
    if (!std::isfinite(value)) return 0;
    if (value == std::floor(value)) return static_cast<qint64>(value);
    const QString text = shortestDecimal(value);
    // Exponent forms are below a millionth or beyond any balance: no decimal digits to read.
    if (text.contains(QLatin1Char('e'))) return static_cast<qint64>(std::llround(value * 100));
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    const QString whole = digits.left(point);
    const QString fraction = (digits.mid(point + 1) + QStringLiteral("000")).left(3);
    qint64 cents = whole.toLongLong() * 100 + fraction.left(2).toLongLong();
    if (fraction.at(2) >= QLatin1Char('5')) ++cents;
    return negative ? -cents : cents;
}

qint64 netWithdrawal(qint64 amountCents, const std::optional<double>& withdrawalFee) {
    return amountCents - (withdrawalFee ? convertToCents(*withdrawalFee) : 0);
}

QString reviewAccountLine(const DefaultBankAccount& account) {
    return account.accountNumber + QLatin1Char(' ') + account.accountCheckDigit;
}

QString taxDetailsAccountLine(const DefaultBankAccount& account) {
    const QString digit = Valid::text(account.accountCheckDigit) ? QStringLiteral("- ") + account.accountCheckDigit : QString();
    return account.accountNumber + QLatin1Char(' ') + digit;
}

QString bankAccountTypeLabel(const QString& type) {
    if (type == QLatin1String("checking")) return QStringLiteral("Conta Corrente");
    if (type == QLatin1String("savings")) return QStringLiteral("Poupança");
    return QStringLiteral("Tipo de Conta Desconhecido");
}

QString withdrawalRowLabel(const std::optional<QString>& code) {
    return account::operationLabel(code.value_or(QString()), account::OperationWording::received);
}

QString withdrawalReceiptLabel(const std::optional<QString>& code) {
    if (code && *code == QLatin1String("payable")) return QStringLiteral("Pagamento recebido");
    return account::operationReceiptLabel(code);
}

}  // namespace velmar::wallet
