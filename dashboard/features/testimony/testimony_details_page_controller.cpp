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

namespace velmar::dashboard {

bool testimonyFormComplete(const TestimonyForm& form, bool isNew) {
    if (!form.category) return false;
    if (isNew && !Valid::text(form.text, 6)) return false;
    return form.owner.has_value();
}

TestimonyDetailsPageController::TestimonyDetailsPageController(QObject* parent) : PageController(parent) {}

void TestimonyDetailsPageController::setRecord(const QVariant& record) {
    m_form = {};
    if (record.metaType() == QMetaType::fromType<Testimony>()) {
        m_record = record.value<Testimony>();
        m_form.text = m_record->description;
        m_form.owner = m_record->user;
        m_form.approver = m_record->validatedBy;
        // A category that names none of the eight starts with none chosen.
        const auto category = stringToTestimonyCategory(m_record->category);
        m_form.category = category ? std::optional<QString>(memberName(*category)) : std::nullopt;
        m_form.isPublic = m_record->visibility;
    } else {
        m_record.reset();
    }
    emit formChanged();
}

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

QString TestimonyDetailsPageController::category() const {
    if (!m_form.category) return {};
    const auto c = stringToTestimonyCategory(*m_form.category);
    return c ? enumToString(*c) : QString();
}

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

void TestimonyDetailsPageController::takeOwner(const std::optional<QList<User>>& users) {
    if (!users || users->isEmpty()) return;
    m_form.owner = users->first();
    emit formChanged();
}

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

void TestimonyDetailsPageController::save() {
    if (!testimonyFormComplete(m_form, isNew())) {
        presenter::ErrorSink::instance()->showError(
            QStringLiteral("Preencha todos os campos obrigatórios."),
            presenter::ErrorSink::DialogOptions{.title = QStringLiteral("Verifique todas as informações")});
        return;
    }
    const TestimonyForm form = m_form;
    const std::optional<Testimony> editing = m_record;
    const presenter::RequestGuard guard = beginRequest();
    run(
        [guard, form, editing]() -> QCoro::Task<void> {
            const auto church = ChurchSMStore::instance()->current();
            const QString churchId = ChurchSMStore::instance()->currentId();
            Testimony saved;
            if (!editing) {
                saved = co_await Api::testimony().insert(*form.category, churchId, form.text, form.owner->id, form.isPublic);
            } else {
                // The service takes the text "undefined" as "no approver". What the page cannot change
                // travels as stored, since the service writes a null over the saved value.
                const TestimonyApi::Update changes{
                    .validatedBy = form.approver ? form.approver->id : QStringLiteral("undefined"),
                    .visibility = form.isPublic,
                    .category = editing->category,
                    .description = editing->description};
                saved = co_await Api::testimony().update(*editing->id, changes);
            }
            presenter::UiFeedback::instance()->removeAll();
            presenter::UiFeedback::instance()->showToast(editing ? QStringLiteral("Testemunho atualizado com sucesso")
                                                                 : QStringLiteral("Testemunho criado com sucesso"));
            if (!guard.alive()) co_return;
            Testimony::Changes fill{.user = form.owner};
            if (church) fill.church = *church;
            if (editing && form.approver) fill.validatedBy = form.approver;
            navigatorKey()->popWithResult(QVariant::fromValue(saved.copyWith(fill)));
        },
        RunOptions{.overlay = true});
}

}  // namespace velmar::dashboard

#include "moc_testimony_details_page_controller.cpp"
