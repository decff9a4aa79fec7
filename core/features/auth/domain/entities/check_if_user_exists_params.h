#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QString>

#include <optional>

namespace velmar {

// The answer of the e-mail check, handed to the next page of the sign-in flow.
struct CheckIfUserExistsParams {
    QString email;
    QString avatar;      // a short text drawn large in a circle
    bool userExists = false;  // the account exists and is complete

    static CheckIfUserExistsParams fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    CheckIfUserExistsParams copyWith(std::optional<bool> userExists) const;
    static auto fieldList() {
        return record::fieldsOf(
            "CheckIfUserExistsParams",
            record::field("email", &CheckIfUserExistsParams::email),
            record::field("avatar", &CheckIfUserExistsParams::avatar),
            record::field("userExists", &CheckIfUserExistsParams::userExists));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const CheckIfUserExistsParams& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const CheckIfUserExistsParams& p, size_t seed = 0) { return record::hashOf(p, seed); }

}  // namespace velmar
