#include "input_mask.h"

namespace velmar::presenter::mask {

QString digitsOf(const QString& text) {
    QString out;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) out += c;
    return out;
}

QString apply(const QString& pattern, const QString& text) {
    if (pattern.isEmpty()) return text;
    const QString digits = digitsOf(text);
    QString out;
    qsizetype next = 0;
    for (QChar p : pattern) {
        if (next >= digits.size()) break;
        if (p == QLatin1Char('#')) out += digits.at(next++);
        else out += p;
    }
    return out;
}

}  // namespace velmar::presenter::mask
