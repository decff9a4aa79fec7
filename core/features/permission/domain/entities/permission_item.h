#pragma once

#include "core/features/module/domain/entities/module.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/record_support.h"

#include <QMetaType>

#include <optional>

namespace velmar {

// One row of the permissions home, handed to the editing page it opens: a module of the church
// or one of its people.
struct PermissionItem {
    QString title;
    std::optional<QString> permission;  // the person's code; "-1" marks an administrator
    QString subtitle;
    QString icon;  // a name IconAdapter knows; "" for a module without one
    QString id;
    std::optional<Module> module;
    std::optional<User> user;

    static constexpr const char* kAdministratorCode = "-1";

    static PermissionItem ofModule(const Module& module);
    static PermissionItem ofUser(const User& user);
    bool isAdministrator() const { return permission == QLatin1String(kAdministratorCode); }

    static PermissionItem fromMap(const Json& map);
    // The user goes without its session tokens.
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("PermissionItem",
                                record::field("title", &PermissionItem::title),
                                record::field("permission", &PermissionItem::permission),
                                record::field("subtitle", &PermissionItem::subtitle),
                                record::field("icon", &PermissionItem::icon),
                                record::field("id", &PermissionItem::id),
                                record::field("module", &PermissionItem::module),
                                record::field("user", &PermissionItem::user));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const PermissionItem& other) const { return record::equal(*this, other); }
};

inline size_t qHash(const PermissionItem& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::PermissionItem)
