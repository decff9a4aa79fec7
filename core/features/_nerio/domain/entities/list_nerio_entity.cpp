/*
 * Joins the two halves of an assistant reply, the message list and the identifiers beside it, into
 * one record, and writes that record as one flat object.
 */
#include "core/features/_nerio/domain/entities/list_nerio_entity.h"

#include "core/shared/domain/readers.h"

namespace velmar {

ListNerioEntity ListNerioEntity::fromReply(const Json& messages, const Json& extra) {
    using record::readRequiredText;
    if (!messages.is_array()) json::throw_wrong_kind({"message"});
    // A reply without "extra" reaches this point as a null value, so it is stopped here before any
    // identifier is read.
    json::requireObject(extra, "extra");
    ListNerioEntity out;
    out.message.reserve(static_cast<qsizetype>(messages.size()));
    // The order of the reply is kept. One message that fails to read throws and ends the whole
    // reply.
    for (const Json& m : messages) out.message.append(MessageNerio::fromMap(m));
    out.firstId = readRequiredText(extra, "firstId");
    out.lastId = readRequiredText(extra, "lastId");
    out.id = readRequiredText(extra, "id");
    out.hasMore = json::readBool(extra, {"hasMore"});
    return out;
}

Json ListNerioEntity::toMap() const {
    return Json{{"message", json::write(message)}, {"firstId", json::write(firstId)}, {"lastId", json::write(lastId)},
                {"id", json::write(id)}, {"hasMore", hasMore}};
}
QString ListNerioEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
