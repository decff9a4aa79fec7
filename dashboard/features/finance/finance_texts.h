#pragma once

#include <QString>

namespace velmar::finance {

// A count and its noun in the number it takes: "1 transação", "0 transações", "3 transações".
inline QString countText(qint64 count, const QString& one, const QString& many) {
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

}  // namespace velmar::finance
