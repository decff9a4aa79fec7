/*
 * Turns parsed JSON into typed fields and converts whole trees to and from QML values. The field
 * readers look their value up with find, give an empty result or the fallback when it returns
 * nullptr, and raise DataFormatError through throw_wrong_kind when the kind does not fit. The
 * money conversions differ in the unit they give a decimal: centsOf takes it as cents,
 * centsOfReais as reais, and centsByKind chooses between them by the number's kind. toVariant and
 * fromVariant walk nested lists and maps by recursion.
 */
#include "core/shared/utils/json_readers.h"

#include "core/shared/domain/failure.h"
#include "core/shared/utils/decimal_text.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace velmar::json {

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) { return text.toStdString(); }

const Json& requireObject(const Json& value, const char* what) {
    if (!value.is_object()) throw DataFormatError(QString::fromUtf8(what));
    return value;
}

// The error names the first key even when the bad value was found under a later one. The list must
// hold at least one key.
void throw_wrong_kind(Keys keys) { throw DataFormatError(QString::fromUtf8(*keys.begin())); }

// The object keeps its entries in a vector: compare lengths before bytes, which rules out most
// entries at once (the library's own lookup measures and compares the key at every entry).
const Json* find(const Json& map, Keys keys) {
    // A map that is not an object is an error, not a missing value, so the fallback does not hide
    // it.
    if (!map.is_object()) throw DataFormatError(QString());
    const Json::object_t& entries = map.get_ref<const Json::object_t&>();
    for (const char* key : keys) {
        const std::string_view wanted(key);
        for (const auto& [name, value] : entries) {
            if (std::string_view(name) != wanted) continue;
            // The pointer leads into the caller's map and is good only while that map lives
            // unchanged.
            if (!value.is_null()) return &value;
            // A null ends the search for this key only: with keys a and b, a null under a still
            // lets b answer.
            break;
        }
    }
    return nullptr;
}

std::optional<QString> readOptText(const Json& map, Keys keys) {
    const Json* value = find(map, keys);
    if (!value) return std::nullopt;
    // The kind is checked before get_ref, which would otherwise throw the library's own exception
    // instead of DataFormatError.
    if (!value->is_string()) throw_wrong_kind(keys);
    return toQString(value->get_ref<const std::string&>());
}

QString readText(const Json& map, Keys keys, const QString& fallback) {
    return readOptText(map, keys).value_or(fallback);
}

std::optional<bool> readOptBool(const Json& map, Keys keys) {
    const Json* value = find(map, keys);
    if (!value) return std::nullopt;
    if (!value->is_boolean()) throw_wrong_kind(keys);
    return value->get<bool>();
}

bool readBool(const Json& map, Keys keys, bool fallback) { return readOptBool(map, keys).value_or(fallback); }

std::optional<qint64> readOptInt(const Json& map, Keys keys) {
    const Json* value = find(map, keys);
    if (!value) return std::nullopt;
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        // A whole decimal counts as an integer: 5.0 gives 5, while 5.5 falls through to the throw.
        // Below 9.0e15 a double still holds every whole number exactly, and the cast cannot
        // overflow.
        if (std::isfinite(d) && d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<qint64>(d);
    }
    throw_wrong_kind(keys);
}

qint64 readInt(const Json& map, Keys keys, qint64 fallback) { return readOptInt(map, keys).value_or(fallback); }

std::optional<double> readOptDouble(const Json& map, Keys keys) {
    const Json* value = find(map, keys);
    if (!value) return std::nullopt;
    if (!value->is_number()) throw_wrong_kind(keys);
    return value->get<double>();
}

std::optional<qint64> readOptTruncatedInt(const Json& map, Keys keys) {
    const Json* value = find(map, keys);
    if (!value) return std::nullopt;
    // is_number_integer is true for unsigned values too, so the unsigned case must come first to
    // get its range check.
    if (value->is_number_unsigned()) {
        const auto u = value->get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max())) return static_cast<qint64>(u);
    } else if (value->is_number_integer()) {
        return value->get<qint64>();
    } else if (value->is_number_float()) {
        const double d = value->get<double>();
        // The fraction is dropped toward zero: 3.9 gives 3 and -3.9 gives -3.
        if (std::isfinite(d) && std::fabs(d) < 9.0e15) return static_cast<qint64>(std::trunc(d));
    }
    throw_wrong_kind(keys);
}

