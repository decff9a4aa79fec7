#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// The verse of the day shown by the home dashboard's verse box.
struct VerseOfDayEntity {
    QString reference;
    QString text;
    std::optional<QString> copyright;

    static VerseOfDayEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "VerseOfDayEntity",
            record::field("reference", &VerseOfDayEntity::reference),
            record::field("text", &VerseOfDayEntity::text),
            record::field("copyright", &VerseOfDayEntity::copyright));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const VerseOfDayEntity& other) const { return record::equal(*this, other); }
};

// Equal verses must hash alike for QHash and QSet to find them.
inline size_t qHash(const VerseOfDayEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
