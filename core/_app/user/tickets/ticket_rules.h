#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/event/domain/entities/event.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <optional>

namespace velmar::member {

// The badge over an order's event: its text and its tone ("primary" when the dates do not
// read, "amber" before the start, "green" while it runs, "error" after the end).
struct TimingBadge {
    QString text;
    QString tone;
};
TimingBadge timingBadge(const QString& startDate, const QString& endDate, const QDateTime& now);

// The refund policy at now: the message ("" without a purchase time) and whether a request may
// be sent. The 48 hours before the start win over the 7 days after the purchase.
struct RefundPolicy {
    QString message;
    bool eligible = false;
};
RefundPolicy refundPolicy(const std::optional<QString>& createdAt, const QString& startDate, const QDateTime& now);
// The refund card shows before the start, or when the start does not read.
bool showsRefundCard(const QString& startDate, const QDateTime& now);

// "n ingresso", "s" from 2 on.
QString ticketCountText(qint64 n);

// The event's place on the web map, or "" when its coordinates are not numbers in range (a
// text there could point the link anywhere).
QString ticketMapLink(const std::optional<Address>& address);

// The iCalendar text of one entry for the event: title, description, place (the address of an
// in-person event, else the online link), start and end as UTC instants. Empty when the start
// or the end does not read.
QByteArray eventCalendarEntry(const Event& event);

}  // namespace velmar::member
