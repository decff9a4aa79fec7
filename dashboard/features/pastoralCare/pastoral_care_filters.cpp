/*
 * Converts the pastoral-care filters between the maps exchanged with the filters screen and a
 * typed value the list can compare, send and show as chips. fromResult and toScreenValues are the
 * two directions and must use the same keys. The date helpers accept a plain ISO day or a full ISO
 * date-time and reduce both to a day.
 */
#include "dashboard/features/pastoralCare/pastoral_care_filters.h"

#include <QDateTime>

namespace velmar::dashboard {

namespace {
std::optional<QString> optionalText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    return value.toString();
}

// An empty list is sent as null, so the screen sees "no filter" in one form for lists, dates and
// search.
QVariant listOrNull(const QStringList& list) { return list.isEmpty() ? QVariant() : QVariant(list); }

QString periodEnd(const std::optional<QString>& day) {
    // An open end of the period is written out, so a chip with one date still shows both sides.
    if (!day) return QStringLiteral("N/A");
    return isoToFieldText(*day);
}
}  // namespace

// The date is taken as written, without conversion to local time: "2024-05-01T23:00:00Z" gives 1
// May wherever it is read. The plain date format is tried when the first reading fails.
QDate readIsoDay(const QString& text) {
    const QDateTime at = QDateTime::fromString(text, Qt::ISODateWithMs);
    if (at.isValid()) return at.date();
    return QDate::fromString(text, Qt::ISODate);
}

QString isoToFieldText(const QString& text) {
    const QDate day = readIsoDay(text);
    return day.isValid() ? day.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

QString isoToDayText(const QString& text) {
    const QDate day = readIsoDay(text);
    return day.isValid() ? day.toString(QStringLiteral("yyyy-MM-dd")) : QString();
}

// Uses the same conditions as chips(), so the two must change together: active filters then always
// have a chip to remove them by. A search of "" does not count.
bool PastoralCareFilters::active() const {
    return startDate || endDate || (search && !search->isEmpty()) || !reason.isEmpty() || !servedBy.isEmpty() ||
           !participants.isEmpty();
}

// Keys that are absent read as invalid variants, so an empty map gives a value equal to a default
// one.
PastoralCareFilters PastoralCareFilters::fromResult(const QVariantMap& result) {
    PastoralCareFilters out;
    out.startDate = optionalText(result.value(QStringLiteral("startDate")));
    out.endDate = optionalText(result.value(QStringLiteral("endDate")));
    out.search = optionalText(result.value(QStringLiteral("search")));
    out.reason = result.value(QStringLiteral("reason")).toStringList();
    out.servedBy = result.value(QStringLiteral("servedBy")).toStringList();
    out.participants = result.value(QStringLiteral("participants")).toStringList();
    return out;
}

QVariantMap PastoralCareFilters::toScreenValues() const {
    return {{QStringLiteral("startDate"), startDate ? QVariant(*startDate) : QVariant()},
            {QStringLiteral("endDate"), endDate ? QVariant(*endDate) : QVariant()},
            {QStringLiteral("search"), search ? QVariant(*search) : QVariant()},
            {QStringLiteral("reason"), listOrNull(reason)},
            {QStringLiteral("servedBy"), listOrNull(servedBy)},
            {QStringLiteral("participants"), listOrNull(participants)}};
}

QVariantList PastoralCareFilters::chips() const {
    QVariantList out;
    const auto add = [&out](const char* key, const QString& text) {
        out.append(QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)}, {QStringLiteral("text"), text}});
    };
    // One chip covers both dates: a start of 2024-03-10 with no end reads "Período: 10/03/2024 -
    // N/A".
    if (startDate || endDate)
        add("period", QStringLiteral("Período: %1 - %2").arg(periodEnd(startDate), periodEnd(endDate)));
    if (search && !search->isEmpty()) add("search", QStringLiteral("Busca: ") + *search);
    // Lists show how many entries they hold, since people are known here only by id.
    if (!reason.isEmpty()) add("reason", QStringLiteral("Motivos: %1").arg(reason.size()));
    if (!servedBy.isEmpty()) add("servedBy", QStringLiteral("Atendentes: %1").arg(servedBy.size()));
    if (!participants.isEmpty()) add("participants", QStringLiteral("Participantes: %1").arg(participants.size()));
    return out;
}

// The keys are those given out by chips(); an unknown key changes nothing.
void PastoralCareFilters::clear(const QString& key) {
    if (key == QLatin1String("period")) {
        startDate.reset();
        endDate.reset();
    } else if (key == QLatin1String("search")) {
        search.reset();
    } else if (key == QLatin1String("reason")) {
        reason.clear();
    } else if (key == QLatin1String("servedBy")) {
        servedBy.clear();
    } else if (key == QLatin1String("participants")) {
        participants.clear();
    }
}

}  // namespace velmar::dashboard
