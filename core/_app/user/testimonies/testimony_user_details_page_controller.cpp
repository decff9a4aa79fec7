#include "core/_app/user/testimonies/testimony_user_details_page_controller.h"

#include "core/_app/user/member/member_list_page.h"

#include "core/features/apis/api.h"
#include "core/features/apis/testimony_api.h"
#include "core/features/testimony/domain/entities/testimony_category.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::member {

TestimonyUserDetailsPageController::TestimonyUserDetailsPageController(QObject* parent) : PageController(parent) {}

void TestimonyUserDetailsPageController::setRecord(const QVariant& record) {
    m_testimony = memberRecordOf<Testimony>(record).value_or(Testimony{});
    m_public = m_testimony.visibility;
    emit recordChanged();
    emit publicChanged();
}

QVariantList TestimonyUserDetailsPageController::categories() {
    QVariantList out;
    for (const TestimonyCategory c : testimonyCategoryValues())
        out.append(QVariantMap{{QStringLiteral("value"), enumToString(c)}, {QStringLiteral("label"), label(c)}});
    return out;
}

QString TestimonyUserDetailsPageController::categoryValue() const {
    const auto category = stringToTestimonyCategory(m_testimony.category);
    return category ? enumToString(*category) : QString();
}

void TestimonyUserDetailsPageController::setPublic(bool on) {
    if (m_public == on) return;
    m_public = on;
    emit publicChanged();
}

void TestimonyUserDetailsPageController::save() {
    const auto category = stringToTestimonyCategory(m_testimony.category);
    if (!category || !Valid::text(m_testimony.description, 6)) {
        presenter::ErrorSink::instance()->showError(QStringLiteral("Preencha todos os campos obrigatórios."),
                                                    {.title = QStringLiteral("Verifique todas as informações")});
        return;
    }
    // The church's approval is kept: the held approver goes back with the update.
    TestimonyApi::Update changes{.validatedBy = m_testimony.validatedBy ? std::optional<QString>(m_testimony.validatedBy->id)
                                                                        : std::nullopt,
                                 .visibility = m_public,
                                 .category = memberName(*category),
                                 .description = m_testimony.description};
    const QString id = m_testimony.id.value_or(QString());
    const Testimony given = m_testimony;
    const bool isPublic = m_public;
    const presenter::RequestGuard guard = beginRequest();
    run(
        [guard, id, changes, given, isPublic]() -> QCoro::Task<void> {
            auto call = Api::testimony().update(id, changes);
            const Testimony saved = co_await std::move(call);
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Testemunho atualizado com sucesso"));
            if (!guard.alive()) co_return;
            const auto& user = UserSMStore::instance()->current();
            Testimony result = saved.copyWith({.visibility = isPublic, .church = given.church});
            result.validatedBy = given.validatedBy;
            if (user) result.user = user->withTokens(std::nullopt, std::nullopt);
            navigatorKey()->popWithResult(QVariant::fromValue(result));
        },
        RunOptions{.overlay = true});
}

void TestimonyUserDetailsPageController::remove() {
    const QString id = m_testimony.id.value_or(QString());
    const presenter::RequestGuard guard = beginRequest();
    run(
        [guard, id]() -> QCoro::Task<void> {
            auto call = Api::testimony().remove(id);
            co_await std::move(call);
            if (!guard.alive()) co_return;
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.overlay = true, .dialog = {.closesPage = true, .owner = this}});
}

}  // namespace velmar::member

#include "moc_testimony_user_details_page_controller.cpp"
