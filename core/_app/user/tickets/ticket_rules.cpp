/*
 * Computes what an order's event allows or shows at a given moment: the timing badge, the refund
 * policy, the map link and the calendar entry. The functions keep no state, and the time-based
 * rules take now as an argument, so the same input gives the same answer; only the calendar entry
 * reads the clock, for its stamp. Dates arrive as text and go through QzFormat::parseDate, and
 * each function decides for itself what an unreadable date means.
 */
#include "core/_app/user/tickets/ticket_rules.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"

#include <QUrl>

#include <libical/ical.h>

#include <memory>

namespace velmar::member {

namespace detail_ticket_rules {
// Only appends "s", so the word must have a regular plural: 1 gives "1 dia", 2 gives "2 dias".
QString plural(qint64 n, const QString& word) { return QString::number(n) + u' ' + word + (n >= 2 ? QStringLiteral("s") : QString()); }

// Accepts a trimmed decimal within -limit..limit, both ends included; unset, non-numeric or
// out-of-range text gives nullopt.
std::optional<double> coordinate(const std::optional<QString>& text, double limit) {
    if (!text) return std::nullopt;
    bool ok = false;
    const double v = text->trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v) || v < -limit || v > limit) return std::nullopt;
    return v;
}

// Converts to UTC before splitting into fields, because libical stores the parts as given and the
// zone set below only labels them.
icaltimetype utcTime(const QDateTime& when) {
    const QDateTime utc = when.toUTC();
    icaltimetype t = icaltime_null_time();
    t.year = utc.date().year();
    t.month = utc.date().month();
    t.day = utc.date().day();
    t.hour = utc.time().hour();
    t.minute = utc.time().minute();
    t.second = utc.time().second();
    // Marks a date with a time of day; as a plain date the hours would be dropped from the entry.
    t.is_date = 0;
    t.zone = icaltimezone_get_utc_timezone();
    return t;
}

// Lets unique_ptr release a component, and with it the properties and subcomponents attached to
// it.
struct ComponentFree {
    void operator()(icalcomponent* c) const { icalcomponent_free(c); }
};
}  // namespace detail_ticket_rules

TimingBadge timingBadge(const QString& startDate, const QString& endDate, const QDateTime& now) {
    using detail_ticket_rules::plural;
    const QDateTime start = QzFormat::parseDate(startDate);
    const QDateTime end = QzFormat::parseDate(endDate);
    if (!start.isValid() || !end.isValid()) return {QString(), QStringLiteral("primary")};
    if (now < start) {
        const qint64 secs = now.secsTo(start);
        // Takes the largest unit that fits at least once and drops the rest: 90000 seconds (25
        // hours) reads "1 dia", 7200 reads "2 horas", and under 60 falls through to "começando
        // agora".
        if (const qint64 d = secs / 86400; d >= 1) return {QStringLiteral("Evento em ") + plural(d, QStringLiteral("dia")), QStringLiteral("amber")};
        if (const qint64 h = secs / 3600; h >= 1) return {QStringLiteral("Evento em ") + plural(h, QStringLiteral("hora")), QStringLiteral("amber")};
        if (const qint64 m = secs / 60; m >= 1) return {QStringLiteral("Evento em ") + plural(m, QStringLiteral("minuto")), QStringLiteral("amber")};
        return {QStringLiteral("Evento começando agora"), QStringLiteral("amber")};
    }
    // The exact start and end instants both count as running, since the two comparisons are
    // strict.
    if (now > end) return {QStringLiteral("Evento finalizado"), QStringLiteral("error")};
    return {QStringLiteral("Evento acontecendo agora"), QStringLiteral("green")};
}

