/*
 * Declares two value types: a change of the account's balance, and the gateway movement that may
 * lie behind it. The operation owns its movement by value inside an optional, so copying an
 * operation copies the movement too. Both types offer the same set of conversions and record
 * helpers, and the movement has to be defined first because the operation needs its complete type.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The gateway movement behind a balance operation; amounts in cents.
struct MovementObject {
    // The movement has fees of its own, apart from OperationPaymentEntity::fee; no code here adds
    // them up or compares them.
    std::optional<qint64> fee;
    std::optional<qint64> anticipationFee;
    std::optional<qint64> fraudCoverageFee;
    std::optional<QString> recipientId;
    std::optional<QString> originatorModel;
    std::optional<QString> originatorModelId;
    std::optional<QString> paymentDate;  // the service may send it as "paymentDate " (trailing blank)
    std::optional<QString> paymentMethod;
    std::optional<QString> accrualAt;
    std::optional<QString> liquidationArrangementId;
    std::optional<QString> object;
    // A text that may be absent, unlike the operation's id, which is an integer. The two cannot be
    // compared directly.
    std::optional<QString> id;
    std::optional<QString> description;
    std::optional<QString> status;
    std::optional<qint64> amount;
    // One of the two members without an optional or a default-empty fallback in the reading code
    // would be easy to overlook: this one is read with readText, not readOptText.
    QString createdAt;
    std::optional<QString> type;
    std::optional<QString> chargeId;
    std::optional<QString> gatewayId;

    static MovementObject fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The return type is deduced, so the body has to stay in the header where callers can see it.
    static auto fieldList() {
        return record::fieldsOf(
            "MovementObject",
            record::field("fee", &MovementObject::fee),
            record::field("anticipationFee", &MovementObject::anticipationFee),
            record::field("fraudCoverageFee", &MovementObject::fraudCoverageFee),
            record::field("recipientId", &MovementObject::recipientId),
            record::field("originatorModel", &MovementObject::originatorModel),
            record::field("originatorModelId", &MovementObject::originatorModelId),
            record::field("paymentDate", &MovementObject::paymentDate),
            record::field("paymentMethod", &MovementObject::paymentMethod),
            record::field("accrualAt", &MovementObject::accrualAt),
            record::field("liquidationArrangementId", &MovementObject::liquidationArrangementId),
            record::field("object", &MovementObject::object),
            record::field("id", &MovementObject::id),
            record::field("description", &MovementObject::description),
            record::field("status", &MovementObject::status),
            record::field("amount", &MovementObject::amount),
            record::field("createdAt", &MovementObject::createdAt),
            record::field("type", &MovementObject::type),
            record::field("chargeId", &MovementObject::chargeId),
            record::field("gatewayId", &MovementObject::gatewayId));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const MovementObject& other) const { return record::equal(*this, other); }
};

// One change of the payment account's balance as the gateway books it.
struct OperationPaymentEntity {
    // 0 also stands for an operation that came without an id, so check for it before using the id
    // as a key.
    qint64 id = 0;
    QString status;
    // Both balances are taken as sent; neither is derived from the other or from amount.
    std::optional<qint64> balanceAmount;
    std::optional<qint64> balanceOldAmount;
    QString type;
    std::optional<qint64> amount;  // negative for money leaving the balance
    std::optional<qint64> fee;
    QString createdAt;
    // Empty when the operation came without a movement, so test it before reading through it.
    std::optional<MovementObject> movementObject;

    static OperationPaymentEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The movement is listed as a single field, so its inner fields are described by
    // MovementObject::fieldList and not repeated here.
    static auto fieldList() {
        return record::fieldsOf(
            "OperationPaymentEntity",
            record::field("id", &OperationPaymentEntity::id),
            record::field("status", &OperationPaymentEntity::status),
            record::field("balanceAmount", &OperationPaymentEntity::balanceAmount),
            record::field("balanceOldAmount", &OperationPaymentEntity::balanceOldAmount),
            record::field("type", &OperationPaymentEntity::type),
            record::field("amount", &OperationPaymentEntity::amount),
            record::field("fee", &OperationPaymentEntity::fee),
            record::field("createdAt", &OperationPaymentEntity::createdAt),
            record::field("movementObject", &OperationPaymentEntity::movementObject));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const OperationPaymentEntity& other) const { return record::equal(*this, other); }
};

// These overloads sit in the namespace of their types, so that Qt's hash containers find them by
// argument-dependent lookup. Records that compare equal must hash equal, so equality and hash have
// to cover the same fields.
inline size_t qHash(const MovementObject& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const OperationPaymentEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