qint64 readTruncatedInt(const Json& map, Keys keys, qint64 fallback) {
    return readOptTruncatedInt(map, keys).value_or(fallback);
}

namespace {
constexpr double kCentsBound = 9.0e15;  // beyond any balance, well inside qint64
}  // namespace

// Takes the number as cents whatever its kind. Text, booleans, null and numbers out of bounds all
// give none, and the caller decides whether that is an error.
std::optional<qint64> centsOf(const Json& number) {
    if (number.is_number_unsigned()) {
        const auto u = number.get<std::uint64_t>();
        if (u < static_cast<std::uint64_t>(kCentsBound)) return static_cast<qint64>(u);
    } else if (number.is_number_integer()) {
        const auto i = number.get<std::int64_t>();
        // The magnitude is taken as a double because negating the smallest 64-bit integer would
        // overflow.
        if (std::fabs(static_cast<double>(i)) < kCentsBound) return i;
    } else if (number.is_number_float()) {
        const double d = number.get<double>();
        if (std::isfinite(d) && std::fabs(d) < kCentsBound) return std::llround(d);
    }
    return std::nullopt;
}

std::optional<qint64> centsOfReais(double reais) {
    // The bound is tested on the value in cents, so both the multiplication and the casts below
    // stay within qint64.
    if (!std::isfinite(reais) || std::fabs(reais) * 100 >= kCentsBound) return std::nullopt;
    if (reais == std::floor(reais)) return static_cast<qint64>(reais) * 100;
    const QString text = shortestDecimal(reais);
    // Exponent forms here are below a millionth: no cent to read.
    if (text.contains(QLatin1Char('e'))) return std::llround(reais * 100);
    const bool negative = text.startsWith(QLatin1Char('-'));
    const QString digits = negative ? text.mid(1) : text;
    const qsizetype point = digits.indexOf(QLatin1Char('.'));
    // Padding guarantees three digits to read: 3.5 has the fraction 5, which becomes 500 and gives
    // 350 cents.
    const QString fraction = (digits.mid(point + 1) + QStringLiteral("000")).left(3);
    qint64 cents = digits.left(point).toLongLong() * 100 + fraction.left(2).toLongLong();
    // The third digit alone decides the rounding: 3.675 gives 367 and then 368, while 0.12499
    // stays at 12. The sign is put back afterwards, so -3.675 gives -368.
    if (fraction.at(2) >= QLatin1Char('5')) ++cents;
    return negative ? -cents : cents;
}

std::optional<qint64> centsByKind(const Json& number) {
    // The decimal test decides the unit: 5.0 is 500 cents, but the integer 5 is 5 cents.
    if (number.is_number_float()) return centsOfReais(number.get<double>());
    return number.is_number_integer() ? centsOf(number) : std::nullopt;
}

std::optional<Json> readOptMoneyByKind(const Json& map, Keys keys) {
    const Json* value = find(map, keys);
    if (!value) return std::nullopt;
    // The conversion serves only as a check. The number is returned in its own kind, because
    // converting it here would lose the unit that the kind carries.
    if (!centsByKind(*value)) throw_wrong_kind(keys);
    return *value;
}

qint64 readCents(const Json& map, Keys keys, qint64 fallback) {
    const Json* value = find(map, keys);
    if (!value) return fallback;
    // A decimal here is a count of cents, not reais: 1050.4 gives 1050.
    if (const std::optional<qint64> cents = centsOf(*value)) return *cents;
    throw_wrong_kind(keys);
}

QDateTime readDate(const Json& map, Keys keys) {
    const std::optional<QString> text = readOptText(map, keys);
    if (!text) return {};
    QDateTime when = QDateTime::fromString(*text, Qt::ISODateWithMs);
    // The second format is tried only when the first cannot read the text. If both fail, the
    // invalid date is returned without an error, whereas a value that is not text has already
    // thrown.
    if (!when.isValid()) when = QDateTime::fromString(*text, Qt::ISODate);
    return when;
}

