/*
 * Pulls the digits out of a text and lays digits into a mask whose '0' characters are the places
 * to fill.
 */
#include "core/shared/utils/masks.h"

namespace velmar::masks {

QString digitsOf(QStringView text) {
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (c >= u'0' && c <= u'9') out.append(c);
    return out;
}

int digitPlaces(QStringView mask) { return int(mask.count(u'0')); }

QString apply(QStringView mask, QStringView digits) {
    // Equal counts also keep next inside digits, as each '0' consumes one.
    if (digits.size() != digitPlaces(mask)) return {};
    QString out;
    out.reserve(mask.size());
    qsizetype next = 0;
    for (QChar c : mask) out.append(c == u'0' ? digits[next++] : c);
    return out;
}

}  // namespace velmar::masks
