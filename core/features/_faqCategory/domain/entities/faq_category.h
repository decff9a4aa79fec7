#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// A category of the help centre's questions; `icon` names an icon of the icon mapping.
struct FaqCategory {
    QString title;
    std::optional<QString> description;
    QString icon;
    std::optional<QString> id;
    QString owner;
    QString createdAt;  // as the service writes it; never parsed
    QString updatedAt;

    static FaqCategory fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf("FaqCategory", record::field("title", &FaqCategory::title),
                                record::field("description", &FaqCategory::description),
                                record::field("icon", &FaqCategory::icon), record::field("id", &FaqCategory::id),
                                record::field("owner", &FaqCategory::owner),
                                record::field("createdAt", &FaqCategory::createdAt),
                                record::field("updatedAt", &FaqCategory::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const FaqCategory& o) const { return record::equal(*this, o); }
};
inline size_t qHash(const FaqCategory& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Travels with a navigation.
Q_DECLARE_METATYPE(velmar::FaqCategory)
