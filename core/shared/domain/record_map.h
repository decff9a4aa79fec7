#pragma once

#include "core/shared/utils/json_readers.h"

#include <memory>
#include <tuple>

namespace velmar::record {

// toMap from a record's field list (record_support.h): every field under its name, in the
// list's order, through json::write (none as null, nested records as their maps). For records
// whose JSON keys are exactly their fields.
template <typename R>
Json mapOf(const R& r) {
    Json out = Json::object();
    std::apply([&](const auto&... f) { ((out[f.name] = json::write(r.*(f.member))), ...); }, R::fieldList().fields);
    return out;
}

// A record nested in a record of its own kind (a transaction that refers to another one).
// Shared and immutable, compared by value.
template <typename T>
struct Boxed {
    std::shared_ptr<const T> value;

    static Boxed fromMap(const Json& map) { return Boxed{std::make_shared<const T>(T::fromMap(map))}; }
    const T& operator*() const { return *value; }
    const T* operator->() const { return value.get(); }
    Json toMap() const { return value->toMap(); }
    QString toString() const { return value->toString(); }
    bool operator==(const Boxed& other) const { return value == other.value || *value == *other.value; }
};

template <typename T>
size_t qHash(const Boxed<T>& boxed, size_t seed = 0) {
    return qHash(*boxed.value, seed);
}

}  // namespace velmar::record
