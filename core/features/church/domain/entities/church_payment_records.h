#pragma once

#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The bank account that receives the church's transfers; every field is text, empty when absent.
struct DefaultBankAccount {
    QString branchNumber, bank, accountNumber, holderDocument, id, holderType, accountCheckDigit, status,
        holderName, createdAt, updatedAt, type;

    static DefaultBankAccount fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const DefaultBankAccount&) const = default;
};

// The payment-account verification (also the reply of the account validation).
struct KycDetails {
    QString status;
    QString statusReason;
    std::optional<QString> base64;
    std::optional<QString> url;
    std::optional<QString> expirationDate;

    static KycDetails fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const KycDetails&) const = default;
};

struct TransferSettings {
    bool transferEnabled = false;
    QString transferInterval;
    qint64 transferDay = 0;

    static TransferSettings fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const TransferSettings&) const = default;
};

struct AutomaticAnticipationSettings {
    bool enabled = false;
    QString type;
    QString volumePercentage;  // whatever JSON value came, as text
    std::optional<QString> delay;

    static AutomaticAnticipationSettings fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const AutomaticAnticipationSettings&) const = default;
};

size_t qHash(const DefaultBankAccount& r, size_t seed = 0);
size_t qHash(const KycDetails& r, size_t seed = 0);
size_t qHash(const TransferSettings& r, size_t seed = 0);
size_t qHash(const AutomaticAnticipationSettings& r, size_t seed = 0);

}  // namespace velmar
