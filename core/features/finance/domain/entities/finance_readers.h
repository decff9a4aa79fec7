#pragma once

#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/record_map.h"
#include "core/shared/utils/json_readers.h"

namespace velmar::finance_read {

// The ledger's numbers: any JSON number cut toward zero; absence gives 0 (or none).
inline qint64 whole(const Json& map, const char* key) { return json::readTruncatedInt(map, {key}); }
inline std::optional<qint64> optWhole(const Json& map, const char* key) { return json::readOptTruncatedInt(map, {key}); }

// A referred record given whole or by its id; an absent one is the record read from an empty
// object (its own default identifier). Asked for as record::Boxed<R>, the record is held shared
// with the equal ones read just before it.
template <typename T>
T reference(const Json& map, const char* key) {
    if (!json::find(map, {key})) {
        static const T blank = T::fromMap(Json::object());
        return blank;
    }
    if constexpr (record::isBoxed<T>) return record::readSharedLinked<typename T::element_type>(map, key);
    else return record::readLinked<T>(map, key);
}

// An element that must be an object, read as T.
template <typename T>
T objectOf(const Json& element) {
    return T::fromMap(json::requireObject(element));
}

// A list of objects that must be there: absence or null fails the read.
template <typename T>
QList<T> requiredList(const Json& map, const char* key) {
    if (!json::find(map, {key})) json::throw_wrong_kind({key});
    return json::readList<T>(map, {key}, objectOf<T>);
}

}  // namespace velmar::finance_read
