/*
 * Reformats digit fields after each edit. The digits are pulled out of the typed text, a Layout
 * lays them out again or refuses them, and the caret is put back by counting digits rather than
 * characters, since literals come and go. The pattern overload of edit() builds its Layout from
 * fitted() and apply(), then runs the general one.
 */
#include "core/shared/presenter/input_mask.h"

#include <algorithm>

namespace velmar::presenter::mask {

namespace {
// Plain ASCII digits only; QChar::isDigit() would also accept those of other scripts.
bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The text position right after the n-th digit (n >= 1); 0 for n == 0.
int afterDigit(const QString& text, int n) {
    if (n <= 0) return 0;
    int seen = 0;
    for (int i = 0; i < text.size(); ++i)
        if (isDigit(text.at(i)) && ++seen == n) return i + 1;
    return int(text.size());
}

// The text position right before the n-th digit counted from the right; the end for n == 0.
int beforeDigitFromRight(const QString& text, int n) {
    if (n <= 0) return int(text.size());
    int seen = 0;
    for (int i = int(text.size()) - 1; i >= 0; --i)
        if (isDigit(text.at(i)) && ++seen == n) return i;
    return 0;
}
}  // namespace

QString digitsOf(QStringView text) {
    QString out;
    for (QChar c : text)
        if (isDigit(c)) out += c;
    return out;
}

int places(const QString& pattern) { return int(pattern.count(QLatin1Char('#'))); }

QString apply(const QString& pattern, const QString& text) {
    if (pattern.isEmpty()) return text;
    const QString digits = digitsOf(text);
    QString out;
    qsizetype next = 0;
    for (QChar p : pattern) {
        // Stopping before the next literal avoids a trailing one: with "##.###-###", "12" stays
        // "12" and "123" becomes "12.3".
        if (next >= digits.size()) break;
        if (p == QLatin1Char('#')) out += digits.at(next++);
        else out += p;
    }
    return out;
}

Edit edit(const QString& previous, const QString& typed, int cursor, const Layout& layout, Anchor anchor) {
    cursor = std::clamp(cursor, 0, int(typed.size()));
    QString digits = digitsOf(typed);
    int before = int(digitsOf(QStringView(typed).left(cursor)).size());

    // One literal deleted (backspace or delete on it): the digit before it goes instead.
    const bool oneCharGone = typed.size() + 1 == previous.size() &&
                             QStringView(previous).left(cursor) == QStringView(typed).left(cursor) &&
                             QStringView(previous).mid(cursor + 1) == QStringView(typed).mid(cursor);
    // Backspace on the dot of "12.345" gives "12345" with the caret at 2. The 2 is removed as
    // well, and the caret ends up after the 1. Without this the layout would put the dot straight
    // back.
    if (oneCharGone && !isDigit(previous.at(cursor)) && before > 0) {
        digits.remove(before - 1, 1);
        --before;
    }

    const std::optional<QString> laid = layout(digits);
    if (!laid) {
        // Takes back the caret movement of the refused edit: one character too many typed at the
        // end of a text of 10 gives 11 - 1 = 10.
        const int back = cursor - int(typed.size() - previous.size());
        return {previous, std::clamp(back, 0, int(previous.size())), true};
    }
    // The layout may change the number of digits. With the right anchor, "0012" laid out as "0,12"
    // with the caret at the end keeps 3 - 0 = 3 digits before it.
    const int shown = int(digitsOf(*laid).size());
    // Right anchor: as many digits after the caret as before the edit's layout (leading
    // zeros come and go at the left).
    const int keep = anchor == Anchor::Left ? std::min(before, shown)
                                            : shown - std::min(int(digits.size()) - before, shown);
    // With the right anchor and no digits before the caret, it goes just before the first digit,
    // behind any prefix the layout writes. With no digits shown it goes to the end.
    const int caret = keep > 0 || anchor == Anchor::Left ? afterDigit(*laid, keep) : beforeDigitFromRight(*laid, shown);
    return {*laid, caret, false};
}

Edit edit(const QString& pattern, const QString& previous, const QString& typed, int cursor) {
    // An empty pattern means no mask, so the typed text passes unchanged.
    if (pattern.isEmpty()) return {typed, std::clamp(cursor, 0, int(typed.size())), false};
    return edit(previous, typed, cursor,
                fitted(previous, places(pattern), [&pattern](const QString& d) { return apply(pattern, d); }));
}

Layout fitted(const QString& previous, int room, std::function<QString(const QString& digits)> lay) {
    // Decided from the previous text when the layout is built, so a new layout is needed for each
    // edit. With room for 8, a ninth digit is refused once 8 are there, while 12 digits pasted
    // over a text of 3 are cut to 8.
    const bool full = digitsOf(previous).size() >= room;
    return [=](const QString& digits) -> std::optional<QString> {
        if (digits.size() > room && full) return std::nullopt;
        return lay(digits.left(room));
    };
}

QVariantMap toMap(const Edit& e) {
    return {{QStringLiteral("text"), e.text}, {QStringLiteral("cursor"), e.cursor}, {QStringLiteral("refused"), e.refused}};
}

}  // namespace velmar::presenter::mask

#include "moc_input_mask.cpp"
