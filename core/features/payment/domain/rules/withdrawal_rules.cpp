/*
 * Holds the arithmetic and wording of withdrawals: page numbers, the check of an amount, the net
 * after the fee, and account and status labels. Amounts are whole cents throughout. The functions
 * keep no state, and the status labels build on the account rules' tables.
 */
#include "core/features/payment/domain/rules/withdrawal_rules.h"

#include "core/features/payment/domain/rules/account_rules.h"
#include "core/shared/utils/valid.h"

#include <cmath>

namespace velmar::wallet {

// Rounds up, so a partly filled page counts as a whole one: 31 loaded gives 60 / 30 + 1 = 3.
qint64 withdrawalsPage(qint64 loaded) { return (loaded + kWithdrawalsPage - 1) / kWithdrawalsPage + 1; }

std::optional<QString> withdrawalAmountError(qint64 cents, qint64 availableCents) {
    if (cents > availableCents) return QStringLiteral("O valor não pode ser maior que o saldo disponível");
    // Exactly 2000 cents passes; 1999 does not.
    if (cents < kMinimumWithdrawal) return QStringLiteral("O valor deve ser maior que R$ 20,00");
    return std::nullopt;
}

std::optional<qint64> convertToCents(const Json& fee) { return json::centsByKind(fee); }

std::optional<qint64> netWithdrawal(qint64 amountCents, const std::optional<Json>& withdrawalFee) {
    // No fee leaves the amount whole, whereas an unreadable fee below yields no result.
    if (!withdrawalFee) return amountCents;
    const std::optional<qint64> fee = convertToCents(*withdrawalFee);
    if (!fee) return std::nullopt;
    return amountCents - *fee;
}

QString reviewAccountLine(const DefaultBankAccount& account) {
    return account.accountNumber + QLatin1Char(' ') + account.accountCheckDigit;
}

QString taxDetailsAccountLine(const DefaultBankAccount& account) {
    const QString digit = Valid::text(account.accountCheckDigit) ? QStringLiteral("- ") + account.accountCheckDigit : QString();
    // The blank after the number stays even when no digit follows.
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
    // Answered before the shared receipt table is consulted, so this wording holds whatever that
    // table says for "payable".
    if (code && *code == QLatin1String("payable")) return QStringLiteral("Pagamento recebido");
    return account::operationReceiptLabel(code);
}

}  // namespace velmar::wallet
