#pragma once

#include "core/shared/domain/linked_records.h"
#include "core/shared/utils/json_readers.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <memory>
#include <tuple>

namespace velmar::record {

// toMap from a record's field list (record_support.h): every field under its name, in the
// list's order, through json::write (none as null, nested records as their maps). For records
// whose JSON keys are exactly their fields.
template <typename R>
Json mapOf(const R& r) {
    Json out = Json::object();
    R::fieldList().each([&](const auto& f) { out[f.name] = json::write(r.*(f.member)); });
    return out;
}

// A record held shared and immutable, compared, hashed, printed and written by value; reads go
// through `->`. It holds a record nested in one of its own kind (a transaction that refers to
// another one) and the records that many others only refer to (the church of every account in a
// page), where a copy of the holder costs a pointer instead of the whole record.
template <typename T>
struct Boxed {
    using element_type = T;
    // Every empty holder of a kind shares the one default record.
    Boxed() : value(blank()) {}
    Boxed(T record) : value(std::make_shared<const T>(std::move(record))) {}
    explicit Boxed(std::shared_ptr<const T> shared) : value(std::move(shared)) {}

    std::shared_ptr<const T> value;

    static Boxed fromMap(const Json& map) { return Boxed(T::fromMap(map)); }
    const T& operator*() const { return *value; }
    const T* operator->() const { return value.get(); }
    Json toMap() const { return value->toMap(); }
    QString toString() const { return value->toString(); }
    bool operator==(const Boxed& other) const { return value == other.value || *value == *other.value; }

private:
    static const std::shared_ptr<const T>& blank() {
        static const std::shared_ptr<const T> record = std::make_shared<const T>();
        return record;
    }
};

template <typename T>
constexpr bool isBoxed = false;
template <typename T>
constexpr bool isBoxed<Boxed<T>> = true;

template <typename T>
size_t qHash(const Boxed<T>& boxed, size_t seed = 0) {
    return qHash(*boxed.value, seed);
}

namespace detail_shared {
// The same JSON, kind for kind: 5 and 5.0, or 0.0 and -0.0, may read into different records.
inline bool sameJson(const Json& a, const Json& b) {
    if (a.type() != b.type() || a.size() != b.size()) return false;
    if (a.is_object()) {
        for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
            if (i.key() != j.key() || !sameJson(*i, *j)) return false;
        return true;
    }
    if (a.is_array()) {
        for (size_t k = 0; k < a.size(); ++k)
            if (!sameJson(a[k], b[k])) return false;
        return true;
    }
    if (a.is_number_float()) return a == b && std::signbit(a.get<double>()) == std::signbit(b.get<double>());
    return a == b;
}

// The last few records of a kind read on this thread, each with the JSON it came from.
template <typename T>
struct RecentReads {
    struct Entry {
        Json source;
        std::shared_ptr<const T> record;
    };
    std::array<Entry, 4> entries;
    size_t next = 0;

    template <typename Read>
    Boxed<T> get(const Json& source, Read read) {
        for (const Entry& e : entries)
            if (e.record && sameJson(e.source, source)) return Boxed<T>(e.record);
        auto record = std::make_shared<const T>(read());
        entries[next] = {source, record};
        next = (next + 1) % entries.size();
        return Boxed<T>(std::move(record));
    }
};
}  // namespace detail_shared

// A linked record (readLinked: whole or by id) held shared. Records that come from the same JSON
// as one read shortly before on this thread get that same record back, so a page whose records
// all refer to one church holds it once. Records are immutable and compare by value, so the
// sharing is never seen; a read that fails keeps nothing.
template <typename T>
Boxed<T> readSharedLinked(const Json& map, const char* key) {
    thread_local detail_shared::RecentReads<T> recent;
    const Json* value = json::find(map, {key});
    if (!value) json::throw_wrong_kind({key});
    return recent.get(*value, [&] { return readLinked<T>(map, key); });
}

// The same, with absence or null giving none.
template <typename T>
std::optional<Boxed<T>> readOptSharedLinked(const Json& map, const char* key) {
    if (!json::find(map, {key})) return std::nullopt;
    return readSharedLinked<T>(map, key);
}

}  // namespace velmar::record
