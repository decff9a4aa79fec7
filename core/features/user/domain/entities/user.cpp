/*
 * Turns the service's JSON object into an account value, writes it back as JSON, and derives
 * changed copies and display text from it. Data enters through fromMap; toMap is the way out, and
 * toJson merely serialises what toMap builds. Nothing here modifies an existing account: the
 * copying methods work on a duplicate and return it, so other holders of the original see no
 * change. The field names are spelled out separately for reading, writing and copying, so a new
 * field has to be added in each place.
 */
#include "core/features/user/domain/entities/user.h"

#include "core/shared/utils/qz_format.h"

namespace velmar {

using namespace velmar::json;

// The object check comes first because each later read looks up a key in the map. Fields read with
// readText land in plain strings, the rest in optionals that can stay without a value.
User User::fromMap(const Json& map) {
    requireObject(map, "user");
    User u;
    u.name = readText(map, {"name"});
    u.status = readOptText(map, {"status"});
    u.email = readOptText(map, {"email"});
    u.phone = readOptText(map, {"phone"});
    u.nickname = readOptText(map, {"nickname"});
    u.username = readOptText(map, {"username"});
    u.birthday = readOptText(map, {"birthday"});
    u.customerId = readOptText(map, {"customerId"});
    u.paymentId = readOptText(map, {"paymentId"});
    u.documentNumber = readOptText(map, {"documentNumber"});
    u.documentType = readOptText(map, {"documentType"});
    u.gender = readOptText(map, {"gender"});
    u.biography = readOptText(map, {"biography"});
    u.maritalStatus = readOptText(map, {"maritalStatus"});
    u.bloodType = readOptText(map, {"bloodType"});
    u.schooling = readOptText(map, {"schooling"});
    u.occupation = readOptText(map, {"occupation"});
    u.avatar = readOptText(map, {"avatar"});
    // From here four fields accept more than one key, since records arrive with either plain or
    // underscored names. A record carrying "_id" and "_createdDate" fills id and createdAt, and
    // toMap then writes them as "id" and "createdAt", so the underscored spelling does not survive
    // a round trip.
    u.id = readText(map, {"id", "_id"});
    u.owner = readText(map, {"owner", "_owner"});
    u.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    u.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    u.accessToken = readOptText(map, {"accessToken"});
    u.refreshToken = readOptText(map, {"refreshToken"});
    u.visibility = readOptBool(map, {"visibility"});
    u.permission = readOptText(map, {"permission"});
    u.isEmailVerified = readOptBool(map, {"isEmailVerified"});
    return u;
}

// Keys use the plain spelling, which is the first one fromMap lists for each field, so keep the
// two in step.
Json User::toMap() const {
    return Json{
                {"name", write(name)},
                {"status", write(status)},
                {"email", write(email)},
                {"phone", write(phone)},
                {"nickname", write(nickname)},
                {"username", write(username)},
                {"birthday", write(birthday)},
                {"customerId", write(customerId)},
                {"paymentId", write(paymentId)},
                {"documentNumber", write(documentNumber)},
                {"documentType", write(documentType)},
                {"gender", write(gender)},
                {"biography", write(biography)},
                {"maritalStatus", write(maritalStatus)},
                {"bloodType", write(bloodType)},
                {"schooling", write(schooling)},
                {"occupation", write(occupation)},
                {"avatar", write(avatar)},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)},
                {"accessToken", write(accessToken)},
                {"refreshToken", write(refreshToken)},
                {"visibility", write(visibility)},
                {"permission", write(permission)},
                {"isEmailVerified", write(isEmailVerified)}};
}

// The text carries both session tokens because toMap does, unlike toString, so choose between them
// by where the text will go.
QString User::toJson() const { return json::toQString(toMap().dump()); }

