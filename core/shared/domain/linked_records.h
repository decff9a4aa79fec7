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

}  // namespace velmar::record
