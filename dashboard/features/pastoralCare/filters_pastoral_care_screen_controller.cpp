/*
 * Keeps working copies of the list's filter values, lets the screen edit them and packs them into
 * a result map when applied. setValues fills the copies from the incoming map; the setters,
 * toggles and pickers then change them and emit changed, which the bound texts, chips and people
 * rows listen to. Dates stay as ISO text and are converted only for display and for the result.
 * Attendants and participants are held twice: the ids go into the result, while the picked people
 * only feed the screen, so an edit has to keep the two in step.
 */
#include "dashboard/features/pastoralCare/filters_pastoral_care_screen_controller.h"

#include "dashboard/features/pastoralCare/pastoral_care_filters.h"

#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/ui/shell/church_people_picker.h"

#include <QDateTime>

namespace velmar::dashboard {

namespace {
// A missing or null value becomes nullopt, so "no filter" stays distinct from a text that is
// present but empty.
std::optional<QString> filterText(const QVariant& value) {
    if (!value.isValid() || value.isNull()) return std::nullopt;
    return value.toString();
}

QString storedField(const std::optional<QString>& stored) { return stored ? isoToFieldText(*stored) : QString(); }
// A day that was never set goes out as a null variant, which PastoralCareFilters::fromResult reads
// back as no date.
QVariant storedDay(const std::optional<QString>& stored) { return stored ? QVariant(isoToDayText(*stored)) : QVariant(); }
}  // namespace

FiltersPastoralCareScreenController::FiltersPastoralCareScreenController(QObject* parent) : PageController(parent) {}

// m_given keeps the map exactly as it came in, so values() does not follow later edits; those
// leave only through apply.
void FiltersPastoralCareScreenController::setValues(const QVariantMap& values) {
    m_given = values;
    m_start = filterText(values.value(QStringLiteral("startDate")));
    m_end = filterText(values.value(QStringLiteral("endDate")));
    m_search = filterText(values.value(QStringLiteral("search")));
    // toScreenValues sends an empty list as null, and toStringList turns that back into an empty
    // list here.
    m_reasons = values.value(QStringLiteral("reason")).toStringList();
    m_attendantIds = values.value(QStringLiteral("servedBy")).toStringList();
    m_participantIds = values.value(QStringLiteral("participants")).toStringList();
    // Only ids come in: the people behind them are listed again only once picked again.
    m_attendants.clear();
    m_participants.clear();
    m_dateError.clear();
    emit changed();
}

QString FiltersPastoralCareScreenController::startText() const { return storedField(m_start); }
QString FiltersPastoralCareScreenController::endText() const { return storedField(m_end); }

void FiltersPastoralCareScreenController::setSearchText(const QString& text) {
    // While no search is stored, even "" differs from it and is stored as an empty text;
    // PastoralCareFilters ignores an empty search in active() and chips().
    if (m_search == text) return;
    m_search = text;
    emit changed();
}

// Selection is matched by member name, the same key that toggleReason adds and removes, so the
// chips and m_reasons must keep using memberName.
QVariantList FiltersPastoralCareScreenController::reasons() const {
    QVariantList out;
    for (PastoralCareReason r : pastoralCareReasonValues())
        out.append(QVariantMap{{QStringLiteral("key"), memberName(r)},
                               {QStringLiteral("label"), shortLabel(r)},
                               {QStringLiteral("selected"), m_reasons.contains(memberName(r))}});
    return out;
}

QVariantList FiltersPastoralCareScreenController::peopleRows(const QList<User>& users) {
    QVariantList out;
    for (const User& u : users)
        out.append(QVariantMap{{QStringLiteral("id"), u.id},
                               {QStringLiteral("name"), !u.name.isEmpty() ? u.name : u.username.value_or(QString())}});
    return out;
}

// Counts the people picked in this visit, not the stored ids, so ids brought in by setValues leave
// the invitation text in place.
QString FiltersPastoralCareScreenController::countText(const QList<User>& users) {
    if (users.isEmpty()) return QStringLiteral("Selecionar usuários");
    return QStringLiteral("%1 usuário(s) selecionado(s)").arg(users.size());
}

QDate FiltersPastoralCareScreenController::today() const {
    return (m_clock ? m_clock() : QDateTime::currentDateTime()).date();
}

QDate FiltersPastoralCareScreenController::pickerDate(const QString& which) const {
    // Only "end" selects the end date; other text means the start, here and in pickDate.
    const std::optional<QString>& stored = which == QLatin1String("end") ? m_end : m_start;
    const QDate day = stored ? readIsoDay(*stored) : QDate();
    return day.isValid() ? day : today();
}

void FiltersPastoralCareScreenController::pickDate(const QString& which, const QDate& day) {
    if (!day.isValid()) return;
    // The time part is kept so the text reads as a full ISO date-time: 10 March 2024 is stored as
    // "2024-03-10T00:00:00.000". startOfDay gives the first valid moment on days when the clocks
    // skip midnight.
    const QString stored = day.startOfDay().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    (which == QLatin1String("end") ? m_end : m_start) = stored;
    checkDates();
    emit changed();
}

// Compares whole days, so a period that starts and ends on the same day passes. A missing or
// unreadable date leaves nothing to compare and clears the error.
void FiltersPastoralCareScreenController::checkDates() {
    m_dateError.clear();
    if (!m_start || !m_end) return;
    const QDate start = readIsoDay(*m_start);
    const QDate end = readIsoDay(*m_end);
    if (start.isValid() && end.isValid() && start > end)
        m_dateError = QStringLiteral("A data inicial não pode ser posterior à data final.");
}

void FiltersPastoralCareScreenController::toggleReason(const QString& key) {
    // removeOne reports whether the key was there, so one call both tests and deselects; a newly
    // chosen reason goes to the end of the list.
    if (!m_reasons.removeOne(key)) m_reasons.append(key);
    emit changed();
}

void FiltersPastoralCareScreenController::pickAttendants() { pick(true); }
void FiltersPastoralCareScreenController::pickParticipants() { pick(false); }

// m_picking is set before the task starts, so a second press while the picker is open returns at
// once instead of opening another. It is lowered again before the result is taken in.
void FiltersPastoralCareScreenController::pick(bool attendants) {
    if (m_picking) return;
    m_picking = true;
    emit pickingChanged();
    run([this, attendants](presenter::RequestGuard guard) -> QCoro::Task<void> {
        // The attendant picker asks for the pastor role; the picker offers the same people either way.
        // Made before the await: GCC 12 mishandles class temporaries of a ?: inside a co_await.
        const QVariant role = attendants ? QVariant(QStringLiteral("pastor")) : QVariant();
        // The task is held in a named local and moved into the guard, so no temporary built from
        // the ?: choices lives inside the co_await.
        auto picking = pickChurchPeople(attendants ? 10 : 20, QStringLiteral("PASTORAL_CARE"), role);
        const auto users = co_await guard(std::move(picking));
        m_picking = false;
        emit pickingChanged();
        takePicked(attendants, users);
    }, {.setsBusy = false});
}

// Replaces the whole selection rather than adding to it: ids from setValues or an earlier pick are
// dropped, and an empty list clears the group. Only a missing result keeps what was there.
void FiltersPastoralCareScreenController::takePicked(bool attendants, const std::optional<QList<User>>& users) {
    if (!users) return;
    QStringList ids;
    for (const User& u : *users) ids << u.id;
    (attendants ? m_attendants : m_participants) = *users;
    (attendants ? m_attendantIds : m_participantIds) = ids;
    emit changed();
}

// The index counts the rows shown from m_attendants, not the stored ids, so the person is taken
// out first and the id is then removed by value. Removing by index in both lists would fail if
// they differed in length.
void FiltersPastoralCareScreenController::removeAttendant(int index) {
    if (index < 0 || index >= m_attendants.size()) return;
    m_attendantIds.removeAll(m_attendants.takeAt(index).id);
    emit changed();
}

void FiltersPastoralCareScreenController::removeParticipant(int index) {
    if (index < 0 || index >= m_participants.size()) return;
    m_participantIds.removeAll(m_participants.takeAt(index).id);
    emit changed();
}

// Empties the working copies only; m_given stays, so values() still returns the map the screen
// opened with.
void FiltersPastoralCareScreenController::clear() {
    m_start.reset();
    m_end.reset();
    m_search.reset();
    m_dateError.clear();
    m_reasons.clear();
    m_attendantIds.clear();
    m_participantIds.clear();
    m_attendants.clear();
    m_participants.clear();
    emit changed();
}

// Checks again because setValues clears the error without comparing the dates it brings in.
// changed is emitted before the early return so the field error appears along with the dialog.
// With start 10/05/2024 and end 01/05/2024 the caller gets an empty QVariant and no filters.
QVariant FiltersPastoralCareScreenController::apply() {
    checkDates();
    emit changed();
    if (!m_dateError.isEmpty()) {
        presenter::ErrorSink::instance()->showError(
            m_dateError, presenter::ErrorSink::DialogOptions{.title = QStringLiteral("Erro de Validação")});
        return {};
    }
    // Dates lose their time here: "2024-03-10T00:00:00.000" goes out as "2024-03-10". The keys
    // must match those that PastoralCareFilters::fromResult reads.
    return QVariantMap{{QStringLiteral("startDate"), storedDay(m_start)},
                       {QStringLiteral("endDate"), storedDay(m_end)},
                       {QStringLiteral("search"), m_search ? QVariant(*m_search) : QVariant()},
                       {QStringLiteral("reason"), m_reasons},
                       {QStringLiteral("servedBy"), m_attendantIds},
                       {QStringLiteral("participants"), m_participantIds}};
}

}  // namespace velmar::dashboard

#include "moc_filters_pastoral_care_screen_controller.cpp"
