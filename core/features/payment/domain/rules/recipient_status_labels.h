#pragma once

#include <QString>

namespace velmar::payment {

// The payment account's status as the administrator reads it; case does not matter.
// Anything else reads "Status Desconhecido".
QString translateRecipientStatus(const QString& status);

// What the payment provider's identity check says about the account; case does not matter.
// Anything else reads "Motivo Desconhecido".
QString translateKYCStatusReason(const QString& reason);

// The rest of the account's check, as the tax-details page reads it. All compare lower-cased.

// "daily", "weekly", "monthly"; anything else reads "Status Desconhecido".
QString translateTransferStatus(const QString& interval);
// The explanation of a status with its reason; a pair without its own text gets the general one.
QString getKYCStatusDescription(const QString& status, const QString& reason);
// Three lines, each starting with "• ", about what happens next.
QString getKYCInfoText(const QString& status, const QString& reason);
// Whether the page shows the information box: only while the check waits on someone.
bool shouldShowKYCInfo(const QString& status);

// The theme colour a status is shown in; the page picks the colour of the tone from its theme.
enum class KycTone { warning, error, success, neutral };
KycTone getKYCStatusColor(const QString& status);
// The house icon of a status (a distinct outlined icon per known status).
QString getKYCStatusIcon(const QString& status);
// The payment-status badge; unlike the others it compares the status as sent.
QString kycBadgeLabel(const QString& status);

}  // namespace velmar::payment
