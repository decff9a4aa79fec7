#pragma once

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
    QString toString() const;
    bool operator==(const CheckIfUserExistsParams&) const = default;
};

inline size_t qHash(const CheckIfUserExistsParams& p, size_t seed = 0) {
    return ::qHash(p.email, seed) ^ ::qHash(p.avatar, seed) ^ ::qHash(p.userExists, seed);
}

}  // namespace velmar
