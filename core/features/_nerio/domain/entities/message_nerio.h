#pragma once

#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// The address of an image part: "url" and the detail level the assistant was asked for.
struct ContentImageURLDetailsNerio {
    QString url;
    std::optional<QString> detail;

    static ContentImageURLDetailsNerio fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("ContentImageURLDetailsNerio", record::field("url", &ContentImageURLDetailsNerio::url),
                                record::field("detail", &ContentImageURLDetailsNerio::detail));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ContentImageURLDetailsNerio& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ContentImageURLDetailsNerio& r, size_t seed = 0) { return record::hashOf(r, seed); }

// An uploaded image part: the file's id on the assistant's side.
struct ContentImageFileDetailsNerio {
    QString fileId;
    std::optional<QString> detail;

    static ContentImageFileDetailsNerio fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("ContentImageFileDetailsNerio",
                                record::field("fileId", &ContentImageFileDetailsNerio::fileId),
                                record::field("detail", &ContentImageFileDetailsNerio::detail));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ContentImageFileDetailsNerio& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ContentImageFileDetailsNerio& r, size_t seed = 0) { return record::hashOf(r, seed); }

// An image given by address; the service nests the details under the same key again.
struct ContentImageURLNerio {
    QString type;
    ContentImageURLDetailsNerio imageUrl;

    static ContentImageURLNerio fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("ContentImageURLNerio", record::field("type", &ContentImageURLNerio::type),
                                record::field("imageUrl", &ContentImageURLNerio::imageUrl));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ContentImageURLNerio& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ContentImageURLNerio& r, size_t seed = 0) { return record::hashOf(r, seed); }

// An uploaded image, nested like ContentImageURLNerio.
struct ContentImageFileNerio {
    QString type;
    ContentImageFileDetailsNerio imageFile;

    static ContentImageFileNerio fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("ContentImageFileNerio", record::field("type", &ContentImageFileNerio::type),
                                record::field("imageFile", &ContentImageFileNerio::imageFile));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ContentImageFileNerio& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ContentImageFileNerio& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The text of a part; annotations (citations and the like) are kept exactly as received.
struct ContentTextNerio {
    QString value;
    std::optional<Json> annotations;

    static ContentTextNerio fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("ContentTextNerio", record::field("value", &ContentTextNerio::value),
                                record::field("annotations", &ContentTextNerio::annotations));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ContentTextNerio& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ContentTextNerio& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One content part of a message; type "text" marks a text part.
struct ContentNerio {
    QString type;
    std::optional<ContentImageURLNerio> imageUrl;
    std::optional<ContentImageFileNerio> imageFile;
    std::optional<ContentTextNerio> text;

    static ContentNerio fromMap(const Json& map);
    // A text part holding `value`, as the chat screens build the person's own message.
    static ContentNerio ofText(const QString& value);
    Json toMap() const;
    QString toJson() const;
    // The part's text when it is a text part; "" for other parts and a text part without text.
    QString shownText() const;
    static auto fieldList() {
        return record::fieldsOf("ContentNerio", record::field("type", &ContentNerio::type),
                                record::field("imageUrl", &ContentNerio::imageUrl),
                                record::field("imageFile", &ContentNerio::imageFile),
                                record::field("text", &ContentNerio::text));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ContentNerio& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ContentNerio& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One message of a conversation with an assistant. role "user" is the person's own; any
// other role (or none) is the assistant's.
struct MessageNerio {
    std::optional<QString> id;
    std::optional<QString> object;
    QString createdAt;
    std::optional<QString> assistantId;
    std::optional<QString> threadId;
    std::optional<QString> runId;
    QString role;
    QList<ContentNerio> content;
    std::optional<QList<record::FreeMap>> attachments;
    // Required when read; a message built on this side has none.
    std::optional<record::FreeMap> metadata;

    static MessageNerio fromMap(const Json& map);
    // The person's message as the chat screens show it before the service has it.
    static MessageNerio ofUser(const QString& text);
    Json toMap() const;
    QString toJson() const;
    bool isUser() const { return role == QLatin1String("user"); }
    // The assistant's answer: its role, with at least one part.
    bool isAnswer() const { return role == QLatin1String("assistant") && !content.isEmpty(); }
    static auto fieldList() {
        return record::fieldsOf("MessageNerio", record::field("id", &MessageNerio::id),
                                record::field("object", &MessageNerio::object),
                                record::field("createdAt", &MessageNerio::createdAt),
                                record::field("assistantId", &MessageNerio::assistantId),
                                record::field("threadId", &MessageNerio::threadId),
                                record::field("runId", &MessageNerio::runId), record::field("role", &MessageNerio::role),
                                record::field("content", &MessageNerio::content),
                                record::field("attachments", &MessageNerio::attachments),
                                record::field("metadata", &MessageNerio::metadata));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const MessageNerio& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const MessageNerio& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

Q_DECLARE_METATYPE(velmar::MessageNerio)
