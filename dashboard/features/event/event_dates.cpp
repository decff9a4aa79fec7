/*
 * Converts between what the pickers give, the local text on screen and the UTC texts of the
 * service; an invalid instant formats as an empty string.
 */
#include "dashboard/features/event/event_dates.h"

#include "core/shared/utils/qz_format.h"

#include <QTimeZone>

namespace velmar::event {

QDateTime pickedDateTime(const QDate& day, int hour, int minute) {
    if (!day.isValid() || hour < 0 || hour > 23 || minute < 0 || minute > 59) return {};
    return QDateTime(day, QTime(hour, minute), QTimeZone::systemTimeZone());
}

QString pickedText(const QDateTime& at) {
    return at.isValid() ? at.toLocalTime().toString(QLatin1String(kPickedPattern)) : QString();
}

QString serviceDateTime(const QDateTime& at) {
    if (!at.isValid()) return {};
    // The pattern holds no zone, so the "Z" is true only after toUTC(): 21:00 at UTC-3 is written
    // as 00:00 of the next day.
    return at.toUTC().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char('Z');
}

QString isoDateTime(const QDateTime& at) {
    if (!at.isValid()) return {};
    return at.toUTC().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QLatin1Char('Z');
}

QDateTime readServiceDateTime(const QString& text) {
    if (text.trimmed().isEmpty()) return {};
    return QzFormat::parseDate(text);
}

}  // namespace velmar::event
