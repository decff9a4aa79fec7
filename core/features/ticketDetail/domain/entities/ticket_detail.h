/*
 * Describes a ticket order and the service's refund answer as plain value types that are read from
 * JSON, written back to it and compared by content. Each struct lists its members once in
 * fieldList, and toString, operator== and qHash hand the whole object to the shared record helpers
 * instead of naming members themselves. The JSON path is separate: fromMap and toMap convert
 * between a record and a Json value, and toJson gives text. A new member therefore has to be added
 * to the struct, to fieldList and to both conversions.
 */
#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/event/domain/entities/event.h"
#include "core/features/payment/domain/entities/transaction_payment_entity.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One ticket order: one buyer, one payment, any number of admissions. Reads only the plain
// keys "id", "owner", "createdAt" and "updatedAt".
struct TicketDetail {
    QString event;
    Event eventSaved;      // always there; may hold only an id
    QString church;
    Church churchSaved;
    QString user;
    User userSaved;
    // std::optional keeps "not given" apart from an empty text or a zero, here and in the later
    // members that use it. The plain members have no such state and fall back to their default
    // value.
    std::optional<QString> observation;
    QString paymentStatus;  // "paid", "pending", "refunded", ...
    QString paymentMethod;  // "pix", "boleto", "creditCard" / "credit_card", ...
    QString paymentType;    // "inPerson" or "online"
    std::optional<double> feePercentage;
    std::optional<double> feeAmount;
    // An integer keeps sums exact: 1010 stands for 10.10, which a double cannot hold exactly. The
    // fee members above are doubles, so combining them with this one needs a deliberate
    // conversion.
    qint64 amount = 0;      // whole cents
    qint64 numberOfTickets = 0;
    std::optional<QString> transactionId;
    std::optional<QString> orderId;
    std::optional<QString> orderCode;
    std::optional<QString> chargeId;
    std::optional<QString> lastTransactionId;
    std::optional<QString> customerId;
    std::optional<QString> currency;
    bool closed = false;
    std::optional<record::FreeMap> extra;
    std::optional<TransactionPaymentEntity> lastTransaction;
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static TicketDetail fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;

    // Pairs each member with its name for the record helpers. The return type is deduced, so the
    // body has to stay in the header, where code that uses it can see it. A member left out here
    // still compiles but is unknown to whatever works from this list.
    static auto fieldList() {
        return record::fieldsOf(
            "TicketDetail",
            record::field("event", &TicketDetail::event),
            record::field("eventSaved", &TicketDetail::eventSaved),
            record::field("church", &TicketDetail::church),
            record::field("churchSaved", &TicketDetail::churchSaved),
            record::field("user", &TicketDetail::user),
            record::field("userSaved", &TicketDetail::userSaved),
            record::field("observation", &TicketDetail::observation),
            record::field("paymentStatus", &TicketDetail::paymentStatus),
            record::field("paymentMethod", &TicketDetail::paymentMethod),
            record::field("paymentType", &TicketDetail::paymentType),
            record::field("feePercentage", &TicketDetail::feePercentage),
            record::field("feeAmount", &TicketDetail::feeAmount),
            record::field("amount", &TicketDetail::amount),
            record::field("numberOfTickets", &TicketDetail::numberOfTickets),
            record::field("transactionId", &TicketDetail::transactionId),
            record::field("orderId", &TicketDetail::orderId),
            record::field("orderCode", &TicketDetail::orderCode),
            record::field("chargeId", &TicketDetail::chargeId),
            record::field("lastTransactionId", &TicketDetail::lastTransactionId),
            record::field("customerId", &TicketDetail::customerId),
            record::field("currency", &TicketDetail::currency),
            record::field("closed", &TicketDetail::closed),
            record::field("extra", &TicketDetail::extra),
            record::field("lastTransaction", &TicketDetail::lastTransaction),
            record::field("id", &TicketDetail::id),
            record::field("owner", &TicketDetail::owner),
            record::field("createdAt", &TicketDetail::createdAt),
            record::field("updatedAt", &TicketDetail::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const TicketDetail& other) const { return record::equal(*this, other); }
};

// Must agree with operator==: two equal orders need the same hash, or QHash and QSet would miss
// entries. It sits in the record's own namespace so that Qt finds it by argument-dependent lookup.
inline size_t qHash(const TicketDetail& r, size_t seed = 0) { return record::hashOf(r, seed); }

// What the service answers to a refund.
struct RefundResponse {
    QString message;
    qint64 refundAmount = 0;  // whole cents
    QString refundDate;
    QString refundTransactionId;
    qint64 ticketsRefunded = 0;

    static RefundResponse fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;

    // Same contract as the order's list: one entry for each member, with the name spelled as the
    // member is.
    static auto fieldList() {
        return record::fieldsOf(
            "RefundResponse",
            record::field("message", &RefundResponse::message),
            record::field("refundAmount", &RefundResponse::refundAmount),
            record::field("refundDate", &RefundResponse::refundDate),
            record::field("refundTransactionId", &RefundResponse::refundTransactionId),
            record::field("ticketsRefunded", &RefundResponse::ticketsRefunded));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const RefundResponse& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const RefundResponse& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Stands outside the namespace because the macro specialises a Qt template at global scope, and
// after the struct because it needs the complete type. It lets an order travel in a QVariant.
Q_DECLARE_METATYPE(velmar::TicketDetail)
