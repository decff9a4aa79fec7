#pragma once

#include <QColor>
#include <QString>

namespace velmar {

struct ColorString {
    // "#RRGGBB" in upper case; the alpha channel is dropped.
    static QString toHexString(const QColor& color);
};

}  // namespace velmar
