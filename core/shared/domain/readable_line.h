#pragma once

#include "core/shared/utils/qz_format.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace velmar::record {

// The one-line summary records print for the personal-data report: parts joined by " | ".
class ReadableLine {
public:
    ReadableLine& always(const QString& text) {
        m_parts << text;
        return *this;
    }
    // label + value, when the value is not empty.
    ReadableLine& add(const QString& label, const QString& value) {
        if (!value.isEmpty()) m_parts << label + value;
        return *this;
    }
    ReadableLine& add(const QString& label, const std::optional<QString>& value) {
        return add(label, value.value_or(QString()));
    }
    // label + the date as day/month/year (empty when unreadable), when the value is not empty.
    ReadableLine& date(const QString& label, const std::optional<QString>& value) {
        if (value && !value->isEmpty()) m_parts << label + QzFormat::convertDate(*value, QStringLiteral("dd/MM/yyyy"));
        return *this;
    }
    ReadableLine& flag(bool on, const QString& text) {
        if (on) m_parts << text;
        return *this;
    }
    QString done() const { return m_parts.join(QStringLiteral(" | ")); }

    // The first 100 characters and "..." for a longer text.
    static QString shortened(const QString& text) {
        return text.size() > 100 ? text.left(100) + QStringLiteral("...") : text;
    }

private:
    QStringList m_parts;
};

}  // namespace velmar::record
