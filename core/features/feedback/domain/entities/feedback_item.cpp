#include "core/features/feedback/domain/entities/feedback_item.h"

#include "core/shared/domain/failure.h"

#include <cmath>

namespace velmar {

namespace {
Json optionalJson(const std::optional<QString>& value) { return value ? Json(value->toStdString()) : Json(nullptr); }
QString optionalText(const std::optional<QString>& value) { return value ? *value : QStringLiteral("null"); }

int readPriority(const Json& map) {
    if (!map.contains("priority")) return 0;
    const Json& value = map["priority"];
    if (value.is_number_integer()) return int(value.get<qint64>());
    if (value.is_number()) return int(std::trunc(value.get<double>()));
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
    map["observation"] = optionalJson(observation);
    map["status"] = status.toStdString();
    map["user"] = user.toStdString();
    map["comments"] = optionalJson(comments);
    map["priority"] = priority;
    map["image"] = optionalJson(image);
    map["id"] = id.toStdString();
    map["createdAt"] = createdAt.toStdString();
    map["updatedAt"] = updatedAt.toStdString();
    return map;
}

QString FeedbackEntity::toJson() const { return QString::fromStdString(toMap().dump()); }

QString FeedbackEntity::toString() const {
    return QStringLiteral("FeedbackEntity(title: %1, type: %2, description: %3, observation: %4, status: %5, user: %6, "
                          "comments: %7, priority: %8, image: %9, id: %10, createdAt: %11, updatedAt: %12)")
        .arg(title, type, description, optionalText(observation), status, user, optionalText(comments),
             QString::number(priority), optionalText(image))
        .arg(id, createdAt, updatedAt);
}

size_t qHash(const FeedbackEntity& f, size_t seed) {
    const auto opt = [](const std::optional<QString>& v) { return v ? ::qHash(*v) ^ 1u : size_t(0); };
    return qHashMulti(seed, f.title, f.type, f.description, opt(f.observation), f.status, f.user, opt(f.comments),
                      f.priority, opt(f.image), f.id, f.createdAt, f.updatedAt);
}

}  // namespace velmar
