/*
 * Builds the rows of the permissions home from a module or a user, and carries them to and from
 * JSON. A row made from a module has no permission code and no user; one made from a user has no
 * module.
 */
#include "core/features/permission/domain/entities/permission_item.h"

namespace velmar {

PermissionItem PermissionItem::ofModule(const Module& module) {
    // The values follow the member order of the struct. Title, subtitle, icon and id are all plain
    // strings, so two swapped ones would still compile.
    return {module.title, std::nullopt, QStringLiteral("Ver pessoas com essa autorização"), module.icon.value_or(QString()),
            module.id.value_or(QString()), module, std::nullopt};
}

PermissionItem PermissionItem::ofUser(const User& user) {
    // A code of "-1" gives the subtitle "Administrador"; another code, say "3", gives "Ver
    // permissões da pessoa".
    const bool admin = user.permission == QLatin1String(kAdministratorCode);
    return {user.name, user.permission,
            admin ? QStringLiteral("Administrador") : QStringLiteral("Ver permissões da pessoa"),
            QStringLiteral("EvaIcons.personOutline"), user.id, std::nullopt, user.withTokens(std::nullopt, std::nullopt)};
}

PermissionItem PermissionItem::fromMap(const Json& map) {
    json::requireObject(map, "message");
    PermissionItem item;
    item.title = json::readText(map, {"title"});
    item.permission = json::readOptText(map, {"permission"});
    item.subtitle = json::readText(map, {"subtitle"});
    item.icon = json::readText(map, {"icon"});
    item.id = json::readText(map, {"id", "_id"});
    // A row normally holds one of the two records, so each is filled only when its key is found.
    if (const Json* m = json::find(map, {"module"})) item.module = Module::fromMap(*m);
    if (const Json* u = json::find(map, {"user"})) item.user = User::fromMap(*u);
    return item;
}

// Tokens are stripped here as well as in ofUser, since fromMap or a direct assignment can also set
// the user.
Json PermissionItem::toMap() const {
    using json::write;
    return Json{{"title", write(title)},
                {"permission", write(permission)},
                {"subtitle", write(subtitle)},
                {"icon", write(icon)},
                {"id", write(id)},
                {"module", module ? module->toMap() : Json(nullptr)},
                {"user", user ? user->withTokens(std::nullopt, std::nullopt).toMap() : Json(nullptr)}};
}

QString PermissionItem::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
