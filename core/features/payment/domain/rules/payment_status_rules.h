#pragma once

#include "core/features/payment/domain/entities/transaction_payment_entity.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace velmar::payment {

// The receipt label of a payment status, method, type or event-type code, compared exactly;
// a code outside the table comes back as it is (a null text as "").
QString convertEnums(const QString& code);

// The status a donation or ticket order is shown with: a pending PIX or boleto payment whose
// deadline (the transaction's expiresAt, else its dueAt; a date alone lasts to the end of that
// day) has passed reads "expired"; anything
// else, an unreadable deadline included, keeps its stored status. The record is not changed.
QString getVisualStatus(const QString& paymentStatus, const QString& paymentMethod,
                        const std::optional<TransactionPaymentEntity>& lastTransaction,
                        const QDateTime& now = QDateTime::currentDateTime());

}  // namespace velmar::payment
