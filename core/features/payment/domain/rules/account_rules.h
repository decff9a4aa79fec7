#pragma once

#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/features/payment/domain/entities/transaction_payment_entity.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace velmar::account {

// Label tables of the church account's pages. Unless said otherwise a code is matched exactly;
// one outside the table comes back as it is and an absent one as "".
QString payableLabel(const std::optional<QString>& code);         // receivable status and method
QString payableTypeLabel(const std::optional<QString>& code);     // receivable row title
QString payableDetailsLabel(const std::optional<QString>& code);  // receivable details
QString paymentReceiptLabel(const std::optional<QString>& code);  // payment receipt
QString operationReceiptLabel(const std::optional<QString>& code);  // operation receipt
QString movementTypeLabel(const std::optional<QString>& code);      // operation receipt, movement type
// Operation type or status, any case; "Status Desconhecido" otherwise. The statement and the
// day page say "Pagamento recebido" for "payable", the operations list "Pagamento realizado".
enum class OperationWording { received, made };
QString operationLabel(const QString& code, OperationWording wording = OperationWording::received);
QString operationMethodLabel(const std::optional<QString>& code);  // operations list, exact case
// A balance status's title and explanation, any case.
struct StatusExplanation {
    QString title, text;
};
StatusExplanation balanceStatusExplanation(const QString& status);

// Icons (kit glyph names).
QString payableIcon(const QString& type, const QString& status);
QString operationIcon(const QString& type);

// The 1-based page of receivables after `loaded` of them, 200 to a page: 0 → 1, 200 → 2, 201 → 3.
qint64 payablesPage(qint64 loaded);
// amount − fee, absent values as 0.
qint64 netAmount(std::optional<qint64> amount, std::optional<qint64> fee);

// The status box of a receivable (details and receipt alike); none for an ordinary one.
struct StatusCard {
    QString title, message;
    bool error = false;  // error colours; otherwise neutral
};
std::optional<StatusCard> statusCardOf(const PayablePaymentEntity& payable);

// The platform's discount on a charge: charge − receivable amount and its share in % written
// shortest ("5.0", "33.33333333333333"); none unless above 0.
struct Discount {
    qint64 cents = 0;
    QString percentText;
};
std::optional<Discount> discountOf(qint64 chargeAmount, qint64 receivableAmount);

// Local 00:00:00 of `first` to local 23:59:59 of `last`, as the service's two forms.
struct DayBounds {
    QDateTime start, end;  // UTC
    QString startEpochMs() const { return QString::number(start.toMSecsSinceEpoch()); }
    QString endEpochMs() const { return QString::number(end.toMSecsSinceEpoch()); }
    QString startIso() const { return start.toString(Qt::ISODateWithMs); }
    QString endIso() const { return end.toString(Qt::ISODateWithMs); }
};
DayBounds dayBounds(QDate first, QDate last);

// Sums of a period's days; net = income − outcome − fees.
struct PeriodTotals {
    qint64 income = 0, outcome = 0, fee = 0, net = 0;
};
PeriodTotals totalsOf(const QList<OperationDayEntity>& days);
// The balance the day before the selected one ended with; 0 for the first day or none.
qint64 previousDayBalance(const QList<OperationDayEntity>& days, std::optional<int> selected);

// Operations per local hour of their creation time, hours ascending; unreadable times count
// nowhere.
QList<QPair<int, int>> operationsPerHour(const QList<OperationPaymentEntity>& operations);

// The payer card of a transaction: label and value rows, each only with a usable value
// ("Banco" reads "Sem nome" for a bank without a name); none without payer and card.
struct LabelValue {
    QString label, value;
};
QList<LabelValue> payerRows(const TransactionPaymentEntity& transaction);

// A pie section's title: its share of the total with one decimal ("66.7%").
QString shareTitle(qint64 part, qint64 total);

}  // namespace velmar::account
