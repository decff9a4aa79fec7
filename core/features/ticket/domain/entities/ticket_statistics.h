#pragma once

#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmar {

// The service's sales figures of one event. Plain values read once for the overview; they
// carry no equality, hash or text form. Counts are whole numbers (decimals are cut), money
// is whole cents, rates are percentages (0 to 100).
struct TicketSummary {
    qint64 totalTicketsAvailable = 0;
    qint64 totalTicketsSold = 0;
    qint64 totalTicketsPaid = 0;
    qint64 totalTicketsPending = 0;
    qint64 totalTicketsValidated = 0;
    qint64 totalRevenue = 0;
    qint64 totalRevenuePaid = 0;
    qint64 totalRevenuePending = 0;
    double overallOccupancyRate = 0.0;

    static TicketSummary fromMap(const Json& map);
    Json toMap() const;
};

// One ticket type's figures.
struct TicketStats {
    QString ticketId;
    QString ticketTitle;
    qint64 capacity = 0;
    qint64 remaining = 0;
    qint64 sold = 0;
    qint64 paid = 0;
    qint64 pending = 0;
    qint64 validated = 0;
    qint64 soldAmount = 0;
    qint64 paidAmount = 0;
    qint64 pendingAmount = 0;
    double occupancyRate = 0.0;
    qint64 price = 0;

    static TicketStats fromMap(const Json& map);
    Json toMap() const;
};

struct PaymentStatus {
    qint64 count = 0;
    qint64 amount = 0;
    double percentage = 0.0;

    static PaymentStatus fromMap(const Json& map);
    Json toMap() const;
};

struct PaymentStatusStats {
    PaymentStatus paid;
    PaymentStatus pending;

    static PaymentStatusStats fromMap(const Json& map);
    Json toMap() const;
};

struct PaymentMethodStats {
    std::optional<QString> method;  // the service's code; absent when it sent none
    qint64 count = 0;
    qint64 amount = 0;

    static PaymentMethodStats fromMap(const Json& map);
    Json toMap() const;
};

struct TicketStatistics {
    TicketSummary summary;
    QList<TicketStats> ticketsStats;
    PaymentStatusStats paymentStatusStats;
    QList<PaymentMethodStats> paymentMethodStats;
    qint64 totalOrders = 0;
    qint64 totalParticipants = 0;

    static TicketStatistics fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

}  // namespace velmar
