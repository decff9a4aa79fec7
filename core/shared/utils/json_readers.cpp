#include "core/shared/utils/json_readers.h"

#include "core/shared/domain/failure.h"

#include <cmath>

namespace velmar::json {

QString toQString(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string toStd(const QString& text) { return text.toStdString(); }

const Json& requireObject(const Json& value, const char* what) {
    if (!value.is_object()) throw DataFormatError(QString::fromUtf8(what));
    return value;
}

void throw_wrong_kind(Keys keys) { throw DataFormatError(QString::fromUtf8(*keys.begin())); }

const Json* find(const Json& map, Keys keys) {
    if (!map.is_object()) throw DataFormatError(QString());
    for (const char* key : keys) {
        const auto it = map.find(key);
        if (it != map.end() && !it->is_null()) return &*it;
    }
    return nullptr;
}

std::optional<QString> readOptText(const Json& map, Keys keys) {
    const Json* value = find(map, keys);
    if (!value) return std::nullopt;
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

qint64 readCents(const Json& map, Keys keys, qint64 fallback) {
    const Json* value = find(map, keys);
    if (!value) return fallback;
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (std::isfinite(d) && std::fabs(d) < 9.0e15) return std::llround(d);
    }
    throw_wrong_kind(keys);
}

QDateTime readDate(const Json& map, Keys keys) {
    const std::optional<QString> text = readOptText(map, keys);
    if (!text) return {};
    QDateTime when = QDateTime::fromString(*text, Qt::ISODateWithMs);
    if (!when.isValid()) when = QDateTime::fromString(*text, Qt::ISODate);
    return when;
}

QStringList readTextList(const Json& map, Keys keys) {
    QStringList out;
    const Json* value = find(map, keys);
    if (!value) return out;
    if (!value->is_array()) throw_wrong_kind(keys);
    for (const Json& element : *value) {
        if (!element.is_string()) throw_wrong_kind(keys);
        out.append(toQString(element.get_ref<const std::string&>()));
    }
    return out;
}

Json write(const std::optional<QString>& value) { return value ? Json(value->toStdString()) : Json(nullptr); }
Json write(const QString& value) { return Json(value.toStdString()); }
Json write(const std::optional<bool>& value) { return value ? Json(*value) : Json(nullptr); }

}  // namespace velmar::json
