#pragma once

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
    QString toString() const;
    bool operator==(const RegisterChurchParams&) const = default;
};
size_t qHash(const RegisterChurchParams& r, size_t seed = 0);

}  // namespace velmar
