#pragma once

#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// One receivable of the church's payment account: a scheduled credit or debit that the payment
// gateway settles into the account. Amounts in cents; every field but createdAt may be absent.
struct PayablePaymentEntity {
    std::optional<qint64> payableId;
    std::optional<QString> status;
    std::optional<qint64> amount;  // negative for a debit
    std::optional<qint64> fee;
    std::optional<qint64> anticipationFee;
    std::optional<qint64> fraudCoverageFee;
    std::optional<qint64> gatewayTransactionId;
    std::optional<QString> chargeId;
    std::optional<QString> recipientId;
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
    QString toString() const;
    bool operator==(const PayablePaymentEntity&) const = default;
};
size_t qHash(const PayablePaymentEntity& r, size_t seed = 0);

}  // namespace velmar
