#pragma once

#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QString>

#include <optional>

namespace velmar {

// The fields of User in their order (toMap, text form, equality): kind, name, JSON keys.
// REQ: text, empty when absent; OPT: optional text; BOOL: optional boolean.
#define VELMAR_USER_FIELDS(X)                                       \
    X(REQ, name, "name")                                            \
    X(OPT, status, "status")                                        \
    X(OPT, email, "email")                                          \
    X(OPT, phone, "phone")                                          \
    X(OPT, nickname, "nickname")                                    \
    X(OPT, username, "username")                                    \
    X(OPT, birthday, "birthday")                                    \
    X(OPT, customerId, "customerId")                                \
    X(OPT, paymentId, "paymentId")                                  \
    X(OPT, documentNumber, "documentNumber")                        \
    X(OPT, documentType, "documentType")                            \
    X(OPT, gender, "gender")                                        \
    X(OPT, biography, "biography")                                  \
    X(OPT, maritalStatus, "maritalStatus")                          \
    X(OPT, bloodType, "bloodType")                                  \
    X(OPT, schooling, "schooling")                                  \
    X(OPT, occupation, "occupation")                                \
    X(OPT, avatar, "avatar")                                        \
    X(REQ, id, "id", "_id")                                         \
    X(REQ, owner, "owner", "_owner")                                \
    X(REQ, createdAt, "createdAt", "_createdAt", "_createdDate")    \
    X(REQ, updatedAt, "updatedAt", "_updatedAt", "_updatedDate")    \
    X(OPT, accessToken, "accessToken")                              \
    X(OPT, refreshToken, "refreshToken")                            \
    X(BOOL, visibility, "visibility")                               \
    X(OPT, permission, "permission")                                \
    X(BOOL, isEmailVerified, "isEmailVerified")

namespace user_detail {
template <int Kind> struct FieldType;
}
#define VELMAR_USER_KIND_REQ 0
#define VELMAR_USER_KIND_OPT 1
#define VELMAR_USER_KIND_BOOL 2
namespace user_detail {
template <> struct FieldType<0> { using type = QString; };
template <> struct FieldType<1> { using type = std::optional<QString>; };
template <> struct FieldType<2> { using type = std::optional<bool>; };
template <int Kind> struct ChangeType { using type = std::optional<QString>; };
template <> struct ChangeType<2> { using type = std::optional<bool>; };
}  // namespace user_detail

// A person's account; the signed-in user also carries the session's two tokens.
// An immutable value: change it with copyWith.
struct User {
#define VELMAR_USER_FIELD(kind, field, ...) \
    user_detail::FieldType<VELMAR_USER_KIND_##kind>::type field{};
    VELMAR_USER_FIELDS(VELMAR_USER_FIELD)
#undef VELMAR_USER_FIELD

    // Replacements for copyWith: a given (non-empty) member replaces the field.
    struct Changes {
#define VELMAR_USER_CHANGE(kind, field, ...) \
    user_detail::ChangeType<VELMAR_USER_KIND_##kind>::type field;
        VELMAR_USER_FIELDS(VELMAR_USER_CHANGE)
#undef VELMAR_USER_CHANGE
    };

    // Throws DataFormatError when a present value has the wrong JSON kind.
    static User fromMap(const Json& map);
    // All 27 keys, tokens included (absent values as null).
    Json toMap() const;
    QString toJson() const;
    User copyWith(const Changes& changes) const;
    User withTokens(const std::optional<QString>& access, const std::optional<QString>& refresh) const;
    // "User(name: ..., ...)" without the two tokens.
    QString toString() const;
    // One line for reports: the name, then only the parts that have a value, joined by " | ".
    QString toReadableString() const;

    bool operator==(const User&) const = default;
};

size_t qHash(const User& user, size_t seed = 0);

}  // namespace velmar
