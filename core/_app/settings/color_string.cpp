/*
 * Formats a colour's RGB as zero-padded hex, so pure blue gives "#0000FF".
 */
#include "core/_app/settings/color_string.h"

namespace velmar {

QString ColorString::toHexString(const QColor& color) {
    return QStringLiteral("#%1").arg(color.rgb() & 0xFFFFFF, 6, 16, QLatin1Char('0')).toUpper();
}

}  // namespace velmar
