#pragma once

#include <nlohmann/json.hpp>

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>
#include <vector>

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
// Any JSON number cut toward zero (counts and statistics that the service sends as decimals);
// a number no qint64 holds fails like a wrong kind.
std::optional<qint64> readOptTruncatedInt(const Json& map, Keys keys);
qint64 readTruncatedInt(const Json& map, Keys keys, qint64 fallback = 0);
// Money in whole cents: an integer, or a decimal rounded to the nearest cent.
qint64 readCents(const Json& map, Keys keys, qint64 fallback = 0);
// Every conversion of a service number to cents goes through these: none when the number is
// not finite or lies beyond any amount (|cents| >= 9e15), so no conversion to qint64 overflows.
// centsOf: cents as they are, a decimal rounded to the nearest cent.
std::optional<qint64> centsOf(const Json& number);
// centsOfReais: reais, read from the number's shortest decimal text, times 100 in decimal,
// rounded half away from zero beyond the cent (3.675 is 368).
std::optional<qint64> centsOfReais(double reais);
// centsByKind: the number's kind gives its unit: an integer is cents, a decimal (5.0 too) reais.
std::optional<qint64> centsByKind(const Json& number);
// A money number kept as the service sent it (its kind gives its unit, see centsByKind); a
// value that is no number or no amount fails like a wrong kind.
std::optional<Json> readOptMoneyByKind(const Json& map, Keys keys);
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


// Records cross to QML as maps and lists: objects become QVariantMap, arrays QVariantList,
// integers qint64, null a null QVariant. No text round trip.
QVariant toVariant(const Json& value);
// Back from QML or a store. QML numbers are doubles, so a whole one comes back as an integer,
// as the service sent it; a value with no JSON form becomes null.
Json fromVariant(const QVariant& value);
// Records as QML reads them, one map each, in order.
template <typename T>
QVariantList toVariantList(const QList<T>& records) {
    QVariantList out;
    out.reserve(records.size());
    for (const T& r : records) out.append(toVariant(r.toMap()));
    return out;
}

// The one writer for toMap and request bodies: none becomes JSON null.
inline Json write(const QString& value) { return toStd(value); }
inline Json write(bool value) { return value; }
inline Json write(qint64 value) { return value; }
inline Json write(double value) { return value; }
Json write(const QStringList& list);
inline Json write(const Json& value) { return value; }
// A nested record writes its own map; a list of records, one map each.
template <typename T>
    requires requires(const T& r) { r.toMap(); }
Json write(const T& record) {
    return record.toMap();
}
template <typename T>
Json write(const QList<T>& list) {
    Json out = Json::array();
    for (const T& element : list) out.push_back(write(element));
    return out;
}
template <typename T>
Json write(const std::vector<T>& list) {
    Json out = Json::array();
    for (const T& element : list) out.push_back(write(element));
    return out;
}
template <typename T>
Json write(const std::optional<T>& value) {
    return value ? write(*value) : Json(nullptr);
}

}  // namespace json
}  // namespace velmar
