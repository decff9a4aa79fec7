#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// One in-app notification of a member or a church; read-only on the client.
struct NotificationEntity {
    std::optional<QString> title;
    std::optional<QString> description;
    // "userAvatar", "churchLogo", "system" or an icon-map name ("Icons.…", "EvaIcons.…").
    std::optional<QString> icon;
    std::optional<QString> link;  // a web address or an in-app path
    std::optional<QString> permission;
    std::optional<User> user;      // only an object is read; any other kind fails the reply
    std::optional<Church> church;  // the same
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static NotificationEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "NotificationEntity",
            record::field("title", &NotificationEntity::title),
            record::field("description", &NotificationEntity::description),
            record::field("icon", &NotificationEntity::icon),
            record::field("link", &NotificationEntity::link),
            record::field("permission", &NotificationEntity::permission),
            record::field("user", &NotificationEntity::user),
            record::field("church", &NotificationEntity::church),
            record::field("id", &NotificationEntity::id),
            record::field("owner", &NotificationEntity::owner),
            record::field("createdAt", &NotificationEntity::createdAt),
            record::field("updatedAt", &NotificationEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const NotificationEntity& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const NotificationEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
