/*
 * Backs the form that edits or removes one of the member's testimonies. Loading or clearing sets
 * the record and the edited public flag together, and toggling changes the flag alone.
 * firstProblem must find nothing before submit runs, since submit relies on a readable category. A
 * successful update yields a Testimony merged from the reply, the record held by the form and the
 * current user.
 */
#include "core/_app/user/testimonies/testimony_user_details_page_controller.h"

#include "core/_app/user/member/member_list_page.h"

#include "core/features/apis/api.h"
#include "core/features/apis/testimony_api.h"
#include "core/features/testimony/domain/entities/testimony_category.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/valid.h"

namespace velmar::member {

TestimonyUserDetailsPageController::TestimonyUserDetailsPageController(QObject* parent) : RecordFormPage(parent) {}

void TestimonyUserDetailsPageController::clear() {
    m_testimony = Testimony{};
    // Taken from the fresh record, so the flag starts at the entity's own default.
    m_public = m_testimony.visibility;
}

bool TestimonyUserDetailsPageController::load(const QVariant& record) {
    const auto given = memberRecordOf<Testimony>(record);
    // Refused before a member is touched, so a wrong record leaves the form as it was.
    if (!given) return false;
    m_testimony = *given;
    m_public = m_testimony.visibility;
    return true;
}

QVariantList TestimonyUserDetailsPageController::categories() {
    QVariantList out;
    for (const TestimonyCategory c : testimonyCategoryValues())
        out.append(QVariantMap{{QStringLiteral("value"), enumToString(c)}, {QStringLiteral("label"), label(c)}});
    return out;
}

QString TestimonyUserDetailsPageController::categoryValue() const {
    // Going through the enum gives the same spelling as the values in categories(). A category
    // that cannot be read gives an empty string.
    const auto category = stringToTestimonyCategory(m_testimony.category);
    return category ? enumToString(*category) : QString();
}

void TestimonyUserDetailsPageController::setPublic(bool on) {
    if (m_public == on) return;
    m_public = on;
    emit formChanged();
}

std::optional<presenter::RecordFormPage::Problem> TestimonyUserDetailsPageController::firstProblem() const {
    if (!stringToTestimonyCategory(m_testimony.category) || !Valid::text(m_testimony.description, 6))
        return Problem{QString(), QStringLiteral("Preencha todos os campos obrigatórios.")};
    return std::nullopt;
}

namespace detail_testimony_user_details {
// The parameters are taken by value and so live in the coroutine's frame; the pending call does
// not depend on the controller or its members.
QCoro::Task<QVariant> updating(Testimony given, bool isPublic, TestimonyApi::Update changes) {
    auto call = Api::testimony().update(given.id.value_or(QString()), changes);
    const Testimony saved = co_await std::move(call);
    const auto& user = UserSMStore::instance()->current();
    // The reply is not used alone: visibility is the one that was sent, and church and approver
    // come from the record held before the update. The user is replaced only when the store has
    // one.
    Testimony result = saved.copyWith({.visibility = isPublic, .church = given.church});
    result.validatedBy = given.validatedBy;
    if (user) result.user = user->withTokens(std::nullopt, std::nullopt);
    co_return QVariant::fromValue(result);
}
}  // namespace detail_testimony_user_details

// The category is dereferenced without a test, which is valid only after firstProblem has accepted
// it.
QCoro::Task<QVariant> TestimonyUserDetailsPageController::submit() const {
    // The church's approval is kept: the held approver goes back with the update.
    TestimonyApi::Update changes{.validatedBy = m_testimony.validatedBy ? std::optional<QString>(m_testimony.validatedBy->id)
                                                                        : std::nullopt,
                                 .visibility = m_public,
                                 .category = memberName(*stringToTestimonyCategory(m_testimony.category)),
                                 .description = m_testimony.description};
    return detail_testimony_user_details::updating(m_testimony, m_public, changes);
}

QCoro::Task<bool> TestimonyUserDetailsPageController::removeRecord() const {
    return Api::testimony().remove(m_testimony.id.value_or(QString()));
}

}  // namespace velmar::member

#include "moc_testimony_user_details_page_controller.cpp"
