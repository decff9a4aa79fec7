#pragma once

#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The bank account a withdrawal goes to.
struct BankAccountWithdrawalEntity {
    std::optional<QString> object;
    QString id;
    QString bankCode;
    QString agencia;
    std::optional<QString> agenciaDv;
    QString conta;
    QString contaDv;
    QString type;
    QString documentType;
    QString documentNumber;
    std::optional<QString> legalName;
    std::optional<QString> pixKey;
    std::optional<QString> dateCreated;
    std::optional<bool> chargeTransferFees;

    static BankAccountWithdrawalEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const BankAccountWithdrawalEntity&) const = default;
};

// A transfer from the account's available balance to the church's bank account; cents.
struct WithdrawalsEntity {
    std::optional<QString> object;
    std::optional<QString> type;
    QString status;
    std::optional<QString> sourceType;
    std::optional<QString> sourceId;
    std::optional<QString> targetType;
    std::optional<QString> targetId;
    std::optional<QString> fundingDate;
    std::optional<QString> fundingEstimatedDate;
    std::optional<QString> transactionId;
    QString dateCreated;
    QString dateUpdated;
    std::optional<QString> bankResponse;
    Json metadata = Json::object();  // free metadata, always an object
    QString id;
    qint64 amount = 0;
    qint64 fee = 0;
    BankAccountWithdrawalEntity bankAccount;

    static WithdrawalsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const WithdrawalsEntity&) const = default;
};

size_t qHash(const BankAccountWithdrawalEntity& r, size_t seed = 0);
size_t qHash(const WithdrawalsEntity& r, size_t seed = 0);

}  // namespace velmar
