/*
 * Converts a pastoral-care record between JSON and PastoralCare, and derives edited copies and a
 * readable text from it. fromMap accepts several key spellings, while toMap settles on one, so a
 * record read and written again comes out with uniform keys.
 */
#include "core/features/pastoralCare/domain/entities/pastoral_care.h"

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

namespace velmar {

using namespace velmar::json;

PastoralCare PastoralCare::fromMap(const Json& map) {
    requireObject(map, "message");
    PastoralCare c;
    c.servedBy = record::readLinked<User>(map, "servedBy");
    // Without a "participants" entry the list stays empty; an entry of another kind than an array
    // is an error.
    if (const Json* list = find(map, {"participants"})) {
        if (!list->is_array()) throw_wrong_kind({"participants"});
        // readLinked looks a value up by key, so each bare element is wrapped in a one-key object
        // under "p" first.
        for (const Json& element : *list) c.participants.append(record::readLinked<User>(Json{{"p", element}}, "p"));
    }
    c.dateOfService = readText(map, {"dateOfService"});
    c.reason = readText(map, {"reason"});
    c.content = readText(map, {"content"});
    c.church = record::readLinked<Church>(map, "church");
    c.id = readOptText(map, {"id", "_id"});
    c.owner = readText(map, {"owner", "_owner"});
    // Three spellings are accepted for the timestamp; toMap writes only "createdAt".
    c.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    c.updatedAt = readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
    return c;
}

Json PastoralCare::toMap() const {
    // An explicit array makes a record without participants write [] where a default Json would
    // write null.
    Json people = Json::array();
    for (const User& u : participants) people.push_back(u.withTokens(std::nullopt, std::nullopt).toMap());
    // Records travel in links: a nested user never carries a session.
    return Json{{"servedBy", servedBy.withTokens(std::nullopt, std::nullopt).toMap()},
                {"participants", people},
                {"dateOfService", write(dateOfService)},
                {"reason", write(reason)},
                {"content", write(content)},
                {"church", church.toMap()},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString PastoralCare::toJson() const { return toQString(toMap().dump()); }

// The participants are replaced in any case, so an empty list clears them. The other arguments
// keep the old value when absent. Id, church, owner and timestamps carry over.
PastoralCare PastoralCare::copyWith(QList<User> newParticipants, std::optional<User> newServedBy,
                                    std::optional<QString> newDate, std::optional<QString> newReason,
                                    std::optional<QString> newContent) const {
    PastoralCare c = *this;
    c.participants = std::move(newParticipants);
    c.servedBy = newServedBy.value_or(servedBy);
    c.dateOfService = newDate.value_or(dateOfService);
    c.reason = newReason.value_or(reason);
    c.content = newContent.value_or(content);
    return c;
}

// Takes the reason as stored and leaves out the participants.
QString PastoralCare::toReadableString() const {
    return record::ReadableLine().add(QStringLiteral("Motivo: "), reason).add(QStringLiteral("Igreja: "), church.name)
        .add(QStringLiteral("Atendido por: "), servedBy.name).date(QStringLiteral("Data: \t"), dateOfService)
        .add(QStringLiteral("Obs: "), content).done();
}

}  // namespace velmar
