#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>

#include <initializer_list>
#include <optional>

namespace velmar {

// The core's JSON value: keeps key order, tells integers from decimals.
using Json = nlohmann::ordered_json;

// Tolerant readers shared by every record's fromMap. Each takes the keys to try in order
// (the first present, non-null one wins). A missing or null value gives the fallback (or
// none); a value of the wrong JSON kind throws DataFormatError naming the key.
namespace json {

using Keys = std::initializer_list<const char*>;

[[noreturn]] void throw_wrong_kind(Keys keys);

QString toQString(const std::string& text);
std::string toStd(const QString& text);

// Throws DataFormatError unless `value` is a JSON object.
const Json& requireObject(const Json& value, const char* what = "");

// The first present, non-null value under one of the keys, or nullptr.
const Json* find(const Json& map, Keys keys);

std::optional<QString> readOptText(const Json& map, Keys keys);
QString readText(const Json& map, Keys keys, const QString& fallback = {});
std::optional<bool> readOptBool(const Json& map, Keys keys);
bool readBool(const Json& map, Keys keys, bool fallback = false);
std::optional<qint64> readOptInt(const Json& map, Keys keys);
qint64 readInt(const Json& map, Keys keys, qint64 fallback = 0);
std::optional<double> readOptDouble(const Json& map, Keys keys);
// Money in whole cents: an integer, or a decimal rounded to the nearest cent.
qint64 readCents(const Json& map, Keys keys, qint64 fallback = 0);
// An ISO-8601 date or date-time text; an invalid QDateTime when absent or unreadable.
QDateTime readDate(const Json& map, Keys keys);
QStringList readTextList(const Json& map, Keys keys);

// A list of records; absent or null gives an empty list.
template <typename T, typename Convert>
QList<T> readList(const Json& map, Keys keys, Convert convert) {
    QList<T> out;
    const Json* value = find(map, keys);
    if (!value) return out;
    if (!value->is_array()) throw_wrong_kind(keys);
    out.reserve(static_cast<qsizetype>(value->size()));
    for (const Json& element : *value) out.append(convert(element));
    return out;
}
template <typename T>
QList<T> readList(const Json& map, Keys keys) {
    return readList<T>(map, keys, [](const Json& e) { return T::fromMap(e); });
}


// Writers for toMap: none becomes JSON null.
Json write(const std::optional<QString>& value);
Json write(const QString& value);
Json write(const std::optional<bool>& value);

}  // namespace json
}  // namespace velmar
