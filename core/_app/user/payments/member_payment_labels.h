#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/church/domain/entities/church.h"

#include "core/features/payment/domain/entities/transaction_payment_entity.h"

#include <QString>
#include <QVariantList>

#include <optional>

namespace velmar::member {

// The labels of the member's payment pages. Each table compares codes exactly and gives back a
// code it does not know as it came.

// The ticket order page's table; an absent or empty code reads "Inválido".
QString ticketOrderLabel(const std::optional<QString>& code);
// The donation details' table (no "expired" row); an absent or empty code reads "Inválido".
QString donationDetailLabel(const std::optional<QString>& code);
// The pending page's table: the donation table without its "expired" row.
QString pendingPaymentLabel(const QString& code);

// Whole cents as money.
QString memberMoney(qint64 cents);
// A service date as "dd/MM/yyyy - HH:mm" in local time; "" when absent or unreadable.
QString memberDate(const std::optional<QString>& text);

// The church's postal address when it reads as one.
std::optional<Address> churchAddress(const Church& church);

// "hh:mm:ss" with at least two digits each; hours run past 24 (26:05:09). Negative is zero.
QString formatDuration(qint64 seconds);

// The rows of a last transaction's details, each only when its source is present; label reads
// a status or type code. Both the order and the donation pages show them.
QVariantList transactionDetailRows(const TransactionPaymentEntity& t, QString (*label)(const std::optional<QString>&),
                                   bool withCardDigits);

}  // namespace velmar::member
