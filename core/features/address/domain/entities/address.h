#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace velmar {

// A postal address (a member's, a church's, a venue's). Texts are kept exactly as received.
struct Address {
    QString postalCode, road;
    std::optional<QString> neighborhood;
    QString city, state, country;
    std::optional<QString> number, nickname;
    QString type, value;
    std::optional<QString> id, owner, complement, referencePoint, createdAt, updatedAt, latitude, longitude, formattedAddress;
    std::optional<bool> isAddressVisibleToChurch;

    // The fields copyWith may replace; identity, owner, kind and time stamps always stay.
    struct Changes {
        std::optional<QString> postalCode, road, neighborhood, city, state, country, number, nickname,
            complement, referencePoint, latitude, longitude;
        std::optional<bool> isAddressVisibleToChurch;
    };

    // Throws DataFormatError when a present value has the wrong JSON kind (a number in
    // "latitude", say) or the map is no object.
    static Address fromMap(const Json& map);
    // Exactly the twenty keys, absent values as null.
    Json toMap() const;
    QString toJson() const;
    Address copyWith(const Changes& changes) const;

    // The text forms that cards, receipts and reports print.
    QString getCity() const;
    QString toBasic() const;
    QString complementar() const;
    QString full() const;
    QString toReadableString() const;

    // For QML: the twenty keys (absent as undefined) plus "basic" and "complementar".
    QVariantMap toVariantMap() const;

    static auto fieldList() {
        return record::fieldsOf(
            "Address",
            record::field("postalCode", &Address::postalCode),
            record::field("road", &Address::road),
            record::field("neighborhood", &Address::neighborhood),
            record::field("city", &Address::city),
            record::field("state", &Address::state),
            record::field("country", &Address::country),
            record::field("number", &Address::number),
            record::field("nickname", &Address::nickname),
            record::field("type", &Address::type),
            record::field("value", &Address::value),
            record::field("id", &Address::id),
            record::field("owner", &Address::owner),
            record::field("complement", &Address::complement),
            record::field("referencePoint", &Address::referencePoint),
            record::field("createdAt", &Address::createdAt),
            record::field("updatedAt", &Address::updatedAt),
            record::field("latitude", &Address::latitude),
            record::field("longitude", &Address::longitude),
            record::field("formattedAddress", &Address::formattedAddress),
            record::field("isAddressVisibleToChurch", &Address::isAddressVisibleToChurch));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Address& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Address& address, size_t seed = 0) { return record::hashOf(address, seed); }

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::Address)
