/*
 * Defines a split rule and the recipient it pays, both as plain values with JSON conversion,
 * equality, hashing and a text form. A SplitPaymentEntity owns its RecipientEntity, so reading,
 * writing or comparing a split takes the recipient along. The field lists give generic code the
 * key and member pointer of each field, while fromMap and toMap spell the keys out separately.
 */
#pragma once

#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/domain/status_recipient.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// Who receives a share of a split payment. "type" and "status" must be texts; an unknown
// text gives the enumeration's fallback member.
struct RecipientEntity {
    QString id, name, email, document;
    // The one text of the recipient that may be absent; the other texts are plain strings.
    std::optional<QString> description;
    // The two starting members apply to a record built by hand; fromMap overwrites both from
    // required texts.
    StatusTypeRecipient type = StatusTypeRecipient::company;
    StatusRecipient status = StatusRecipient::suspended;
    QString createdAt, updatedAt;
    // Each map is optional by itself, so one may be there without the others.
    std::optional<record::FreeMap> defaultBankAccount, transfer, gatewayRecipients, metadata;

    static RecipientEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // A new member needs an entry here and a line in both fromMap and toMap; the compiler does not
    // notice if one of them is left out.
    static auto fieldList() {
        return record::fieldsOf(
            "RecipientEntity",
            record::field("id", &RecipientEntity::id),
            record::field("name", &RecipientEntity::name),
            record::field("email", &RecipientEntity::email),
            record::field("document", &RecipientEntity::document),
            record::field("description", &RecipientEntity::description),
            record::field("type", &RecipientEntity::type),
            record::field("status", &RecipientEntity::status),
            record::field("createdAt", &RecipientEntity::createdAt),
            record::field("updatedAt", &RecipientEntity::updatedAt),
            record::field("defaultBankAccount", &RecipientEntity::defaultBankAccount),
            record::field("transfer", &RecipientEntity::transfer),
            record::field("gatewayRecipients", &RecipientEntity::gatewayRecipients),
            record::field("metadata", &RecipientEntity::metadata));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const RecipientEntity& other) const { return record::equal(*this, other); }
};

// One split rule of a transaction; "recipient" and "options" are required.
struct SplitPaymentEntity {
    QString id, type, gatewayId;
    qint64 amount = 0;
    // Needs RecipientEntity to be complete, so that type has to be defined first.
    RecipientEntity recipient;
    // A default-built split has a default FreeMap here, whereas fromMap refuses a split that has
    // none.
    record::FreeMap options;

    static SplitPaymentEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "SplitPaymentEntity",
            record::field("id", &SplitPaymentEntity::id),
            record::field("type", &SplitPaymentEntity::type),
            record::field("gatewayId", &SplitPaymentEntity::gatewayId),
            record::field("amount", &SplitPaymentEntity::amount),
            record::field("recipient", &SplitPaymentEntity::recipient),
            record::field("options", &SplitPaymentEntity::options));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const SplitPaymentEntity& other) const { return record::equal(*this, other); }
};

// Both overloads sit in the namespace of their types, where QHash and QSet find them by
// argument-dependent lookup. Records that compare equal must get the same hash for the same seed.
inline size_t qHash(const RecipientEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }
inline size_t qHash(const SplitPaymentEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
