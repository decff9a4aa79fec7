#pragma once

#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// A card saved in a wallet of the service: masked digits only, the service keeps the card.
// `toMap` is also how the member area stores a card, so its keys are a stored format.
struct CreditCardEntity {
    QString id;
    QString lastFourDigits;
    QString firstSixDigits;
    QString brand;
    QString holderName;
    QString holderDocument;
    QString expMonth;  // as sent: a number 7 reads "7", a text "07" stays "07"
    QString expYear;
    QString status;
    QString type;
    QString createdAt;
    QString updateAt;  // "updateAt" or "updated_at"; "updatedAt" is not the service's key
    std::optional<QString> deletedAt;
    std::optional<record::FreeMap> billingAddress;
    std::optional<record::FreeMap> customer;
    std::optional<bool> privateLabel;
    std::optional<record::FreeMap> metadata;

    static CreditCardEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "CreditCardEntity",
            record::field("id", &CreditCardEntity::id),
            record::field("lastFourDigits", &CreditCardEntity::lastFourDigits),
            record::field("firstSixDigits", &CreditCardEntity::firstSixDigits),
            record::field("brand", &CreditCardEntity::brand),
            record::field("holderName", &CreditCardEntity::holderName),
            record::field("holderDocument", &CreditCardEntity::holderDocument),
            record::field("expMonth", &CreditCardEntity::expMonth),
            record::field("expYear", &CreditCardEntity::expYear),
            record::field("status", &CreditCardEntity::status),
            record::field("type", &CreditCardEntity::type),
            record::field("createdAt", &CreditCardEntity::createdAt),
            record::field("updateAt", &CreditCardEntity::updateAt),
            record::field("deletedAt", &CreditCardEntity::deletedAt),
            record::field("billingAddress", &CreditCardEntity::billingAddress),
            record::field("customer", &CreditCardEntity::customer),
            record::field("privateLabel", &CreditCardEntity::privateLabel),
            record::field("metadata", &CreditCardEntity::metadata));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CreditCardEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const CreditCardEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
Q_DECLARE_METATYPE(velmar::CreditCardEntity)
