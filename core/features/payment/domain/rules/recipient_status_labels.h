#pragma once

#include <QString>

namespace velmar::payment {

// The payment account's status as the administrator reads it; case does not matter.
// Anything else reads "Status Desconhecido".
QString translateRecipientStatus(const QString& status);

// What the payment provider's identity check says about the account; case does not matter.
// Anything else reads "Motivo Desconhecido".
QString translateKYCStatusReason(const QString& reason);

}  // namespace velmar::payment
