#pragma once

#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QStringList>

namespace velmar::record {

// A free-form JSON object a record carries as it came: equal to another with the same entries,
// whatever their order.
struct FreeMap {
    Json value = Json::object();

    // An object under the key, absence or null none; another kind fails the read.
    static std::optional<FreeMap> read(const Json& map, const char* key) {
        const Json* found = json::find(map, {key});
        if (!found) return std::nullopt;
        if (!found->is_object()) json::throw_wrong_kind({key});
        return FreeMap{*found};
    }
    // The entries in key order, which equality and hash agree on.
    std::string canonical() const { return nlohmann::json::parse(value.dump()).dump(); }
    bool operator==(const FreeMap& other) const { return canonical() == other.canonical(); }
    // So a list of free maps writes and prints like a list of records.
    Json toMap() const { return value; }
    QString toString() const { return valueText(value); }
    // A JSON value in the records' text form: texts unquoted, maps "{key: value}", lists "[a, b]".
    static QString valueText(const Json& v) {
        switch (v.type()) {
        case Json::value_t::null: return QStringLiteral("null");
        case Json::value_t::string: return json::toQString(v.get_ref<const std::string&>());
        case Json::value_t::array: {
            QStringList parts;
            for (const Json& e : v) parts << valueText(e);
            return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
        }
        case Json::value_t::object: {
            QStringList parts;
            for (auto it = v.begin(); it != v.end(); ++it)
                parts << json::toQString(it.key()) + QStringLiteral(": ") + valueText(it.value());
            return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
        }
        default: return json::toQString(v.dump());
        }
    }
    // An object, else the read fails (an element of a list of objects).
    static FreeMap fromMap(const Json& map) { return FreeMap{json::requireObject(map)}; }
};

inline size_t qHash(const FreeMap& map, size_t seed = 0) { return ::qHash(QByteArray::fromStdString(map.canonical()), seed); }
inline Json write(const std::optional<FreeMap>& map) { return map ? map->value : Json(nullptr); }
inline QString text(const FreeMap& map) { return map.toString(); }
inline QString text(const std::optional<FreeMap>& map) { return map ? text(*map) : QStringLiteral("null"); }

}  // namespace velmar::record
