/*
 * Holds the records of generative media: a stored generation, the answer to a generation request
 * and the state of a task, each carrying a taskId. JSON passes through fromMap and toMap, while
 * fieldList pairs every member with its name for the generic record helpers behind text, equality
 * and hashing. A new member therefore has to be added to the struct, to both conversions and to
 * fieldList.
 */
#pragma once

#include "core/shared/domain/free_map.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// One generation the service keeps for the church. `metadata` is the service's extra data as
// it came; two records with the same metadata entries are equal.
struct GenerativeMedia {
    QString userId;
    QString churchId;
    QString prompt;
    QString mediaType;  // "image"
    QString status;     // "pending", "completed" or "failed"
    QString taskId;
    // Absent is distinct from an empty string, so test it before reading the value.
    std::optional<QString> generatedUrl;
    std::optional<record::FreeMap> metadata;
    std::optional<QString> id;
    // Plain text here, while the dates of StatusResponse are optional.
    QString createdAt;
    QString updatedAt;

    static GenerativeMedia fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The deduced return type needs the body to be visible wherever the function is used, so the
    // list stays in the header.
    static auto fieldList() {
        return record::fieldsOf(
            "GenerativeMedia",
            record::field("userId", &GenerativeMedia::userId),
            record::field("churchId", &GenerativeMedia::churchId),
            record::field("prompt", &GenerativeMedia::prompt),
            record::field("mediaType", &GenerativeMedia::mediaType),
            record::field("status", &GenerativeMedia::status),
            record::field("taskId", &GenerativeMedia::taskId),
            record::field("generatedUrl", &GenerativeMedia::generatedUrl),
            record::field("metadata", &GenerativeMedia::metadata),
            record::field("id", &GenerativeMedia::id),
            record::field("createdAt", &GenerativeMedia::createdAt),
            record::field("updatedAt", &GenerativeMedia::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares the contents of the records through the shared helper, not their identity.
    bool operator==(const GenerativeMedia& other) const { return record::equal(*this, other); }
};

// Must agree with operator==, since QHash and QSet need equal records to hash alike. It sits in
// the record's own namespace so that argument-dependent lookup finds it.
inline size_t qHash(const GenerativeMedia& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The service's answer to a generation request: the task to follow.
struct GenerationResponse {
    // Starts false, so an answer that fromMap has not filled does not read as a success.
    bool success = false;
    QString message;
    QString taskId;
    QString status;
    QString mediaId;
    std::optional<QString> estimatedTime;

    static GenerationResponse fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The names match the JSON keys that toMap writes; keep the two in step when renaming a
    // member.
    static auto fieldList() {
        return record::fieldsOf(
            "GenerationResponse",
            record::field("success", &GenerationResponse::success),
            record::field("message", &GenerationResponse::message),
            record::field("taskId", &GenerationResponse::taskId),
            record::field("status", &GenerationResponse::status),
            record::field("mediaId", &GenerationResponse::mediaId),
            record::field("estimatedTime", &GenerationResponse::estimatedTime));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const GenerationResponse& other) const { return record::equal(*this, other); }
};

// Goes through the same helpers as GenerativeMedia, and the rule about agreeing with operator==
// holds here too.
inline size_t qHash(const GenerationResponse& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The state of one generation task; its dates stay absent when the service leaves them out.
struct StatusResponse {
    // Needs its initializer because a bool member has no defined value by default, whereas the
    // QString and optional members start empty.
    bool success = false;
    QString taskId;
    QString status;
    std::optional<QString> generatedUrl;
    // Same free-form type as in GenerativeMedia, so both records read and write it with the same
    // helpers.
    std::optional<record::FreeMap> metadata;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static StatusResponse fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "StatusResponse",
            record::field("success", &StatusResponse::success),
            record::field("taskId", &StatusResponse::taskId),
            record::field("status", &StatusResponse::status),
            record::field("generatedUrl", &StatusResponse::generatedUrl),
            record::field("metadata", &StatusResponse::metadata),
            record::field("createdAt", &StatusResponse::createdAt),
            record::field("updatedAt", &StatusResponse::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const StatusResponse& other) const { return record::equal(*this, other); }
};

// Takes a seed, as Qt's hash functions do, so the result can be combined with other hashes.
inline size_t qHash(const StatusResponse& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
