/*
 * Declares the value type for a receivable, with its JSON conversions and generic record support.
 * Nearly all members are optionals that stay empty when the input lacks them, so callers have to
 * test a member before using it. The record holds what was read and nothing more: no method nets
 * the fees against the amount or checks one field against another.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// One receivable of the church's payment account: a scheduled credit or debit that the payment
// gateway settles into the account. Amounts in cents; every field but createdAt may be absent.
struct PayablePaymentEntity {
    // No 0 fallback as in OperationPaymentEntity::id, so a receivable without an id can be told
    // from one whose id is 0.
    std::optional<qint64> payableId;
    std::optional<QString> status;
    std::optional<qint64> amount;  // negative for a debit
    // The three fees are separate values and are not subtracted from amount by any code here.
    std::optional<qint64> fee;
    std::optional<qint64> anticipationFee;
    std::optional<qint64> fraudCoverageFee;
    // An integer, like transactionId below, whereas chargeId and recipientId are texts; the
    // readers in fromMap follow these types, so changing one means changing the other.
    std::optional<qint64> gatewayTransactionId;
    std::optional<QString> chargeId;
    std::optional<QString> recipientId;
    // Dates are kept as the text that was read and are not parsed, so comparing them as dates is
    // left to the caller.
    std::optional<QString> paymentDate;
    std::optional<QString> paymentType;
    std::optional<QString> paymentMethod;
    std::optional<QString> accrualDate;
    QString createdAt;
    std::optional<QString> liquidationArrangementId;
    std::optional<qint64> installment;
    std::optional<qint64> transactionId;
    std::optional<QString> description;
    std::optional<QString> splitRuleId;
    std::optional<QString> bulkAnticipationId;
    std::optional<QString> anticipationId;
    std::optional<QString> originatorModel;
    std::optional<QString> originatorModelId;
    std::optional<QString> originalPaymentDate;
    std::optional<QString> objectType;

    static PayablePaymentEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Names and member pointers are paired by hand. A pointer set beside the wrong name still
    // compiles when the types allow it, so keep the pairs in step with toMap.
    static auto fieldList() {
        return record::fieldsOf(
            "PayablePaymentEntity",
            record::field("payableId", &PayablePaymentEntity::payableId),
            record::field("status", &PayablePaymentEntity::status),
            record::field("amount", &PayablePaymentEntity::amount),
            record::field("fee", &PayablePaymentEntity::fee),
            record::field("anticipationFee", &PayablePaymentEntity::anticipationFee),
            record::field("fraudCoverageFee", &PayablePaymentEntity::fraudCoverageFee),
            record::field("gatewayTransactionId", &PayablePaymentEntity::gatewayTransactionId),
            record::field("chargeId", &PayablePaymentEntity::chargeId),
            record::field("recipientId", &PayablePaymentEntity::recipientId),
            record::field("paymentDate", &PayablePaymentEntity::paymentDate),
            record::field("paymentType", &PayablePaymentEntity::paymentType),
            record::field("paymentMethod", &PayablePaymentEntity::paymentMethod),
            record::field("accrualDate", &PayablePaymentEntity::accrualDate),
            record::field("createdAt", &PayablePaymentEntity::createdAt),
            record::field("liquidationArrangementId", &PayablePaymentEntity::liquidationArrangementId),
            record::field("installment", &PayablePaymentEntity::installment),
            record::field("transactionId", &PayablePaymentEntity::transactionId),
            record::field("description", &PayablePaymentEntity::description),
            record::field("splitRuleId", &PayablePaymentEntity::splitRuleId),
            record::field("bulkAnticipationId", &PayablePaymentEntity::bulkAnticipationId),
            record::field("anticipationId", &PayablePaymentEntity::anticipationId),
            record::field("originatorModel", &PayablePaymentEntity::originatorModel),
            record::field("originatorModelId", &PayablePaymentEntity::originatorModelId),
            record::field("originalPaymentDate", &PayablePaymentEntity::originalPaymentDate),
            record::field("objectType", &PayablePaymentEntity::objectType));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares by value through the record helper, so two receivables read separately from the
    // same input can be equal without sharing anything.
    bool operator==(const PayablePaymentEntity& other) const { return record::equal(*this, other); }
};
// Has to agree with operator==, because a hash container looks for a record only among those with
// a matching hash. The seed is passed on so that containers can vary it.
inline size_t qHash(const PayablePaymentEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
