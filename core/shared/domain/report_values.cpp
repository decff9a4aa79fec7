/*
 * Reads JSON numbers as strict 64-bit integers, or as text that keeps 25 and 25.0 apart. The
 * optional readers look the key up first and give none when nothing is found, while an unsuitable
 * value throws with the key. Count maps send each entry through the strict integer reader.
 */
#include "core/shared/domain/report_values.h"

#include <charconv>
#include <cmath>

namespace velmar::record {

std::optional<qint64> readOptStrictInt(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (!value) return std::nullopt;
    if (value->is_number_integer()) {
        // An unsigned value above 9223372036854775807 would not fit qint64, so it fails here
        // instead of turning negative.
        if (value->is_number_unsigned() && value->get<std::uint64_t>() > std::uint64_t(std::numeric_limits<qint64>::max()))
            json::throw_wrong_kind({key});
        return value->get<qint64>();
    }
    json::throw_wrong_kind({key});
}

QString numberText(const Json& value, const char* key) {
    if (value.is_string()) return json::toQString(value.get_ref<const std::string&>());
    if (value.is_number_integer()) return json::toQString(value.dump());
    if (!value.is_number_float()) json::throw_wrong_kind({key});
    const double d = value.get<double>();
    if (!std::isfinite(d)) json::throw_wrong_kind({key});
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, d);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // to_chars writes 25.0 as "25", so ".0" is put back; "1e+30" stays as it is.
    if (!text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e'))) text += QStringLiteral(".0");
    return text;
}

std::optional<QString> readOptNumberText(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (!value) return std::nullopt;
    return numberText(*value, key);
}

std::optional<CountMap> readOptCountMap(const Json& map, const char* key) {
    return readOptOrderedMap<qint64>(map, key, [key](const Json& v) {
        if (!v.is_number_integer()) json::throw_wrong_kind({key});
        // The one-key object reuses the range check; null was refused above, so the result holds a
        // value.
        return *readOptStrictInt(Json{{key, v}}, key);
    });
}

}  // namespace velmar::record
