/*
 * Writes a double as decimal text by taking the shortest round-trip digits from std::to_chars and
 * placing the point itself.
 */
#include "core/shared/utils/decimal_text.h"

#include <charconv>
#include <cmath>
#include <string>

namespace velmar {

QString shortestDecimal(double value) {
    if (std::isnan(value)) return QStringLiteral("NaN");
    if (std::isinf(value)) return value > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    // Zero leaves early; only signbit tells -0.0 from 0.0, since the two compare equal.
    if (value == 0) return std::signbit(value) ? QStringLiteral("-0.0") : QStringLiteral("0.0");

    // The shortest round-trip digits and their exponent, from the scientific form "d.ddde±x".
    char buffer[64];
    const auto done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string sci(buffer, done.ptr);
    const size_t e = sci.find('e');
    const bool negative = sci[0] == '-';
    std::string digits;
    for (size_t i = negative ? 1 : 0; i < e; ++i)
        if (sci[i] != '.') digits += sci[i];
    const int exponent = std::stoi(sci.substr(e + 1));

    const double magnitude = std::fabs(value);
    std::string out = negative ? "-" : "";
    if (magnitude < 1e-6 || magnitude >= 1e21) {
        out += digits.substr(0, 1);
        if (digits.size() > 1) out += "." + digits.substr(1);
        out += exponent < 0 ? "e-" : "e+";
        out += std::to_string(std::abs(exponent));
        return QString::fromStdString(out);
    }
    // Digits 5 with exponent -2 need one zero after the point, giving 0.05.
    if (exponent < 0) {
        out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    } else if (size_t(exponent) + 1 >= digits.size()) {
        // The digits end at or before the point: 500 has digits 5 and exponent 2, so two zeros and
        // .0 follow.
        out += digits + std::string(size_t(exponent) + 1 - digits.size(), '0') + ".0";
    } else {
        // Digits 12345 with exponent 3 split after four, giving 1234.5.
        out += digits.substr(0, size_t(exponent) + 1) + "." + digits.substr(size_t(exponent) + 1);
    }
    return QString::fromStdString(out);
}

}  // namespace velmar
