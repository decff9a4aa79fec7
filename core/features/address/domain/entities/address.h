#pragma once

#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace velmar {

// The fields of Address in their order (toMap, text form, equality): kind, name, JSON keys.
// REQ: text, empty when absent; OPT: optional text; OPTE: optional text read as empty when
// missing; BOOL: optional boolean.
#define VELMAR_ADDRESS_FIELDS(X)                                        \
    X(REQ, postalCode, "postalCode")                                    \
    X(REQ, road, "road")                                                \
    X(OPT, neighborhood, "neighborhood")                                \
    X(REQ, city, "city")                                                \
    X(REQ, state, "state")                                              \
    X(REQ, country, "country")                                          \
    X(OPT, number, "number")                                            \
    X(OPTE, nickname, "nickname")                                       \
    X(REQ, type, "type")                                                \
    X(REQ, value, "value")                                              \
    X(OPT, id, "id", "_id")                                             \
    X(OPTE, owner, "owner", "_owner")                                   \
    X(OPT, complement, "complement")                                    \
    X(OPT, referencePoint, "referencePoint")                            \
    X(OPTE, createdAt, "createdAt", "_createdAt", "_createdDate")       \
    X(OPTE, updatedAt, "updatedAt", "_updatedAt", "_updatedDate")       \
    X(OPT, latitude, "latitude")                                        \
    X(OPT, longitude, "longitude")                                      \
    X(OPT, formattedAddress, "formattedAddress")                        \
    X(BOOL, isAddressVisibleToChurch, "isAddressVisibleToChurch")

namespace address_detail {
template <int Kind> struct FieldType { using type = std::optional<QString>; };
template <> struct FieldType<0> { using type = QString; };
template <> struct FieldType<3> { using type = std::optional<bool>; };
}  // namespace address_detail
#define VELMAR_ADDRESS_KIND_REQ 0
#define VELMAR_ADDRESS_KIND_OPT 1
#define VELMAR_ADDRESS_KIND_OPTE 2
#define VELMAR_ADDRESS_KIND_BOOL 3

// A postal address (a member's, a church's, a venue's). Texts are kept exactly as received.
struct Address {
#define VELMAR_ADDRESS_FIELD(kind, field, ...) \
    address_detail::FieldType<VELMAR_ADDRESS_KIND_##kind>::type field{};
    VELMAR_ADDRESS_FIELDS(VELMAR_ADDRESS_FIELD)
#undef VELMAR_ADDRESS_FIELD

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
    QString toString() const;

    // The text forms that cards, receipts and reports print.
    QString getCity() const;
    QString toBasic() const;
    QString complementar() const;
    QString full() const;
    QString toReadableString() const;

    // For QML: the twenty keys (absent as undefined) plus "basic" and "complementar".
    QVariantMap toVariantMap() const;

    bool operator==(const Address&) const = default;
};

size_t qHash(const Address& address, size_t seed = 0);

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::Address)
