#pragma once

#include "core/shared/utils/json_readers.h"

#include <optional>

namespace velmar::record {

// A linked record given whole (an object) or by its id (a text, read as {"id": text});
// absence, null or any other kind fails the read.
template <typename T>
T readLinked(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (value && value->is_object()) return T::fromMap(*value);
    if (value && value->is_string()) return T::fromMap(Json{{"id", *value}});
    json::throw_wrong_kind({key});
}

// The same, with absence or null giving none.
template <typename T>
std::optional<T> readOptLinked(const Json& map, const char* key) {
    if (!json::find(map, {key})) return std::nullopt;
    return readLinked<T>(map, key);
}

// A linked record that is always there: absence or null reads the empty map (every field at
// its default), a text is the id alone, an object the whole record; any other kind fails.
template <typename T>
T readLinkedOrEmpty(const Json& map, const char* key) {
    if (!json::find(map, {key})) return T::fromMap(Json::object());
    return readLinked<T>(map, key);
}

// A record nested under the key: read only when the key holds a value; absence or null gives
// none, and anything but an object fails in the record's own reader.
template <typename T>
std::optional<T> readOptNested(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (!value) return std::nullopt;
    return T::fromMap(*value);
}

// A nested record that must be there: absence or null fails the read.
template <typename T>
T readNested(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (!value) json::throw_wrong_kind({key});
    return T::fromMap(*value);
}

// A list that stays absent when the key is absent or null; each element through `convert`.
template <typename T, typename Convert>
std::optional<QList<T>> readOptList(const Json& map, const char* key, Convert convert) {
    if (!json::find(map, {key})) return std::nullopt;
    return json::readList<T>(map, {key}, convert);
}

}  // namespace velmar::record
