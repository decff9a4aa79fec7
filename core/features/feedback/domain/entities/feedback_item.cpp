/*
 * Turns a feedback record into JSON and back. Reading refuses a map that is not an object, then
 * fills the record key by key through the shared json readers. Priority alone has a forgiving
 * reader here, so a bad number there does not reject the report. Writing builds the object by hand
 * under the same keys, and the text form is the dump of that object.
 */
#include "core/features/feedback/domain/entities/feedback_item.h"

#include "core/shared/domain/failure.h"

#include <limits>

namespace velmar {

namespace {

// A number cut toward zero; another kind, or a number no int holds, is none.
int readPriority(const Json& map) {
    // A const Json may only be indexed by a key it has, so contains has to come first.
    if (!map.contains("priority") || !map["priority"].is_number()) return 0;
    try {
        const std::optional<qint64> whole = json::readOptTruncatedInt(map, {"priority"});
        // 3.9 gives 3, while 3000000000 fits qint64 but not int and falls through to 0.
        if (whole && *whole >= std::numeric_limits<int>::min() && *whole <= std::numeric_limits<int>::max())
            return int(*whole);
    } catch (const DataFormatError&) {
    }
    return 0;
}
}  // namespace

FeedbackEntity FeedbackEntity::fromMap(const Json& map) {
    if (!map.is_object()) throw DataFormatError(QStringLiteral("message"));
    FeedbackEntity f;
    f.title = json::readText(map, {"title"});
    f.type = json::readText(map, {"type"});
    f.description = json::readText(map, {"description"});
    f.observation = json::readOptText(map, {"observation"});
    f.status = json::readText(map, {"status"});
    f.user = json::readText(map, {"user"});
    f.comments = json::readOptText(map, {"comments"});
    f.priority = readPriority(map);
    f.image = json::readOptText(map, {"image"});
    f.id = json::readText(map, {"id"});
    f.createdAt = json::readText(map, {"createdAt"});
    f.updatedAt = json::readText(map, {"updatedAt"});
    return f;
}

Json FeedbackEntity::toMap() const {
    Json map = Json::object();
    map["title"] = title.toStdString();
    map["type"] = type.toStdString();
    map["description"] = description.toStdString();
    map["observation"] = json::write(observation);
    map["status"] = status.toStdString();
    map["user"] = user.toStdString();
    map["comments"] = json::write(comments);
    map["priority"] = priority;
    map["image"] = json::write(image);
    map["id"] = id.toStdString();
    map["createdAt"] = createdAt.toStdString();
    map["updatedAt"] = updatedAt.toStdString();
    return map;
}

QString FeedbackEntity::toJson() const { return QString::fromStdString(toMap().dump()); }

}  // namespace velmar
