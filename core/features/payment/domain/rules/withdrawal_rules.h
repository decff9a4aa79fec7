#pragma once

#include "core/features/church/domain/entities/church_payment_records.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"

#include <QString>

#include <optional>

namespace velmar::wallet {

// The smallest withdrawal the service pays out, in cents (R$ 20,00).
inline constexpr qint64 kMinimumWithdrawal = 2000;
// Withdrawals per page of the history.
inline constexpr qint64 kWithdrawalsPage = 30;

// The 1-based page after `loaded` withdrawals, 30 to a page: 0 → 1, 30 → 2, 31 → 3.
qint64 withdrawalsPage(qint64 loaded);

// Why an amount typed on the amount page cannot go on; none when it can. Above the balance
// wins over the minimum.
std::optional<QString> withdrawalAmountError(qint64 cents, qint64 availableCents);

// A stored fee in cents by its JSON kind: an integer already is cents; a decimal (5.0 too) is
// reais (json::centsByKind). None for a value that is no amount.
std::optional<qint64> convertToCents(const Json& fee);
// What the church receives: the amount less the withdrawal fee (no fee counts as 0); none when
// the fee is no amount.
std::optional<qint64> netWithdrawal(qint64 amountCents, const std::optional<Json>& withdrawalFee);

// "Conta" of the review: number, one blank, check digit as it is.
QString reviewAccountLine(const DefaultBankAccount& account);
// "Conta" of the tax details: number, one blank, then "- digit" only with a usable digit.
QString taxDetailsAccountLine(const DefaultBankAccount& account);
// "Conta Corrente", "Poupança", else "Tipo de Conta Desconhecido" (exact).
QString bankAccountTypeLabel(const QString& type);

// A withdrawal's object or status on its row, any case ("Status Desconhecido" otherwise).
QString withdrawalRowLabel(const std::optional<QString>& code);
// The receipt's labels: exact, the value itself outside the table, "" when absent.
QString withdrawalReceiptLabel(const std::optional<QString>& code);

}  // namespace velmar::wallet
