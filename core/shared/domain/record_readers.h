#pragma once

#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmar::record {

// Readers beside the tolerant json readers for values a record keeps absent or as text.

// A scalar of any kind as its text form (the number 50 becomes "50"); none when absent or null;
// an object or a list fails the read.
inline std::optional<QString> readAnyAsText(const Json& map, json::Keys keys) {
    const Json* value = json::find(map, keys);
    if (!value) return std::nullopt;
    if (value->is_string()) return json::toQString(value->get<std::string>());
    if (value->is_number_integer()) return QString::number(value->get<qint64>());
    if (value->is_number_float()) return QString::number(value->get<double>());
    if (value->is_boolean()) return value->get<bool>() ? QStringLiteral("true") : QStringLiteral("false");
    json::throw_wrong_kind(keys);
}

// A list of records that stays absent (not empty) when its key is absent or null.
template <typename T>
std::optional<QList<T>> readOptList(const Json& map, json::Keys keys) {
    if (!json::find(map, keys)) return std::nullopt;
    return json::readList<T>(map, keys);
}

// A text that must be there: absence, null or another kind fails the read.
inline QString readRequiredText(const Json& map, const char* key) {
    const std::optional<QString> value = json::readOptText(map, {key});
    if (!value) json::throw_wrong_kind({key});
    return *value;
}

}  // namespace velmar::record
