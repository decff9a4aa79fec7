/*
 * Edits one programme and its recurrence, then saves or removes it. load fills the fields from an
 * opened Schedule and clear resets them for a new one; whether m_opened is set later decides
 * between update and insert. The setters and choose methods keep the recurrence fields consistent
 * and emit formChanged. On a save, problems computes the messages from the current fields,
 * validateFields publishes them, and submit sends what editedSchedule builds.
 */
#include "dashboard/features/schedule/schedule_details_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/schedule_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"


#include <array>
#include <utility>

namespace velmar::schedule {

namespace detail_schedule_details {
// The first text is the stored key and the second its label; the order here is the order of the
// chips.
constexpr std::array<std::pair<const char*, const char*>, 4> kFrequencies{{{"daily", "Diariamente"},
                                                                           {"weekly", "Semanalmente"},
                                                                           {"biweekly", "Quinzenalmente"},
                                                                           {"monthly", "Mensalmente"}}};
QString churchIdNow() { return ChurchSMStore::instance()->currentId(); }
}  // namespace detail_schedule_details

namespace dsd = detail_schedule_details;

// Only the first two parts are read: "19:30:00" gives 19:30, while "19" has too few parts and
// gives none.
std::optional<QTime> parseTime(const QString& text) {
    const QStringList parts = text.trimmed().split(QLatin1Char(':'));
    if (parts.size() < 2) return std::nullopt;
    bool hourOk = false, minuteOk = false;
    const int hour = parts[0].toInt(&hourOk);
    const int minute = parts[1].toInt(&minuteOk);
    const QTime time(hour, minute);
    // toInt returns 0 for text that is not a number, so without the two flags "ab:10" would pass
    // as 00:10. QTime itself refuses values outside the day, such as 24:00.
    if (!hourOk || !minuteOk || !time.isValid()) return std::nullopt;
    return time;
}

QString writeTime(const QTime& time) { return time.toString(QStringLiteral("HH:mm")); }

// Weekly and biweekly need a weekday; monthly needs either a day of the month or a week together
// with a weekday. For example, monthly with week 2 and no weekday is incomplete, and adding
// weekday 3 completes it. Any other frequency, "daily" included, passes without a day.
bool isFrequencyValid(const QString& frequency, std::optional<qint64> dayOfWeek, std::optional<qint64> dayOfMonth,
                      std::optional<qint64> weekOfMonth, QString* message) {
    QString missing;
    if ((frequency == u"weekly" || frequency == u"biweekly") && !dayOfWeek)
        missing = QStringLiteral("Selecione um dia da semana.");
    else if (frequency == u"monthly" && !dayOfMonth && !(weekOfMonth && dayOfWeek))
        missing = QStringLiteral("Selecione um dia ou uma semana do mês.");
    // Written on success too, so a message left from an earlier call is emptied.
    if (message) *message = missing;
    return missing.isEmpty();
}

ScheduleDetailsPageController::ScheduleDetailsPageController(QObject* parent) : RecordFormPage(parent) {}

void ScheduleDetailsPageController::clear() {
    // Dropping the opened record is what makes the next submit an insert.
    m_opened.reset();
    const Schedule s{};
    m_title = s.title;
    m_description = s.description;
    m_location.clear();
    m_cover.clear();
    m_start.reset();
    m_end.reset();
    m_visibility = true;
    // Daily needs no day field, so a new form starts with a complete recurrence.
    m_frequency = QStringLiteral("daily");
    m_interval = 1;
    m_dayOfWeek = s.dayOfWeek;
    m_dayOfMonth = s.dayOfMonth;
    m_weekOfMonth = s.weekOfMonth;
}

bool ScheduleDetailsPageController::load(const QVariant& record) {
    // Any other type returns before a field is touched.
    if (record.metaType() != QMetaType::fromType<Schedule>()) return false;
    m_opened = record.value<Schedule>();
    const Schedule& s = *m_opened;
    m_title = s.title;
    m_description = s.description;
    m_location = s.location.value_or(QString());
    m_cover = s.cover.value_or(QString());
    // A stored time the page cannot read stays unset; saving then asks for it.
    m_start = parseTime(s.startTime);
    m_end = parseTime(s.endTime);
    m_visibility = s.visibility;
    m_frequency = s.frequency;
    // No control here edits the interval, so an update sends back the stored value.
    m_interval = s.interval;
    m_dayOfWeek = s.dayOfWeek;
    m_dayOfMonth = s.dayOfMonth;
    m_weekOfMonth = s.weekOfMonth;
    return true;
}

// Shared by the text setters, with field naming the member to change. An equal value emits
// nothing, which keeps a two-way binding from signalling in circles.
void ScheduleDetailsPageController::set(QString& field, const QString& value) {
    if (field == value) return;
    field = value;
    emit formChanged();
}

void ScheduleDetailsPageController::setPublished(bool on) {
    if (on == m_visibility) return;
    m_visibility = on;
    emit formChanged();
}

bool ScheduleDetailsPageController::showsWeekdays() const {
    // Monthly shows the weekdays only when it goes by week: with day 15 set and no week, the row
    // stays hidden.
    return m_frequency == u"weekly" || m_frequency == u"biweekly" || (m_frequency == u"monthly" && m_weekOfMonth);
}

QVariantList ScheduleDetailsPageController::frequencyChips() const {
    QVariantList chips;
    for (const auto& [key, label] : dsd::kFrequencies)
        chips << QVariantMap{{QStringLiteral("key"), QString::fromLatin1(key)},
                             {QStringLiteral("label"), QString::fromUtf8(label)}};
    return chips;
}

QVariantList ScheduleDetailsPageController::dayOptions() const {
    QVariantList options;
    for (int day = 1; day <= 31; ++day)
        options << QVariantMap{{QStringLiteral("label"), QStringLiteral("Dia %1").arg(day)}, {QStringLiteral("value"), day}};
    return options;
}

QVariantList ScheduleDetailsPageController::weekOptions() const {
    QVariantList options;
    for (int week = 1; week <= 4; ++week)
        options << QVariantMap{{QStringLiteral("label"), QStringLiteral("Semana %1").arg(week)}, {QStringLiteral("value"), week}};
    // Negative values count from the end of the month; setWeekOfMonth accepts these same two.
    options << QVariantMap{{QStringLiteral("label"), QStringLiteral("Penúltima Semana")}, {QStringLiteral("value"), -2}};
    options << QVariantMap{{QStringLiteral("label"), QStringLiteral("Última Semana")}, {QStringLiteral("value"), -1}};
    return options;
}

void ScheduleDetailsPageController::clearDays() {
    m_dayOfWeek.reset();
    m_dayOfMonth.reset();
    m_weekOfMonth.reset();
}

void ScheduleDetailsPageController::chooseFrequency(const QString& key) {
    m_frequency = key;
    // Days chosen under one frequency must not carry over to another. After a switch to monthly
    // the form is incomplete until a fixed day or a fixed week is chosen.
    clearDays();
    emit formChanged();
}

void ScheduleDetailsPageController::chooseWeekday(int index) {
    if (index < 0 || index > 6) return;
    // Stored from 1, so position 0 (Sunday) becomes 1 and position 6 becomes 7; this leaves 0 free
    // for the getter to mean that none is chosen.
    m_dayOfWeek = index + 1;
    emit formChanged();
}

void ScheduleDetailsPageController::chooseFixedDay() {
    // Starting at day 1 makes the monthly recurrence complete at once.
    m_dayOfMonth = 1;
    m_weekOfMonth.reset();
    m_dayOfWeek.reset();
    emit formChanged();
}

void ScheduleDetailsPageController::chooseFixedWeek() {
    // An already chosen weekday is kept. Without one, isFrequencyValid still reports the
    // recurrence as incomplete, because a week alone names no day.
    m_weekOfMonth = 1;
    m_dayOfMonth.reset();
    emit formChanged();
}

void ScheduleDetailsPageController::setDayOfMonth(int day) {
    // An out-of-range day is ignored and the earlier choice stays.
    if (day < 1 || day > 31) return;
    m_dayOfMonth = day;
    emit formChanged();
}

void ScheduleDetailsPageController::setWeekOfMonth(int week) {
    // Accepts -2, -1 and 1 to 4. Zero is refused because the getter uses it for an unset week.
    if (week == 0 || week < -2 || week > 4) return;
    m_weekOfMonth = week;
    emit formChanged();
}

void ScheduleDetailsPageController::setStartTime(int hour, int minute) {
    const QTime time(hour, minute);
    // An impossible time, such as hour 25, leaves the previous choice in place.
    if (!time.isValid()) return;
    m_start = time;
    emit formChanged();
}

void ScheduleDetailsPageController::setEndTime(int hour, int minute) {
    const QTime time(hour, minute);
    if (!time.isValid()) return;
    m_end = time;
    emit formChanged();
}

// Computes the messages without storing them. Their order is a contract: validateFields reads them
// by index, and firstProblem returns the earliest one that is not empty.
std::array<QString, 5> ScheduleDetailsPageController::problems() const {
    QString frequency;
    isFrequencyValid(m_frequency, m_dayOfWeek, m_dayOfMonth, m_weekOfMonth, &frequency);
    return {Valid::title(m_title) ? QString() : QStringLiteral("Título inválido. Deve ter entre 3 e 100 caracteres."),
            Valid::content(m_description) ? QString() : QStringLiteral("Descrição inválida. Deve ter no mínimo 6 caracteres."),
            m_start ? QString() : QStringLiteral("Hora de início inválida. Por favor, selecione um horário."),
            m_end ? QString() : QStringLiteral("Hora de término inválida. Por favor, selecione um horário."), frequency};
}

bool ScheduleDetailsPageController::validateFields() {
    const auto messages = problems();
    m_titleError = messages[0];
    m_descriptionError = messages[1];
    m_startError = messages[2];
    m_endError = messages[3];
    m_frequencyError = messages[4];
    emit errorsChanged();
    // firstProblem runs the checks again on the same fields, so its answer agrees with the
    // messages just stored.
    return !firstProblem();
}

std::optional<presenter::RecordFormPage::Problem> ScheduleDetailsPageController::firstProblem() const {
    for (const QString& message : problems())
        if (!message.isEmpty()) return Problem{QString(), message};
    return std::nullopt;
}

Schedule ScheduleDetailsPageController::editedSchedule() const {
    // Built over the opened record, so owner and the dates go back as stored.
    Schedule s = m_opened.value_or(Schedule{});
    s.title = m_title;
    s.description = m_description;
    // Location and cover are set even when empty, so clearing one sends an empty string and not
    // the opened record's old value.
    s.location = m_location;
    s.cover = m_cover;
    // An unset time becomes an empty string; the validation in accepts reports it before a save.
    s.startTime = m_start ? writeTime(*m_start) : QString();
    s.endTime = m_end ? writeTime(*m_end) : QString();
    // The church comes from the store at the moment of the call and replaces the one in the opened
    // record.
    s.church = dsd::churchIdNow();
    s.visibility = m_visibility;
    s.dayOfWeek = m_dayOfWeek;
    s.dayOfMonth = m_dayOfMonth;
    s.weekOfMonth = m_weekOfMonth;
    s.frequency = m_frequency;
    s.interval = m_interval;
    return s;
}

QCoro::Task<QVariant> ScheduleDetailsPageController::submit() const {
    const Schedule edited = editedSchedule();
    // An opened record goes back whole through update. A new one is inserted field by field with
    // interval 1, the same value clear sets.
    if (m_opened) return presenter::storedRecord(Api::schedule().update(edited));
    return presenter::storedRecord(Api::schedule().insert({.church = edited.church, .cover = edited.cover.value_or(QString()),
                                                           .dayOfMonth = edited.dayOfMonth, .dayOfWeek = edited.dayOfWeek,
                                                           .description = edited.description, .endTime = edited.endTime,
                                                           .frequency = edited.frequency, .interval = 1,
                                                           .location = edited.location.value_or(QString()),
                                                           .startTime = edited.startTime, .title = edited.title,
                                                           .visibility = edited.visibility, .weekOfMonth = edited.weekOfMonth}));
}

// Dereferences both the opened record and its id, so removable() must be true before this is
// called.
QCoro::Task<bool> ScheduleDetailsPageController::removeRecord() const { return Api::schedule().remove(*m_opened->id); }

QString ScheduleDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Programação atualizada com sucesso") : QStringLiteral("Programação criada com sucesso");
}

void ScheduleDetailsPageController::finish(const QVariant& result, const QString& toast) {
    // An empty toast closes the page without a message; the closed signal is emitted either way.
    if (!toast.isEmpty()) presenter::UiFeedback::instance()->showToast(toast);
    emit closed(result);
}

}  // namespace velmar::schedule

#include "moc_schedule_details_page_controller.cpp"
