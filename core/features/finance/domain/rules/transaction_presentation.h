#pragma once

#include "core/features/finance/domain/entities/ledger_records.h"

#include <QString>
#include <QStringList>

namespace velmar::finance {

// How a transaction reads in every list of the ledger (cards, tables, the audit trail, the
// payments assistant): its signed amount, its status label, its tone and its icon.

// Cents with the sign the lists show: money in is positive, money out negative, a reversal the
// other way round. The base is `amount` while open, else the paid `transactionAmount` (`amount`
// when the service sent none).
qint64 signedAmount(const TransactionFinanceEntity& t);

// "Pago", "A receber"/"A pagar", "Cancelado", "Estorno", "Pagamento Estornado", "Estornado", or
// the status text itself.
QString statusLabel(const QString& type, const QString& status);

// The colour family of a transaction: paid income success, paid expense error, the rest warning.
enum class Tone { success, error, warning };
Tone toneOf(const QString& type, const QString& status);
QString toneName(Tone tone);  // "success", "error", "warning"

// "income", "expense" for paid or open ones by type, else "pending".
QString iconOf(const QString& type, const QString& status);

// The value sets with their labels, in the order the pages offer them.
struct Choice {
    QString value;
    QString label;
};
const QList<Choice>& transactionTypes();
const QList<Choice>& transactionStatuses();
const QList<Choice>& paymentMethods();
const QList<Choice>& recurrenceTypes();
// The label of `value` in `choices`; the value itself when it has none.
QString labelIn(const QList<Choice>& choices, const QString& value);

}  // namespace velmar::finance
