/*
 * Converts the e-mail check's answer between JSON and its record, and makes altered copies.
 * Reading and writing use the same three keys.
 */
#include "core/features/auth/domain/entities/check_if_user_exists_params.h"

namespace velmar {

CheckIfUserExistsParams CheckIfUserExistsParams::fromMap(const Json& map) {
    json::requireObject(map, "message");
    // Values follow the member order of the struct; swapping the two texts would still compile.
    return {json::readText(map, {"email"}), json::readText(map, {"avatar"}), json::readBool(map, {"userExists"})};
}

Json CheckIfUserExistsParams::toMap() const {
    return Json{{"email", email.toStdString()}, {"avatar", avatar.toStdString()}, {"userExists", userExists}};
}

QString CheckIfUserExistsParams::toJson() const { return json::toQString(toMap().dump()); }

CheckIfUserExistsParams CheckIfUserExistsParams::copyWith(std::optional<bool> exists) const {
    CheckIfUserExistsParams copy = *this;
    // With nullopt the copy keeps its current flag; an explicit false does overwrite it.
    if (exists) copy.userExists = *exists;
    return copy;
}

}  // namespace velmar
