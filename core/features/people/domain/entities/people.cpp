/*
 * Reads People and CheckIfPeopleExistsParams records out of service JSON, writes them back, and
 * makes changed copies of them. Each fromMap first requires an object, then fills a local record
 * field by field and returns it at the end, so a read that throws hands no half-filled record to
 * the caller. Each toMap writes one fixed key per field, and toJson is the text dump of that map.
 * The copyWith methods change a copy and leave the source record as it was.
 */
#include "core/features/people/domain/entities/people.h"

#include "core/shared/domain/failure.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

namespace velmar {

using namespace velmar::json;

namespace detail_people_record {
// A number cut toward zero, or a text of decimal digits; any other text fails the read.
std::optional<qint64> readMemberNumber(const Json& map) {
    const Json* value = find(map, {"registrationNumber"});
    // Missing entries and values that are not text take this path, so only text has to pass the
    // stricter parse below.
    if (!value || !value->is_string()) return readOptTruncatedInt(map, {"registrationNumber"});
    bool ok = false;
    // Blanks around the text are dropped and all the rest must parse as a base-10 qint64. " 0042 "
    // gives 42 and "010" gives 10, not 8; "", "12a", "12.5" and numbers beyond the qint64 range
    // leave ok false.
    const qint64 number = toQString(value->get<std::string>()).trimmed().toLongLong(&ok, 10);
    if (!ok) throw DataFormatError(QStringLiteral("registrationNumber"));
    return number;
}

// Keeps "no tags entry" (nullopt) apart from a list that is merely empty, a difference the
// optional field in People can carry on.
std::optional<QStringList> readOptTags(const Json& map) {
    if (!find(map, {"tags"})) return std::nullopt;
    return readTextList(map, {"tags"});
}

// For fields that are not optional themselves. T is deduced from both arguments, so an optional
// field cannot be passed here; that is why the copyWith of People assigns those fields with a
// plain if.
template <typename T>
void keepUnlessGiven(T& field, const std::optional<T>& given) {
    if (given) field = *given;
}
}  // namespace detail_people_record

People People::fromMap(const Json& map) {
    using namespace detail_people_record;
    requireObject(map, "message");
    People p;
    p.id = readText(map, {"id", "_id"});
    p.status = readText(map, {"status"});
    p.approvalCode = readOptText(map, {"approvalCode"});
    p.role = readText(map, {"role"});
    p.user = record::readLinked<User>(map, "user");
    p.church = record::readLinked<Church>(map, "church");
    p.admissionType = readOptText(map, {"admissionType"});
    p.registrationNumber = readMemberNumber(map);
    p.tags = readOptTags(map);
    p.photo = readOptText(map, {"photo"});
    // Must run after both photo and user are read. The avatar is borrowed only when the user came
    // as a whole object, since a bare id brings none. Once borrowed it is an ordinary photo: toMap
    // writes it under "photo", and a later copyWith that replaces the user does not refresh it.
    if (!p.photo && find(map, {"user"})->is_object()) p.photo = p.user.avatar;
    p.note = readOptText(map, {"note"});
    p.receptionDate = readOptText(map, {"receptionDate"});
    p.acceptedJesus = readOptText(map, {"acceptedJesus"});
    p.memberSince = readOptText(map, {"memberSince"});
    p.shutdownDate = readOptText(map, {"shutdownDate"});
    p.owner = readText(map, {"owner", "_owner"});
    p.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    p.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return p;
}

Json People::toMap() const {
    // The tokens are dropped from a copy of the user, so this record keeps its own. toJson goes
    // through here and leaves them out too.
    return Json{{"id", write(id)},
                {"status", write(status)},
                {"approvalCode", write(approvalCode)},
                {"role", write(role)},
                {"user", write(user.withTokens(std::nullopt, std::nullopt))},
                {"church", write(church)},
                {"admissionType", write(admissionType)},
                {"registrationNumber", write(registrationNumber)},
                {"tags", write(tags)},
                {"photo", write(photo)},
                {"note", write(note)},
                {"receptionDate", write(receptionDate)},
                {"acceptedJesus", write(acceptedJesus)},
                {"memberSince", write(memberSince)},
                {"shutdownDate", write(shutdownDate)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString People::toJson() const { return toQString(toMap().dump()); }

// An empty optional in Changes means "keep", so a stored note or date can be replaced, even by an
// empty text, but not set back to nullopt. The id, approval code, owner and both timestamps are
// not in Changes and carry over; a copy with a new status therefore still answers awaitsApproval
// as the source did.
People People::copyWith(const Changes& c) const {
    using detail_people_record::keepUnlessGiven;
    People copy = *this;
    if (c.acceptedJesus) copy.acceptedJesus = c.acceptedJesus;
    if (c.admissionType) copy.admissionType = c.admissionType;
    keepUnlessGiven(copy.church, c.church);
    if (c.memberSince) copy.memberSince = c.memberSince;
    if (c.note) copy.note = c.note;
    if (c.photo) copy.photo = c.photo;
    if (c.receptionDate) copy.receptionDate = c.receptionDate;
    if (c.registrationNumber) copy.registrationNumber = c.registrationNumber;
    keepUnlessGiven(copy.role, c.role);
    if (c.shutdownDate) copy.shutdownDate = c.shutdownDate;
    keepUnlessGiven(copy.status, c.status);
    if (c.tags) copy.tags = c.tags;
    keepUnlessGiven(copy.user, c.user);
    return copy;
}

QString People::toReadableString() const {
    const QString tab = QStringLiteral("\t");
    // Role and status are passed on as the stored codes, such as "member", next to Portuguese
    // labels.
    return record::ReadableLine().always(user.name).add(QStringLiteral("Função: "), role)
        .add(QStringLiteral("Igreja: "), church.name).add(QStringLiteral("Status: "), status)
        .date(QStringLiteral("Membro desde: ") + tab, memberSince).date(QStringLiteral("Desligamento: ") + tab, shutdownDate)
        .done();
}

CheckIfPeopleExistsParams CheckIfPeopleExistsParams::fromMap(const Json& map) {
    requireObject(map, "message");
    CheckIfPeopleExistsParams p;
    p.email = readText(map, {"email"});
    p.documentNumber = readText(map, {"documentNumber"});
    p.church = readText(map, {"church"});
    p.type = readText(map, {"type"});
    p.hash = readText(map, {"hash"});
    p.token = readText(map, {"token"});
    p.userExists = readBool(map, {"userExists"});
    return p;
}

// Hash and token go out in full here and in toJson, whereas fieldList marks both as masked for the
// record helpers.
Json CheckIfPeopleExistsParams::toMap() const {
    return Json{{"email", write(email)},       {"documentNumber", write(documentNumber)},
                {"church", write(church)},     {"type", write(type)},
                {"hash", write(hash)},         {"token", write(token)},
                {"userExists", userExists}};
}

QString CheckIfPeopleExistsParams::toJson() const { return toQString(toMap().dump()); }

CheckIfPeopleExistsParams CheckIfPeopleExistsParams::copyWith(const Changes& c) const {
    using detail_people_record::keepUnlessGiven;
    CheckIfPeopleExistsParams copy = *this;
    keepUnlessGiven(copy.email, c.email);
    keepUnlessGiven(copy.documentNumber, c.documentNumber);
    keepUnlessGiven(copy.church, c.church);
    keepUnlessGiven(copy.type, c.type);
    keepUnlessGiven(copy.hash, c.hash);
    keepUnlessGiven(copy.token, c.token);
    keepUnlessGiven(copy.userExists, c.userExists);
    return copy;
}

}  // namespace velmar
