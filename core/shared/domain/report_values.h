#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace velmar::record {

// The value readers of the report records the service computes.

// A JSON integer only: a number with a fraction (3.0 included) or another kind fails.
std::optional<qint64> readOptStrictInt(const Json& map, const char* key);
inline qint64 readStrictInt(const Json& map, const char* key) { return readOptStrictInt(map, key).value_or(0); }

// A value as text: a string as it is, an integer in digits, another number in its shortest
// round-trip form with at least one decimal (25 stays "25", 25.0 is "25.0"); other kinds fail.
QString numberText(const Json& value, const char* key);
std::optional<QString> readOptNumberText(const Json& map, const char* key);
inline QString readNumberText(const Json& map, const char* key) {
    return readOptNumberText(map, key).value_or(QStringLiteral("0"));
}

// A JSON object kept as key -> value pairs in the order received.
template <typename V>
struct OrderedMap {
    QList<std::pair<QString, V>> entries;

    bool operator==(const OrderedMap& other) const { return entries == other.entries; }
    bool isEmpty() const { return entries.isEmpty(); }
    Json toMap() const {
        Json out = Json::object();
        for (const auto& [key, value] : entries) out[json::toStd(key)] = json::write(value);
        return out;
    }
    QString toString() const {
        QStringList parts;
        for (const auto& [key, value] : entries) parts << key + QStringLiteral(": ") + text(value);
        return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
    }
    // The value under the key, none when it is not there.
    std::optional<V> value(const QString& key) const {
        for (const auto& [k, v] : entries)
            if (k == key) return v;
        return std::nullopt;
    }
};

template <typename V>
size_t qHash(const OrderedMap<V>& map, size_t seed = 0) {
    size_t h = seed ^ 0x6d61u;
    using ::qHash;
    for (const auto& [key, value] : map.entries) {
        h = h * 31 + qHash(key);
        if constexpr (std::is_same_v<V, qint64>) h = h * 31 + ::qHash(value);
        else h = h * 31 + qHash(value);
    }
    return h;
}

// Label -> count; each value must be a JSON integer.
using CountMap = OrderedMap<qint64>;

// An object under the key, absence or null none; another kind fails, and so does a value
// that `convert` refuses.
template <typename V, typename Convert>
std::optional<OrderedMap<V>> readOptOrderedMap(const Json& map, const char* key, Convert convert) {
    const Json* found = json::find(map, {key});
    if (!found) return std::nullopt;
    if (!found->is_object()) json::throw_wrong_kind({key});
    OrderedMap<V> out;
    for (auto it = found->begin(); it != found->end(); ++it)
        out.entries.append({json::toQString(it.key()), convert(it.value())});
    return out;
}

std::optional<CountMap> readOptCountMap(const Json& map, const char* key);
inline CountMap readCountMap(const Json& map, const char* key) { return readOptCountMap(map, key).value_or(CountMap{}); }

// Text -> record, each value read by the record's fromMap.
template <typename T>
std::optional<OrderedMap<T>> readOptRecordMap(const Json& map, const char* key) {
    return readOptOrderedMap<T>(map, key, [](const Json& v) { return T::fromMap(v); });
}

// A nested record read from an empty object when the key is absent or null.
template <typename T>
T readNestedOrEmpty(const Json& map, const char* key) {
    const Json* found = json::find(map, {key});
    return T::fromMap(found ? *found : Json::object());
}

// A list of records, empty when the key is absent or null.
template <typename T>
QList<T> readRecords(const Json& map, const char* key) {
    return json::readList<T>(map, {key});
}

// A list of records that must be there: absence or null fails the read.
template <typename T>
QList<T> readRequiredList(const Json& map, const char* key) {
    if (!json::find(map, {key})) json::throw_wrong_kind({key});
    return readRecords<T>(map, key);
}

}  // namespace velmar::record
