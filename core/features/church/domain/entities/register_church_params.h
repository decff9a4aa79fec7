#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// What the church registration gathers step by step; its map is the body of the creation request.
// Built only by the wizard, so it has no reading from JSON.
struct RegisterChurchParams {
    QString documentNumber;  // as typed, with its mask, until the review strips it
    QString documentType;    // "cnpj" or "cpf", fixed when the record is made
    std::optional<QString> name, email, phone, postalCode, road, neighborhood, city, state, country, number,
        complement, referencePoint, latitude, longitude;
    std::optional<QString> phoneNumber;  // no step fills it; sent as null

    // Every field but the document type and phoneNumber; a value not given keeps the current one.
    struct Changes {
        std::optional<QString> documentNumber, name, email, phone, postalCode, road, neighborhood, city, state,
            country, number, complement, referencePoint, latitude, longitude;
    };
    RegisterChurchParams copyWith(const Changes& changes) const;

    Json toMap() const;
    QString toJson() const;
    // phoneNumber comes before the coordinates here, unlike the map.
    static auto fieldList() {
        return record::fieldsOf(
            "RegisterChurchParams",
            record::field("documentNumber", &RegisterChurchParams::documentNumber),
            record::field("documentType", &RegisterChurchParams::documentType),
            record::field("name", &RegisterChurchParams::name),
            record::field("email", &RegisterChurchParams::email),
            record::field("phone", &RegisterChurchParams::phone),
            record::field("postalCode", &RegisterChurchParams::postalCode),
            record::field("road", &RegisterChurchParams::road),
            record::field("neighborhood", &RegisterChurchParams::neighborhood),
            record::field("city", &RegisterChurchParams::city),
            record::field("state", &RegisterChurchParams::state),
            record::field("country", &RegisterChurchParams::country),
            record::field("number", &RegisterChurchParams::number),
            record::field("complement", &RegisterChurchParams::complement),
            record::field("referencePoint", &RegisterChurchParams::referencePoint),
            record::field("phoneNumber", &RegisterChurchParams::phoneNumber),
            record::field("latitude", &RegisterChurchParams::latitude),
            record::field("longitude", &RegisterChurchParams::longitude));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const RegisterChurchParams& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const RegisterChurchParams& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
