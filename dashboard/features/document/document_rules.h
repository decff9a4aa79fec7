#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace velmar::document {

// The kind label of a MIME type ("PDF", "Imagem", ...); "Outros" for one the table lacks.
QString kindOf(const QString& mimeType);
// Every MIME type of a kind label, in table order; none for "Outros" and unknown labels.
QStringList mimeTypesOf(const QString& kind);
// "Todos" and the distinct kinds of the given MIME types (empty ones skipped), in code-unit order.
QStringList kindsOffered(const QStringList& mimeTypes);

// The period filter: keys and labels in order ("today" "Hoje", ..., "custom" "Personalizado").
QStringList periodKeys();
QString periodLabel(const QString& key);

// The start and end dates a period asks for (YYYY-MM-DD), none where it has none. Months and
// years roll over as the calendar does: 31 August less six months is 3 March (2 in leap years).
struct DateRange {
    std::optional<QString> start, end;
};
DateRange getDateRange(const QString& period, QDate today, std::optional<QDate> customStart,
                       std::optional<QDate> customEnd);
// The same date `months` earlier with the day carried over into the next month when it is past
// the month's end.
QDate monthsBefore(QDate date, int months);

// The tag checks of the details page: the message of the first that fails, "" when it passes.
QString tagProblem(const QString& candidate, const QStringList& tags);

}  // namespace velmar::document
