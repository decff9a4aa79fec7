/*
 * Holds one feedback report as plain values. fieldList pairs each key with its member, and text,
 * equality and hash all come from that list, so they cover the same fields. toMap and fromMap do
 * not use it: a new field has to be added there by hand as well.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QString>

#include <optional>

namespace velmar {

// A bug report or feature request as the service stores it.
struct FeedbackEntity {
    QString title;
    QString type;  // "bug" or "request"
    QString description;
    std::optional<QString> observation;
    QString status;
    QString user;
    std::optional<QString> comments;
    // 0 also stands for a missing or unusable number, so after reading the two cannot be told
    // apart.
    int priority = 0;
    std::optional<QString> image;
    QString id;
    QString createdAt;
    QString updatedAt;

    static FeedbackEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "FeedbackEntity",
            record::field("title", &FeedbackEntity::title),
            record::field("type", &FeedbackEntity::type),
            record::field("description", &FeedbackEntity::description),
            record::field("observation", &FeedbackEntity::observation),
            record::field("status", &FeedbackEntity::status),
            record::field("user", &FeedbackEntity::user),
            record::field("comments", &FeedbackEntity::comments),
            record::field("priority", &FeedbackEntity::priority),
            record::field("image", &FeedbackEntity::image),
            record::field("id", &FeedbackEntity::id),
            record::field("createdAt", &FeedbackEntity::createdAt),
            record::field("updatedAt", &FeedbackEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const FeedbackEntity& other) const { return record::equal(*this, other); }
};

// Has to stay in the entity's namespace, since QHash finds it by argument-dependent lookup.
inline size_t qHash(const FeedbackEntity& entity, size_t seed = 0) { return record::hashOf(entity, seed); }

}  // namespace velmar
