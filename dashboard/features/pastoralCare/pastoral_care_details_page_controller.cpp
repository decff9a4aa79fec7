/*
 * Edits one pastoral-care meeting: a record is copied into a form, changed by the fields and
 * people pickers, checked, and then inserted or updated. The typed date stays as text until the
 * check parses it, so a half-typed date can be held. m_record decides the path on saving: present
 * means an update built from it, absent means an insert. The insert relies on the check having
 * passed, because it dereferences the reason and the served-by person.
 */
#include "dashboard/features/pastoralCare/pastoral_care_details_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/pastoral_care_api.h"
#include "core/features/pastoralCare/domain/entities/pastoral_care_reason.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "dashboard/ui/shell/church_people_picker.h"

namespace velmar::dashboard {

namespace {
// Shared by reading, picking and checking, so a date written into the form can be parsed back from
// it.
const QString kCareDayPattern = QStringLiteral("dd/MM/yyyy");
constexpr qint64 kCareOldestDays = 36500;  // 100 years of 365 days
}  // namespace

// Returns at the first failure, so the order of the tests decides which message is seen. The later
// date tests need the day to have parsed already.
std::optional<QString> checkPastoralCareForm(const PastoralCareForm& form, const QDateTime& now) {
    // Valid::date refuses a day that does not exist (31/02), so nothing rolls over into March.
    const QDate day = QDate::fromString(form.dateText, kCareDayPattern);
    if (!Valid::date(form.dateText) || !day.isValid())
        return QStringLiteral("Data do Atendimento inválida. Use o formato DD-MM-AAAA.");
    // The day is compared from its first moment, so today passes at any hour: at 14:30 today's
    // midnight is already past, while tomorrow's is not.
    const QDateTime at = day.startOfDay();
    if (at > now) return QStringLiteral("A data do atendimento não pode ser no futuro.");
    // The limit keeps the time of day and counts days, not calendar years. With now at 10/05/2024
    // 14:30 it falls on 04/06/1924 14:30, so midnight of that day is refused and 05/06/1924 is the
    // oldest day accepted.
    if (at < now.addDays(-kCareOldestDays))
        return QStringLiteral("A data do atendimento não pode ser superior a 100 anos atrás.");
    if (!form.reason) return QStringLiteral("Selecione o motivo do atendimento.");
    if (!Valid::content(form.notes)) return QStringLiteral("Observações inválidas. Deve ter no mínimo 6 caracteres.");
    if (!form.servedBy) return QStringLiteral("Selecione a pessoa que atendeu.");
    if (form.participants.isEmpty()) return QStringLiteral("Selecione ao menos um participante do atendimento.");
    return std::nullopt;
}

PastoralCareDetailsPageController::PastoralCareDetailsPageController(QObject* parent) : RecordFormPage(parent) {}

// Dropping m_record as well as the form matters: a leftover record would make the next save update
// it instead of inserting.
void PastoralCareDetailsPageController::clear() {
    m_record.reset();
    m_form = {};
}

bool PastoralCareDetailsPageController::load(const QVariant& record) {
    // The type must match exactly; anything else returns before the record or form is touched.
    if (record.metaType() != QMetaType::fromType<PastoralCare>()) return false;
    // The whole record is kept beside the form, because saving builds the update from it with
    // copyWith and deletion takes its id.
    m_record = record.value<PastoralCare>();
    m_form.dateText = QzFormat::convertDate(m_record->dateOfService, kCareDayPattern);
    m_form.notes = m_record->content;
    // A reason that names no member starts with none chosen.
    const auto reason = stringToPastoralCareReason(m_record->reason);
    // Stores the member name rather than the record's own text, so it matches the values offered
    // by reasonItems.
    m_form.reason = reason ? std::optional<QString>(memberName(*reason)) : std::nullopt;
    m_form.servedBy = m_record->servedBy;
    m_form.participants = m_record->participants;
    return true;
}

void PastoralCareDetailsPageController::setDateText(const QString& text) {
    // Stopping on equal text keeps a two-way bound field from signalling back and forth.
    if (m_form.dateText == text) return;
    m_form.dateText = text;
    emit formChanged();
}

void PastoralCareDetailsPageController::setNotes(const QString& text) {
    if (m_form.notes == text) return;
    m_form.notes = text;
    emit formChanged();
}

QVariantList PastoralCareDetailsPageController::reasonItems() const {
    QVariantList out;
    for (PastoralCareReason r : pastoralCareReasonValues())
        out.append(QVariantMap{{QStringLiteral("value"), memberName(r)}, {QStringLiteral("label"), label(r)}});
    return out;
}

void PastoralCareDetailsPageController::setReason(const QString& name) {
    // While no reason is chosen the optional differs from any name, so the first valid choice is
    // stored.
    if (!stringToPastoralCareReason(name) || m_form.reason == name) return;
    m_form.reason = name;
    emit formChanged();
}

QVariantList PastoralCareDetailsPageController::participants() const {
    QVariantList out;
    for (const User& u : m_form.participants)
        out.append(QVariantMap{{QStringLiteral("id"), u.id}, {QStringLiteral("name"), u.shownName()}});
    return out;
}

QDate PastoralCareDetailsPageController::pickerDate() const {
    const QDate typed = QDate::fromString(m_form.dateText, kCareDayPattern);
    // Uses now() instead of the system date directly, so a clock given to setClock also moves the
    // day the picker opens on.
    return typed.isValid() ? typed : now().date();
}

void PastoralCareDetailsPageController::pickDate(const QDate& day) {
    if (!day.isValid()) return;
    // A picked day goes through the same setter as typed text, so both are stored alike and signal
    // only on a change.
    setDateText(day.toString(kCareDayPattern));
}

void PastoralCareDetailsPageController::pickServedBy() { pickPeople(true); }
void PastoralCareDetailsPageController::addParticipants() { pickPeople(false); }

// Both pickers share this path and differ in the count passed and in who takes the result. The
// page is not marked busy while the picker is open.
void PastoralCareDetailsPageController::pickPeople(bool servedBy) {
    run([this, servedBy](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto picking = pickChurchPeople(servedBy ? 1 : 10, QStringLiteral("PASTORAL_CARE"));
        const auto users = co_await guard(std::move(picking));
        servedBy ? takeServedBy(users) : takeParticipants(users);
    }, {.setsBusy = false});
}

void PastoralCareDetailsPageController::takeServedBy(const std::optional<QList<User>>& users) {
    // A missing or empty answer keeps the person already chosen.
    if (!users || users->isEmpty()) return;
    m_form.servedBy = users->first();
    emit formChanged();
}

// Merges by id instead of replacing: with A and B listed, picking B and C leaves A, B, C. Since
// the list grows during the loop, a person repeated within one answer is added once too.
void PastoralCareDetailsPageController::takeParticipants(const std::optional<QList<User>>& users) {
    if (!users) return;
    for (const User& u : *users) {
        const bool listed = std::any_of(m_form.participants.cbegin(), m_form.participants.cend(),
                                        [&u](const User& p) { return p.id == u.id; });
        if (!listed) m_form.participants << u;
    }
    emit formChanged();
}

void PastoralCareDetailsPageController::removeParticipant(int index) {
    if (index < 0 || index >= m_form.participants.size()) return;
    m_form.participants.removeAt(index);
    emit formChanged();
}

std::optional<presenter::RecordFormPage::Problem> PastoralCareDetailsPageController::firstProblem() const {
    // The same now() serves this check and the picker's last date, so both follow one clock.
    if (const auto problem = checkPastoralCareForm(m_form, now())) return Problem{QString(), *problem};
    return std::nullopt;
}

namespace detail_pastoral_care_details {
// Takes the form and record by value, so the coroutine owns its copies and edits made on the page
// during the await do not reach the request.
QCoro::Task<QVariant> saving(PastoralCareForm form, std::optional<PastoralCare> editing) {
    PastoralCare saved;
    if (editing) {
        saved = co_await Api::pastoralCare().update(
            editing->copyWith(form.participants, form.servedBy, form.dateText, form.reason, form.notes));
    } else {
        // The id is made before the await: GCC 12 destroys a ?: temporary inside a co_await
        // twice (the church's id text was freed under the store's feet).
        const QString churchId = ChurchSMStore::instance()->currentId();
        // Dereferences the reason and the served-by person, so the form must have passed
        // checkPastoralCareForm, which refuses it when either is missing.
        auto inserting =
            Api::pastoralCare().insert(churchId, form.notes, form.dateText, form.participants, *form.reason, *form.servedBy);
        saved = co_await std::move(inserting);
    }
    // The service may answer with the people as bare ids: the page's own copies go back.
    co_return QVariant::fromValue(saved.copyWith(form.participants, form.servedBy));
}
}  // namespace detail_pastoral_care_details

QCoro::Task<QVariant> PastoralCareDetailsPageController::submit() const {
    return detail_pastoral_care_details::saving(m_form, m_record);
}

QCoro::Task<bool> PastoralCareDetailsPageController::removeRecord() const {
    // Needs a loaded record, since m_record is dereferenced without a test.
    return Api::pastoralCare().remove(m_record->id.value_or(QString()));
}

QString PastoralCareDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Atendimento atualizado com sucesso") : QStringLiteral("Atendimento criado com sucesso");
}

}  // namespace velmar::dashboard

#include "moc_pastoral_care_details_page_controller.cpp"
