#include "core/features/_nerio/domain/entities/list_nerio_entity.h"

namespace velmar {

namespace detail_list_nerio_entity {
QString requiredText(const Json& map, const char* key) {
    const std::optional<QString> value = json::readOptText(map, {key});
    if (!value) json::throw_wrong_kind({key});
    return *value;
}
}  // namespace detail_list_nerio_entity

ListNerioEntity ListNerioEntity::fromReply(const Json& messages, const Json& extra) {
    using detail_list_nerio_entity::requiredText;
    if (!messages.is_array()) json::throw_wrong_kind({"message"});
    json::requireObject(extra, "extra");
    ListNerioEntity out;
    out.message.reserve(static_cast<qsizetype>(messages.size()));
    for (const Json& m : messages) out.message.append(MessageNerio::fromMap(m));
    out.firstId = requiredText(extra, "firstId");
    out.lastId = requiredText(extra, "lastId");
    out.id = requiredText(extra, "id");
    out.hasMore = json::readBool(extra, {"hasMore"});
    return out;
}

Json ListNerioEntity::toMap() const {
    return Json{{"message", json::write(message)}, {"firstId", json::write(firstId)}, {"lastId", json::write(lastId)},
                {"id", json::write(id)}, {"hasMore", hasMore}};
}
QString ListNerioEntity::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
