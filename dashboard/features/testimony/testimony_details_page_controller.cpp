/*
 * Holds the form for adding a testimony or editing the approval of a stored one. load copies the
 * record into m_form and keeps the original in m_record, whose presence marks an edit. The
 * setters, the picker and the approval methods change m_form alone and emit formChanged; nothing
 * reaches the service before submit. submit passes copies of both members to saving, which inserts
 * or updates and returns the saved Testimony completed with the owner and church known here.
 * firstProblem has to pass before submit, since saving reads the category and owner without
 * testing them.
 */
#include "dashboard/features/testimony/testimony_details_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/testimony_api.h"
#include "core/features/testimony/domain/entities/testimony_category.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"
#include "dashboard/ui/shell/church_people_picker.h"

#include <stdexcept>

namespace velmar::dashboard {

bool testimonyFormComplete(const TestimonyForm& form, bool isNew) {
    if (!form.category) return false;
    if (isNew && !Valid::text(form.text, 6)) return false;
    return form.owner.has_value();
}

TestimonyDetailsPageController::TestimonyDetailsPageController(QObject* parent) : RecordFormPage(parent) {}

void TestimonyDetailsPageController::clear() {
    m_form = {};
    m_record.reset();
}

// The type is tested before any member is touched, so a refused record leaves the form as it was.
bool TestimonyDetailsPageController::load(const QVariant& record) {
    if (record.metaType() != QMetaType::fromType<Testimony>()) return false;
    m_record = record.value<Testimony>();
    m_form.text = m_record->description;
    m_form.owner = m_record->user;
    m_form.approver = m_record->validatedBy;
    // A category that names none of the eight starts with none chosen.
    const auto category = stringToTestimonyCategory(m_record->category);
    // Reading the stored text into the enum and writing it back as memberName gives the form one
    // spelling, the one setCategory compares with. With none chosen the form counts as incomplete.
    m_form.category = category ? std::optional<QString>(memberName(*category)) : std::nullopt;
    m_form.isPublic = m_record->visibility;
    return true;
}

// An unchanged value emits nothing, which keeps a two-way binding from answering its own write.
void TestimonyDetailsPageController::setText(const QString& text) {
    if (m_form.text == text) return;
    m_form.text = text;
    emit formChanged();
}

QVariantList TestimonyDetailsPageController::categoryItems() const {
    QVariantList out;
    for (TestimonyCategory c : testimonyCategoryValues())
        out.append(QVariantMap{{QStringLiteral("value"), enumToString(c)}, {QStringLiteral("label"), label(c)}});
    return out;
}

// The form keeps the memberName spelling while QML works with enumToString, so the text is
// converted on the way out here and on the way in by setCategory.
QString TestimonyDetailsPageController::category() const {
    if (!m_form.category) return {};
    const auto c = stringToTestimonyCategory(*m_form.category);
    return c ? enumToString(*c) : QString();
}

// Text that matches no category, or the one already chosen, runs through the loop without a change
// or a signal. A choice can therefore be replaced here but not cleared.
void TestimonyDetailsPageController::setCategory(const QString& enumText) {
    for (TestimonyCategory c : testimonyCategoryValues()) {
        if (enumToString(c) != enumText || m_form.category == memberName(c)) continue;
        m_form.category = memberName(c);
        emit formChanged();
        return;
    }
}

void TestimonyDetailsPageController::setPublic(bool on) {
    if (m_form.isPublic == on) return;
    m_form.isPublic = on;
    emit formChanged();
}

void TestimonyDetailsPageController::pickOwner() {
    if (m_record) return;  // the owner of a stored testimony is fixed
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = pickChurchPeople(1, QStringLiteral("TESTIMONY"));
        const auto users = co_await guard(std::move(pending));
        takeOwner(users);
    }, {.setsBusy = false});
}

// No list and an empty list both keep the owner chosen before.
void TestimonyDetailsPageController::takeOwner(const std::optional<QList<User>>& users) {
    if (!users || users->isEmpty()) return;
    m_form.owner = users->first();
    emit formChanged();
}

// Changes the form only; the approver's id is sent with the next save. Without a signed-in user
// nothing happens.
void TestimonyDetailsPageController::approve() {
    const auto& me = UserSMStore::instance()->current();
    if (!me) return;
    // Session tokens never travel inside a record.
    m_form.approver = me->withTokens(std::nullopt, std::nullopt);
    emit formChanged();
}

void TestimonyDetailsPageController::removeApproval() {
    if (!m_form.approver) return;
    m_form.approver.reset();
    emit formChanged();
}

std::optional<presenter::RecordFormPage::Problem> TestimonyDetailsPageController::firstProblem() const {
    if (!testimonyFormComplete(m_form, isNew())) return Problem{QString(), QStringLiteral("Preencha todos os campos obrigatórios.")};
    return std::nullopt;
}

namespace detail_testimony_details {
// Takes the form and record by value, so the coroutine owns its copies and later changes in the
// page cannot alter a save under way. The church is also read before the first co_await, so
// switching churches meanwhile does not change what is filled in.
QCoro::Task<QVariant> saving(TestimonyForm form, std::optional<Testimony> editing) {
    const auto church = ChurchSMStore::instance()->current();
    const QString churchId = ChurchSMStore::instance()->currentId();
    Testimony saved;
    if (!editing) {
        // The category and owner are dereferenced on the strength of testimonyFormComplete, which
        // requires both.
        auto inserting = Api::testimony().insert(*form.category, churchId, form.text, form.owner->id, form.isPublic);
        saved = co_await std::move(inserting);
    } else {
        // The service takes the text "undefined" as "no approver". What the page cannot change
        // travels as stored, since the service writes a null over the saved value.
        const TestimonyApi::Update changes{.validatedBy = form.approver ? form.approver->id : QStringLiteral("undefined"),
                                           .visibility = form.isPublic,
                                           .category = editing->category,
                                           .description = editing->description};
        auto updating = Api::testimony().update(*editing->id, changes);
        saved = co_await std::move(updating);
    }
    // Puts the full owner, church and approver that the page already holds into the saved record.
    // The approver is filled in for an edit only, as an insert sends none.
    Testimony::Changes fill{.user = form.owner};
    if (church) fill.church = *church;
    if (editing && form.approver) fill.validatedBy = form.approver;
    co_return QVariant::fromValue(saved.copyWith(fill));
}
}  // namespace detail_testimony_details

QCoro::Task<QVariant> TestimonyDetailsPageController::submit() const {
    return detail_testimony_details::saving(m_form, m_record);
}

// With no co_await or co_return this is a plain function, not a coroutine: the exception leaves
// the call itself instead of waiting in the returned task. removable() is false for this page.
QCoro::Task<bool> TestimonyDetailsPageController::removeRecord() const {
    throw std::logic_error("testimonies are not deleted from their form");
}

QString TestimonyDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Testemunho atualizado com sucesso") : QStringLiteral("Testemunho criado com sucesso");
}

// The old toasts must go first; cleared after the base call, the new one would vanish with them.
void TestimonyDetailsPageController::finish(const QVariant& result, const QString& toast) {
    presenter::UiFeedback::instance()->removeAll();
    RecordFormPage::finish(result, toast);
}

}  // namespace velmar::dashboard

#include "moc_testimony_details_page_controller.cpp"
