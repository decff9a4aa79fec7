#pragma once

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
    QString toString() const;
    bool operator==(const VerseOfDayEntity&) const = default;
};

size_t qHash(const VerseOfDayEntity& verse, size_t seed = 0);

}  // namespace velmar
