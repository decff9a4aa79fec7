#pragma once

#include <QString>

namespace velmar::masks {

inline constexpr QStringView kCpf = u"000.000.000-00";
inline constexpr QStringView kCnpj = u"00.000.000/0000-00";
inline constexpr QStringView kCep = u"00.000-000";

// Every 0-9 character of the text, in order.
QString digitsOf(QStringView text);

// Number of "0" places of a mask.
int digitPlaces(QStringView mask);

// The mask with its "0" places filled from the digits, left to right; an empty text when
// the digit count differs from the mask's places (a mask is never applied partially).
QString apply(QStringView mask, QStringView digits);

}  // namespace velmar::masks
