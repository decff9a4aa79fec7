#pragma once

#include "core/features/finance/domain/entities/ledger_records.h"

#include <QVariantMap>

namespace velmar::finance {

// The audit's status labels: "Pago", "A receber"/"A pagar", "Cancelado", "Estorno contábil",
// "Ajuste contábil", or the status text itself.
QString auditStatusLabel(const QString& type, const QString& status);
// Money in ("in") for an income, out ("out") for every other type; a reversal the other way.
QString auditDirection(const QString& type, const QString& status);
// What the headline shows: `amount` while open, else the paid `transactionAmount` (`amount`
// when the service sent none).
qint64 auditHeadlineAmount(const TransactionFinanceEntity& t);
// A transaction as the audit table's row: the ledger's row with the audit's label and the
// installment as sent.
QVariantMap auditRow(const TransactionFinanceEntity& t);
// Everything the details page shows: {direction, directionLabel, amountText, nickname,
// explanation, logs: [{position, action, performedAt, performedBy, details}],
// fields: [{label, value, icon}]}. Money always in full.
QVariantMap auditDetailsOf(const TransactionFinanceEntity& t);

}  // namespace velmar::finance
