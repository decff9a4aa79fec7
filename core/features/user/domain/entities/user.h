#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QString>

#include <optional>

namespace velmar {

// A person's account; the signed-in user also carries the session's two tokens.
// An immutable value: change it with copyWith.
struct User {
    QString name;
    std::optional<QString> status, email, phone, nickname, username, birthday, customerId, paymentId, documentNumber, documentType, gender, biography, maritalStatus, bloodType, schooling, occupation, avatar;
    QString id, owner, createdAt, updatedAt;
    std::optional<QString> accessToken, refreshToken;
    std::optional<bool> visibility;
    std::optional<QString> permission;
    std::optional<bool> isEmailVerified;

    // Replacements for copyWith: a given (non-empty) member replaces the field.
    struct Changes {
        std::optional<QString> name, status, email, phone, nickname, username, birthday, customerId, paymentId, documentNumber, documentType, gender, biography, maritalStatus, bloodType, schooling, occupation, avatar, id, owner, createdAt, updatedAt, accessToken, refreshToken;
        std::optional<bool> visibility;
        std::optional<QString> permission;
        std::optional<bool> isEmailVerified;
    };

    // Throws DataFormatError when a present value has the wrong JSON kind.
    static User fromMap(const Json& map);
    // All 27 keys, tokens included (absent values as null).
    Json toMap() const;
    QString toJson() const;
    User copyWith(const Changes& changes) const;
    User withTokens(const std::optional<QString>& access, const std::optional<QString>& refresh) const;
    // One line for reports: only the parts that have a value, joined by " | ".
    QString toReadableString() const;
    // The name a page shows. A person the service sends as a bare id has none: a neutral label
    // then, so a chip, a line or a table cell never goes blank.
    QString shownName() const;

    // In the order of toMap; the text form leaves the two tokens out.
    static auto fieldList() {
        return record::fieldsOf(
            "User",
            record::field("name", &User::name),
            record::field("status", &User::status),
            record::field("email", &User::email),
            record::field("phone", &User::phone),
            record::field("nickname", &User::nickname),
            record::field("username", &User::username),
            record::field("birthday", &User::birthday),
            record::field("customerId", &User::customerId),
            record::field("paymentId", &User::paymentId),
            record::field("documentNumber", &User::documentNumber),
            record::field("documentType", &User::documentType),
            record::field("gender", &User::gender),
            record::field("biography", &User::biography),
            record::field("maritalStatus", &User::maritalStatus),
            record::field("bloodType", &User::bloodType),
            record::field("schooling", &User::schooling),
            record::field("occupation", &User::occupation),
            record::field("avatar", &User::avatar),
            record::field("id", &User::id),
            record::field("owner", &User::owner),
            record::field("createdAt", &User::createdAt),
            record::field("updatedAt", &User::updatedAt),
            record::hidden("accessToken", &User::accessToken),
            record::hidden("refreshToken", &User::refreshToken),
            record::field("visibility", &User::visibility),
            record::field("permission", &User::permission),
            record::field("isEmailVerified", &User::isEmailVerified));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const User& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const User& user, size_t seed = 0) { return record::hashOf(user, seed); }

}  // namespace velmar
