#pragma once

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
    int priority = 0;
    std::optional<QString> image;
    QString id;
    QString createdAt;
    QString updatedAt;

    static FeedbackEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    QString toString() const;
    bool operator==(const FeedbackEntity&) const = default;
};

size_t qHash(const FeedbackEntity& entity, size_t seed = 0);

}  // namespace velmar
