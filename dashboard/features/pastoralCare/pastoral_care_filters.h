#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace velmar::dashboard {

// The filters of the pastoral-care list, as the filters screen hands them back and the list
// sends them: the period as "yyyy-MM-dd", the search as typed, reason names and user ids.
struct PastoralCareFilters {
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    std::optional<QString> search;
    QStringList reason;
    QStringList servedBy;
    QStringList participants;

    // A date of the period, a non-empty search or a non-empty list.
    bool active() const;
    // The screen's result map ("startDate", ..., "participants"); a missing or null value is none
    // or an empty list.
    static PastoralCareFilters fromResult(const QVariantMap& result);
    // The values the filters screen opens with: every empty list as null.
    QVariantMap toScreenValues() const;
    // [{key, text}] of the active-filter chips, in screen order: "period", "search", "reason",
    // "servedBy", "participants".
    QVariantList chips() const;
    // Clears the filter of a chip (the period chip clears both dates).
    void clear(const QString& key);
    bool operator==(const PastoralCareFilters&) const = default;
};

// The platform's ISO reading of a stored date ("2024-03-10", "2024-05-01T00:00:00.000"); an
// invalid date when it is neither.
QDate readIsoDay(const QString& text);
// "dd/MM/yyyy" and "yyyy-MM-dd" of a stored date; "" when it cannot be read.
QString isoToFieldText(const QString& text);
QString isoToDayText(const QString& text);

}  // namespace velmar::dashboard
