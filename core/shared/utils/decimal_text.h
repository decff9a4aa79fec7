#pragma once

#include <QString>

namespace velmar {

// The shortest decimal text that reads back as the same double, with a point and at least
// one digit after it: 5.0, 33.33333333333333, 0.1, -20.5. Magnitudes below 1e-6 or from 1e21
// up take the exponent form (1e-7, 1.5e+21). Not-a-number and infinities print as NaN,
// Infinity and -Infinity.
QString shortestDecimal(double value);

}  // namespace velmar
