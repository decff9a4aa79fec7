/*
 * Declares the speaker and topic records as plain values that can be copied, compared, hashed and
 * printed. The JSON conversion lives in the source file, while equality, hash and text form are
 * short inline calls into the record helpers, driven by fieldList. Sermon holds both in optional
 * lists, so its own comparison and hash depend on the ones given here.
 */
#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// Someone who preached a sermon. Owner and times come only from the plain keys.
struct Speaker {
    QString name;
    // The whole church record, not its id as in a playlist or podcast.
    std::optional<Church> church;
    std::optional<QString> email;
    std::optional<QString> phone;
    std::optional<QString> avatar;
    // The tokens are emptied in fromMap; the type itself does not enforce it, so code that sets
    // this field directly has to call withTokens({}, {}) on its own.
    std::optional<User> user;  // never carries session tokens
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static Speaker fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Keep this in step with the members: one missing here would be left out of what the record
    // helpers print, compare and hash.
    static auto fieldList() {
        return record::fieldsOf(
            "Speaker",
            record::field("name", &Speaker::name),
            record::field("church", &Speaker::church),
            record::field("email", &Speaker::email),
            record::field("phone", &Speaker::phone),
            record::field("avatar", &Speaker::avatar),
            record::field("user", &Speaker::user),
            record::field("id", &Speaker::id),
            record::field("owner", &Speaker::owner),
            record::field("createdAt", &Speaker::createdAt),
            record::field("updatedAt", &Speaker::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Speaker& other) const { return record::equal(*this, other); }
};

// Found by argument-dependent lookup, which is why it has to stay in the same namespace as Speaker
// for QHash and QSet to pick it up.
inline size_t qHash(const Speaker& r, size_t seed = 0) { return record::hashOf(r, seed); }

// A subject a sermon treats.
struct Topic {
    QString title;
    // Optional, so a topic that came without a description differs from one described by an empty
    // text.
    std::optional<QString> description;
    std::optional<QString> cover;
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static Topic fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The first argument is the type name for the text form, and the entries after it follow the
    // order of the members.
    static auto fieldList() {
        return record::fieldsOf(
            "Topic",
            record::field("title", &Topic::title),
            record::field("description", &Topic::description),
            record::field("cover", &Topic::cover),
            record::field("id", &Topic::id),
            record::field("owner", &Topic::owner),
            record::field("createdAt", &Topic::createdAt),
            record::field("updatedAt", &Topic::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Topic& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const Topic& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
