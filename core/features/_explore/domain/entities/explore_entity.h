#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// One item of the explore feed: a video, a short or an article.
struct ExploreEntity {
    QString title;
    QString cover;
    QString type;     // "video", "short", "article"; anything else is shown nowhere
    QString content;  // the video's address, or an article's document as JSON text
    qint64 duration = 0;  // seconds
    std::optional<QString> id;
    std::optional<QString> owner;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;

    static ExploreEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("ExploreEntity", record::field("title", &ExploreEntity::title),
                                record::field("cover", &ExploreEntity::cover), record::field("type", &ExploreEntity::type),
                                record::field("content", &ExploreEntity::content),
                                record::field("duration", &ExploreEntity::duration), record::field("id", &ExploreEntity::id),
                                record::field("owner", &ExploreEntity::owner),
                                record::field("createdAt", &ExploreEntity::createdAt),
                                record::field("updatedAt", &ExploreEntity::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const ExploreEntity& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const ExploreEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Travels with the navigation to its page.
Q_DECLARE_METATYPE(velmar::ExploreEntity)
