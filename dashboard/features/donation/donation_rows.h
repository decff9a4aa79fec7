#pragma once

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace velmar::dashboard::donation_rows {

// A label row of the donation sheets; extra keys (glyph, thumbnail) go in `more`.
inline QVariantMap row(const QString& label, const QString& value, QVariantMap more = {}) {
    more.insert(QStringLiteral("label"), label);
    more.insert(QStringLiteral("value"), value);
    return more;
}
// Appends the row only when the value is there (absent, blank and "null" leave it out).
void addPresent(QVariantList& rows, const QString& label, const std::optional<QString>& value);

}  // namespace velmar::dashboard::donation_rows