// Checks run in order of precedence, and the first that applies decides the message. Without a
// readable purchase time the result is the default: no message, not eligible.
RefundPolicy refundPolicy(const std::optional<QString>& createdAt, const QString& startDate, const QDateTime& now) {
    if (!createdAt) return {};
    const QDateTime bought = QzFormat::parseDate(*createdAt);
    // A purchase time that does not read cannot open the 7-day window.
    if (!bought.isValid()) return {};
    // Whole days only: 2 days and 23 hours after the purchase count as 2.
    const qint64 elapsed = bought.secsTo(now) / 86400;
    const QDateTime start = QzFormat::parseDate(startDate);
    // Whole hours again: 176340 seconds (48 h 59 min) divide to 48 and are refused, 176400 give 49
    // and pass. An event already begun gives a zero or negative number and is refused here too. An
    // unreadable start skips this rule.
    if (start.isValid() && now.secsTo(start) / 3600 <= 48)
        return {QStringLiteral("Não é possível solicitar reembolso a menos de 48 horas do início do evento."), false};
    if (elapsed > 7) return {QStringLiteral("O período para solicitar reembolso expirou (7 dias após a compra)."), false};
    const qint64 remaining = 7 - elapsed;
    return {QStringLiteral("Você pode solicitar reembolso até %1 dia%2 após a compra.")
                .arg(remaining)
                .arg(remaining > 1 ? QStringLiteral("s") : QString()),
            true};
}

// Does not look at the purchase date, so the card stays up after the refund window closes and can
// show why.
bool showsRefundCard(const QString& startDate, const QDateTime& now) {
    const QDateTime start = QzFormat::parseDate(startDate);
    return !start.isValid() || now < start;
}

QString ticketCountText(qint64 n) {
    return QString::number(n) + QStringLiteral(" ingresso") + (n >= 2 ? QStringLiteral("s") : QString());
}

QString ticketMapLink(const std::optional<Address>& address) {
    if (!address) return {};
    // The limits are the degree ranges of latitude and longitude; both must read, or there is no
    // link.
    const auto lat = detail_ticket_rules::coordinate(address->latitude, 90);
    const auto lng = detail_ticket_rules::coordinate(address->longitude, 180);
    if (!lat || !lng) return {};
    // Trailing slashes go so that the path appended below starts with exactly one.
    QString base = DeploymentSettings::mapsUrl().trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    if (!Valid::isValidUrl(base)) return {};
    return base + QStringLiteral("/maps/@") + QString::number(*lat, 'g', 12) + u',' + QString::number(*lng, 'g', 12) +
           QStringLiteral(",337m,56.2y,64.14h,85.65t/data=");
}

// Builds the component tree with libical, then returns its text as an independent copy.
QByteArray eventCalendarEntry(const Event& event) {
    using namespace detail_ticket_rules;
    const QDateTime start = QzFormat::parseDate(event.startDate);
    const QDateTime end = QzFormat::parseDate(event.endDate);
    if (!start.isValid() || !end.isValid()) return {};
    std::unique_ptr<icalcomponent, ComponentFree> calendar(icalcomponent_new(ICAL_VCALENDAR_COMPONENT));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_prodid("-//Velmar//Ingressos//PT-BR"));
    // Not owned by the smart pointer until it is added to the calendar below, which then frees it;
    // an early return in between would leak it.
    icalcomponent* entry = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    // The uid identifies the event to calendar applications, so it is derived from the event's id
    // and stays the same on each export: id "42" gives "42@velmar".
    const QByteArray uid = (event.id.value_or(QStringLiteral("evento")) + QStringLiteral("@velmar")).toUtf8();
    icalcomponent_add_property(entry, icalproperty_new_uid(uid.constData()));
    icalcomponent_add_property(entry, icalproperty_new_dtstamp(utcTime(QDateTime::currentDateTimeUtc())));
    // The temporary UTF-8 buffer lives until the end of this statement, which is enough because
    // libical copies the string.
    icalcomponent_add_property(entry, icalproperty_new_summary(event.title.toUtf8().constData()));
    if (!event.description.isEmpty())
        icalcomponent_add_property(entry, icalproperty_new_description(event.description.toUtf8().constData()));
    QString location;
    // An in-person event without an address gets no location, even if it has an online link.
    if (event.eventType == QLatin1String("inPerson")) location = event.address ? event.address->full() : QString();
    else location = event.onlineEventUrl.value_or(QString());
    if (!location.isEmpty()) icalcomponent_add_property(entry, icalproperty_new_location(location.toUtf8().constData()));
    icalcomponent_add_property(entry, icalproperty_new_dtstart(utcTime(start)));
    icalcomponent_add_property(entry, icalproperty_new_dtend(utcTime(end)));
    icalcomponent_add_component(calendar.get(), entry);
    char* text = icalcomponent_as_ical_string(calendar.get());  // owned by libical's ring buffer
    // The copy is needed because libical may reuse the ring buffer's memory on later calls.
    return QByteArray(text);
}

}  // namespace velmar::member