// Each test asks whether a replacement was given, not what it holds: an empty string overwrites
// the old text. An absent replacement means "keep", so this method cannot clear an optional field
// back to no value.
User User::copyWith(const Changes& c) const {
    User copy = *this;
    if (c.name) copy.name = *c.name;
    if (c.status) copy.status = *c.status;
    if (c.email) copy.email = *c.email;
    if (c.phone) copy.phone = *c.phone;
    if (c.nickname) copy.nickname = *c.nickname;
    if (c.username) copy.username = *c.username;
    if (c.birthday) copy.birthday = *c.birthday;
    if (c.customerId) copy.customerId = *c.customerId;
    if (c.paymentId) copy.paymentId = *c.paymentId;
    if (c.documentNumber) copy.documentNumber = *c.documentNumber;
    if (c.documentType) copy.documentType = *c.documentType;
    if (c.gender) copy.gender = *c.gender;
    if (c.biography) copy.biography = *c.biography;
    if (c.maritalStatus) copy.maritalStatus = *c.maritalStatus;
    if (c.bloodType) copy.bloodType = *c.bloodType;
    if (c.schooling) copy.schooling = *c.schooling;
    if (c.occupation) copy.occupation = *c.occupation;
    if (c.avatar) copy.avatar = *c.avatar;
    if (c.id) copy.id = *c.id;
    if (c.owner) copy.owner = *c.owner;
    if (c.createdAt) copy.createdAt = *c.createdAt;
    if (c.updatedAt) copy.updatedAt = *c.updatedAt;
    if (c.accessToken) copy.accessToken = *c.accessToken;
    if (c.refreshToken) copy.refreshToken = *c.refreshToken;
    // The test is on the optional, not on the bool inside, so a given false does replace true.
    if (c.visibility) copy.visibility = *c.visibility;
    if (c.permission) copy.permission = *c.permission;
    if (c.isEmailVerified) copy.isEmailVerified = *c.isEmailVerified;
    return copy;
}

// Both tokens are assigned unconditionally, so passing nullopt removes one, which copyWith cannot
// do. To change just one token, pass the current value of the other.
User User::withTokens(const std::optional<QString>& access, const std::optional<QString>& refresh) const {
    User copy = *this;
    copy.accessToken = access;
    copy.refreshToken = refresh;
    return copy;
}

// Trimming serves only the blank test: a name of three spaces yields the label, while " Ana "
// comes back with its spaces.
QString User::shownName() const { return name.trimmed().isEmpty() ? QStringLiteral("Pessoa sem nome") : name; }

// Name "Ana", nickname "Lu" and nothing else give "Ana | Apelido: Lu"; with no values at all the
// result is an empty string.
QString User::toReadableString() const {
    QStringList parts;
    if (!name.isEmpty()) parts << name;
    // The value is tested before formatting, so the formatters never receive an absent or empty
    // text. The format parameter is generic because each lambda passed in has its own type.
    auto add = [&parts](const QString& label, const std::optional<QString>& value, auto format) {
        if (value && !value->isEmpty()) parts << label + format(*value);
    };
    const auto plain = [](const QString& v) { return v; };
    add(QStringLiteral("Apelido: "), nickname, plain);
    add(QStringLiteral("Email: "), email, plain);
    add(QStringLiteral("Telefone: \t"), phone, [](const QString& v) { return QzFormat::partnerPhoneNumber(v); });
    add(QStringLiteral("Documento: \t"), documentNumber, [](const QString& v) { return QzFormat::document(v); });
    add(QStringLiteral("Nascimento: \t"), birthday,
        [](const QString& v) { return QzFormat::convertDate(v, QStringLiteral("dd/MM/yyyy")); });
    add(QStringLiteral("Gênero: "), gender, plain);
    add(QStringLiteral("Estado civil: "), maritalStatus, plain);
    add(QStringLiteral("Escolaridade: "), schooling, plain);
    add(QStringLiteral("Ocupação: "), occupation, plain);
    return parts.join(QStringLiteral(" | "));
}

}  // namespace velmar