QStringList readTextList(const Json& map, Keys keys) {
    QStringList out;
    const Json* value = find(map, keys);
    if (!value) return out;
    if (!value->is_array()) throw_wrong_kind(keys);
    for (const Json& element : *value) {
        // One element that is not text, null included, fails the whole list.
        if (!element.is_string()) throw_wrong_kind(keys);
        out.append(toQString(element.get_ref<const std::string&>()));
    }
    return out;
}

Json write(const QStringList& list) {
    // Starting from an array makes an empty list come out as [] and not as null, which is what a
    // default Json holds.
    Json out = Json::array();
    for (const QString& s : list) out.push_back(toStd(s));
    return out;
}

QVariant toVariant(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
    case Json::value_t::discarded:
        // This is a valid QVariant holding a null pointer, so a null field keeps its key in the
        // map, and fromVariant turns it back into null through isNull.
        return QVariant::fromValue(nullptr);
    case Json::value_t::boolean:
        return value.get<bool>();
    case Json::value_t::number_integer:
        return QVariant::fromValue(value.get<qint64>());
    case Json::value_t::number_unsigned: {
        const auto u = value.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<qint64>::max()))
            return QVariant::fromValue(static_cast<qint64>(u));
        // Above the qint64 range the number goes over as a double, which may round it.
        return static_cast<double>(u);
    }
    case Json::value_t::number_float:
        return value.get<double>();
    case Json::value_t::string:
        return toQString(value.get_ref<const std::string&>());
    case Json::value_t::array: {
        QVariantList list;
        list.reserve(static_cast<qsizetype>(value.size()));
        for (const Json& element : value) list.append(toVariant(element));
        return list;
    }
    case Json::value_t::object: {
        QVariantMap map;
        // QVariantMap sorts by key, so the order the JSON object kept is lost here.
        for (auto it = value.begin(); it != value.end(); ++it) map.insert(toQString(it.key()), toVariant(it.value()));
        return map;
    }
    case Json::value_t::binary:
        break;
    }
    return QVariant::fromValue(nullptr);
}

Json fromVariant(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return nullptr;
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
    case QMetaType::Char:
    case QMetaType::SChar:
        return value.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
    case QMetaType::UChar:
        return value.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // JSON has no form for NaN or the infinities.
        if (!std::isfinite(d)) return nullptr;
        // A whole double becomes an integer, 5.0 giving 5, while 5.5 stays a decimal.
        if (d == std::floor(d) && std::fabs(d) < 9.0e15) return static_cast<qint64>(d);
        return d;
    }
    case QMetaType::QString:
        return toStd(value.toString());
    case QMetaType::QStringList:
        return write(value.toStringList());
    case QMetaType::QVariantList: {
        Json out = Json::array();
        for (const QVariant& element : value.toList()) out.push_back(fromVariant(element));
        return out;
    }
    case QMetaType::QVariantMap: {
        // An empty map must give {} and not null, so the object is made before the loop.
        Json out = Json::object();
        const QVariantMap map = value.toMap();
        for (auto it = map.begin(); it != map.end(); ++it) out[toStd(it.key())] = fromVariant(it.value());
        return out;
    }
    case QMetaType::QVariantHash: {
        Json out = Json::object();
        const QVariantHash map = value.toHash();
        // A hash has no defined order, so neither do the keys written from it.
        for (auto it = map.begin(); it != map.end(); ++it) out[toStd(it.key())] = fromVariant(it.value());
        return out;
    }
    default:
        break;
    }
    // Lists and maps of other kinds (a QML array or object handed over as such) convert like ours.
    if (value.canConvert<QVariantList>() && !value.canConvert<QString>()) return fromVariant(value.toList());
    // toMap yields a plain QVariantMap, which the switch handles on the next call, so the
    // recursion ends.
    if (value.canConvert<QVariantMap>()) return fromVariant(value.toMap());
    // Text comes last, so a type that also converts to a map keeps its fields.
    if (value.canConvert<QString>()) return toStd(value.toString());
    return nullptr;
}

}  // namespace velmar::json
