#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"

#include <QDateTime>
#include <QString>

namespace velmar::donation {

// The label of a payment status, method or type code, or of a gateway transaction's status or
// type; a code outside the table comes back unchanged. withExpired false leaves "expired" as it
// is (the details sheet shows the stored status, not the list's visual one).
QString convertEnums(const QString& code, bool withExpired = true);

// The label of a payment-method key of the statistics (which also holds a few status keys).
QString methodLabel(const QString& key);

// The status a donation is shown with in the list: "expired" for a pending PIX or boleto whose
// deadline has passed, "pending" for any other pending one, else the stored status.
QString visualStatus(const DonationDetail& donation, const QDateTime& now = QDateTime::currentDateTime());

// "canceled", "chargedback", "failed", and with withExpired the list's visual "expired":
// amounts struck through.
bool isFailure(const QString& status, bool withExpired = true);

// The kind of a status circle's glyph: "paid", "failure", "pending", "scheduled" or "other".
QString statusGlyph(const QString& status, bool withExpired = true);

}  // namespace velmar::donation
