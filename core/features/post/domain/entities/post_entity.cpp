/*
 * Reads and writes post records as JSON and turns them into text for people. fromMap and toMap use
 * the same keys, so a field added to one belongs in the other too. The readable form falls back on
 * the label of the post's type when there is no title.
 */
#include "core/features/post/domain/entities/post_entity.h"

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/readable_line.h"

#include <QHash>

namespace velmar {

using namespace velmar::json;

// Only the record's own keys: no "_id" and the like.
PostEntity PostEntity::fromMap(const Json& map) {
    requireObject(map, "message");
    PostEntity p;
    p.title = readOptText(map, {"title"});
    p.content = readText(map, {"content"});
    p.type = readText(map, {"type"});
    p.tags = record::readOptTextList(map, {"tags"});
    p.image = readOptText(map, {"image"});
    p.visibility = readBool(map, {"visibility"});
    // The member can't be called "public" like its key, because that is a C++ keyword.
    p.isPublic = readBool(map, {"public"});
    // Without a "user" key the author is built from an empty object, so readLinked is only asked
    // for a user that was found.
    p.user = find(map, {"user"}) ? record::readLinked<User>(map, "user") : User::fromMap(Json::object());
    p.id = readOptText(map, {"id"});
    p.owner = readOptText(map, {"owner"});
    p.createdAt = readOptText(map, {"createdAt"});
    p.updatedAt = readOptText(map, {"updatedAt"});
    return p;
}

Json PostEntity::toMap() const {
    return Json{{"title", write(title)},
                {"content", write(content)},
                {"type", write(type)},
                {"tags", write(tags)},
                {"image", write(image)},
                {"visibility", visibility},
                {"public", isPublic},
                {"user", user.toMap()},
                {"id", write(id)},
                {"owner", write(owner)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)}};
}

QString PostEntity::toJson() const { return toQString(toMap().dump()); }

QString PostEntity::formatPostType(const QString& type) {
    // Built once, on the first call. The keys must stay lower case, because the lookup lowers the
    // type first: "NOTE" finds "Anotação", while an unknown "Sermon" keeps its own capitals.
    static const QHash<QString, QString> labels = {
        {"devotional", "Devocional"}, {"note", "Anotação"},  {"reflection", "Reflexão"},
        {"prayer", "Oração"},         {"testimony", "Testemunho"}, {"study", "Estudo"},
        {"meditation", "Meditação"},  {"thought", "Pensamento"},
    };
    // An empty type is not in the table and would otherwise come back as an empty label.
    if (type.isEmpty()) return QStringLiteral("Post");
    return labels.value(type.toLower(), type);
}

QString PostEntity::toReadableString() const {
    record::ReadableLine line;
    // An empty title counts as missing: a post of type "prayer" without a title is headed
    // "Oração".
    line.always(title && !title->isEmpty() ? *title : formatPostType(type));
    line.add(QString(), record::ReadableLine::shortened(content));
    if (tags && !tags->isEmpty()) line.always(QStringLiteral("Tags: ") + tags->join(QStringLiteral(", ")));
    // The two flags are judged separately, so a post can be marked both "Privado" and "Não
    // público".
    return line.date(QStringLiteral("Data: "), createdAt).flag(!visibility, QStringLiteral("Privado"))
        .flag(!isPublic, QStringLiteral("Não público")).done();
}

}  // namespace velmar
