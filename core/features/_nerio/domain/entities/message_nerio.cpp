/*
 * Reads and writes the nested parts of an assistant conversation's messages. A message reads its
 * list of content parts, and each part reads whichever image or text payloads it carries, down to
 * the innermost details. Errors thrown below pass up through these readers, so a bad part fails
 * its whole message. Writing mirrors this from the outside in, and each toJson dumps its own
 * toMap. Messages and text parts can also be built locally, without JSON.
 */
#include "core/features/_nerio/domain/entities/message_nerio.h"

#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/record_readers.h"

namespace velmar {

using json::readOptText;
using json::readText;
using json::requireObject;
using json::write;

ContentImageURLDetailsNerio ContentImageURLDetailsNerio::fromMap(const Json& map) {
    requireObject(map, "imageUrl");
    return {readText(map, {"url"}), readOptText(map, {"detail"})};
}
Json ContentImageURLDetailsNerio::toMap() const { return Json{{"url", write(url)}, {"detail", write(detail)}}; }
QString ContentImageURLDetailsNerio::toJson() const { return json::toQString(toMap().dump()); }

ContentImageFileDetailsNerio ContentImageFileDetailsNerio::fromMap(const Json& map) {
    requireObject(map, "imageFile");
    return {readText(map, {"fileId"}), readOptText(map, {"detail"})};
}
Json ContentImageFileDetailsNerio::toMap() const { return Json{{"fileId", write(fileId)}, {"detail", write(detail)}}; }
QString ContentImageFileDetailsNerio::toJson() const { return json::toQString(toMap().dump()); }

// Reads the middle of three levels: for a part {"type": "t", "imageUrl": {"type": "t", "imageUrl":
// {"url": "u"}}} this gets the inner object, and "u" ends up in part.imageUrl->imageUrl.url.
ContentImageURLNerio ContentImageURLNerio::fromMap(const Json& map) {
    requireObject(map, "imageUrl");
    return {readText(map, {"type"}), record::readNested<ContentImageURLDetailsNerio>(map, "imageUrl")};
}
Json ContentImageURLNerio::toMap() const { return Json{{"type", write(type)}, {"imageUrl", write(imageUrl)}}; }
QString ContentImageURLNerio::toJson() const { return json::toQString(toMap().dump()); }

ContentImageFileNerio ContentImageFileNerio::fromMap(const Json& map) {
    requireObject(map, "imageFile");
    return {readText(map, {"type"}), record::readNested<ContentImageFileDetailsNerio>(map, "imageFile")};
}
Json ContentImageFileNerio::toMap() const { return Json{{"type", write(type)}, {"imageFile", write(imageFile)}}; }
QString ContentImageFileNerio::toJson() const { return json::toQString(toMap().dump()); }

ContentTextNerio ContentTextNerio::fromMap(const Json& map) {
    requireObject(map, "text");
    std::optional<Json> annotations;
    // Without annotations the optional stays unset, while an empty array is kept as a set but
    // empty value, so the two cases remain distinct. A value of another kind than an array throws.
    if (const Json* found = json::find(map, {"annotations"})) {
        if (!found->is_array()) json::throw_wrong_kind({"annotations"});
        annotations = *found;
    }
    return {readText(map, {"value"}), std::move(annotations)};
}
Json ContentTextNerio::toMap() const { return Json{{"value", write(value)}, {"annotations", write(annotations)}}; }
QString ContentTextNerio::toJson() const { return json::toQString(toMap().dump()); }

ContentNerio ContentNerio::fromMap(const Json& map) {
    requireObject(map, "content");
    // The payloads are read whatever the type says, and nothing here checks that they agree. A
    // part of type "text" may therefore have no text, which shownText has to allow for.
    return {readText(map, {"type"}), record::readOptNested<ContentImageURLNerio>(map, "imageUrl"),
            record::readOptNested<ContentImageFileNerio>(map, "imageFile"),
            record::readOptNested<ContentTextNerio>(map, "text")};
}

// Sets the type as well as the text, because shownText looks at both; the image payloads stay
// unset.
ContentNerio ContentNerio::ofText(const QString& value) {
    ContentNerio part;
    part.type = QStringLiteral("text");
    part.text = ContentTextNerio{value, std::nullopt};
    return part;
}

Json ContentNerio::toMap() const {
    return Json{{"type", write(type)}, {"imageUrl", write(imageUrl)}, {"imageFile", write(imageFile)}, {"text", write(text)}};
}
QString ContentNerio::toJson() const { return json::toQString(toMap().dump()); }

QString ContentNerio::shownText() const {
    // Both tests are needed: the type decides whether text is shown, and an unset optional must
    // not be dereferenced. Type "text" with value "Hi" gives "Hi"; the same value under another
    // type gives "".
    if (type != QLatin1String("text") || !text) return {};
    return text->value;
}

MessageNerio MessageNerio::fromMap(const Json& map) {
    requireObject(map, "message");
    // Both are required: an empty list or object is fine, absence is not.
    if (!json::find(map, {"content"})) json::throw_wrong_kind({"content"});
    // Read ahead of the other fields so that a message without metadata fails before anything is
    // filled in; the result is moved into the message at the end.
    std::optional<record::FreeMap> metadata = record::FreeMap::read(map, "metadata");
    if (!metadata) json::throw_wrong_kind({"metadata"});
    MessageNerio m;
    m.id = readOptText(map, {"id", "_id"});
    m.object = readOptText(map, {"object"});
    m.createdAt = readText(map, {"createdAt", "_createdAt", "_createdDate"});
    m.assistantId = readOptText(map, {"assistantId"});
    m.threadId = readOptText(map, {"threadId"});
    m.runId = readOptText(map, {"runId"});
    m.role = readText(map, {"role"});
    m.content = json::readList<ContentNerio>(map, {"content"});
    // Stays optional, unlike the content above, so a message can be held with no attachment list
    // at all.
    m.attachments = record::readOptList<record::FreeMap>(map, {"attachments"});
    m.metadata = std::move(metadata);
    return m;
}

// For "Hi" the result has role "user" and one text part holding "Hi", so isUser() is true. The id
// and metadata stay unset and createdAt is empty, as nothing here fills them.
MessageNerio MessageNerio::ofUser(const QString& text) {
    MessageNerio m;
    m.role = QStringLiteral("user");
    m.content = {ContentNerio::ofText(text)};
    return m;
}

// The keys are present even when their optionals are unset. Values read under an alias go out
// under the first name, so "_createdDate" comes back as "createdAt".
Json MessageNerio::toMap() const {
    return Json{{"id", write(id)},
                {"object", write(object)},
                {"createdAt", write(createdAt)},
                {"assistantId", write(assistantId)},
                {"threadId", write(threadId)},
                {"runId", write(runId)},
                {"role", write(role)},
                {"content", write(content)},
                {"attachments", write(attachments)},
                {"metadata", record::write(metadata)}};
}
QString MessageNerio::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
