#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The gateway movement behind a balance operation; amounts in cents.
struct MovementObject {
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
    std::optional<QString> id;
    std::optional<QString> description;
    std::optional<QString> status;
    std::optional<qint64> amount;
    QString createdAt;
    std::optional<QString> type;
    std::optional<QString> chargeId;
    std::optional<QString> gatewayId;

    static MovementObject fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const MovementObject&) const = default;
};

// One change of the payment account's balance as the gateway books it.
struct OperationPaymentEntity {
    qint64 id = 0;
    QString status;
    std::optional<qint64> balanceAmount;
    std::optional<qint64> balanceOldAmount;
    QString type;
    std::optional<qint64> amount;  // negative for money leaving the balance
    std::optional<qint64> fee;
    QString createdAt;
    std::optional<MovementObject> movementObject;

    static OperationPaymentEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    bool operator==(const OperationPaymentEntity&) const = default;
};

size_t qHash(const MovementObject& r, size_t seed = 0);
inline size_t qHash(const OperationPaymentEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
