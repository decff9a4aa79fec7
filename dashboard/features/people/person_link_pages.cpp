/*
 * Chooses the page a church–person link is shown on and settles the link by code, approval or
 * refusal. The record set by the navigation lands in m_link, and the page name and display texts
 * are worked out from it on each read. A settled link goes as a People to leaveToPeopleModule,
 * which closes the routes in order and hands the result to the opener. The requests copy the id
 * and the code before they start, so a record set during the wait does not change what is sent.
 */
#include "dashboard/features/people/person_link_pages.h"

#include "dashboard/features/people/people_list_state.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"
#include "dashboard/settings/routers/router.h"

namespace velmar::people {

// Status decides first, and the code matters only while the link is pending. A pending " 123456 "
// trims to six characters and gives Approval, while "12345" or a missing code gives CodeEntry.
// "000000" also counts as a code here, although securityCode() shows nothing for it. A status not
// named here, "accepted" included, falls through to Detail.
PersonPage personPageFor(const People& link) {
    if (link.status == QLatin1String("pending"))
        return Valid::text(link.approvalCode.value_or(QString()).trimmed(), 6) ? PersonPage::Approval : PersonPage::CodeEntry;
    if (link.status == QLatin1String("denied") || link.status == QLatin1String("cancelled")) return PersonPage::NotAccepted;
    return PersonPage::Detail;
}

QCoro::Task<void> leaveToPeopleModule(QVariant result, bool pastPendingList) {
    // Reads the stack afresh on each call, because the pops below change what is on top. An empty
    // stack gives an empty name, which matches neither page.
    const auto topPage = [] {
        const auto& stack = routers::Router::instance()->stack();
        return stack.isEmpty() ? QString() : stack.last().page;
    };
    NavigatorKey* navigator = navigatorKey();
    // The person route must go first: only then does the top of the stack tell whether the pending
    // list was a route under it.
    navigator->popWithResult(result);
    // "Pendentes" is a route of its own or a destination of the people module's menu; only the
    // route closes, so the page that held the menu (and the church under it) stays.
    if (pastPendingList && topPage() == QLatin1String("UsersPendingPage")) navigator->pop();
    // Shown in a tab of the church home, the people module stays there with the result.
    if (topPage() == QLatin1String("ChurchHomePage")) co_return;
    auto replacing = navigator->replaceTop(peopleRoute());
    co_await std::move(replacing);
}

// The type must be exactly People, with no conversion tried, so a map with the same fields also
// ends as an empty link.
People linkOf(const QVariant& record) {
    return record.metaType() == QMetaType::fromType<People>() ? record.value<People>() : People{};
}

// Emits without comparing, so setting an equal record also makes the page read everything derived
// from the link again.
void PersonRecordController::setRecord(const QVariant& record) {
    m_link = linkOf(record);
    emit recordChanged();
}

// The switch has no default, so a compiler that warns about unhandled enum values points here when
// PersonPage grows. Without a case of its own, a new value would show as "detail".
QString UpdatePeoplePageController::page() const {
    switch (personPageFor(m_link)) {
    case PersonPage::Approval: return QStringLiteral("approval");
    case PersonPage::CodeEntry: return QStringLiteral("code");
    case PersonPage::NotAccepted: return QStringLiteral("notAccepted");
    case PersonPage::Detail: break;
    }
    return QStringLiteral("detail");
}

// --- code entry ----------------------------------------------------------------------------

void PeoplePendingController::setCode(const QString& code) {
    if (code == m_code) return;
    m_code = code;
    emit codeChanged();
}

// A code of any other length returns silently, with no request and no message. The id and the code
// are captured by value, so the coroutine does not touch the controller after the wait.
void PeoplePendingController::linkWithCode() {
    if (m_code.size() != kCodeLength) return;
    const QString id = m_link.id;
    const QString code = m_code;
    run(
        [id, code](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // Awaited without the guard, unlike the calls in updateConnection, so the code after
            // it still runs when the page has closed.
            auto linking = Api::people().link(id, code);
            const People stored = co_await std::move(linking);
            // The link is made: the toast stands even when the page closed meanwhile.
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Usuário vinculado com sucesso"));
            // Has to stand between the toast and the navigation: without it, a page closed during
            // the wait would lead to popping whichever route is on top by then.
            guard.endUnlessCurrent();
            co_await leaveToPeopleModule(QVariant::fromValue(stored), true);
        },
        RunOptions{.overlay = true});
}

// Pops without a result and sends nothing, so the link stays as it was and the typed code is
// dropped with the page.
void PeoplePendingController::later() { navigatorKey()->pop(); }

// --- approval ------------------------------------------------------------------------------

QString AwaitingChurchApprovalPageController::pendingSince() const {
    return QStringLiteral("Pendente desde ") + QzFormat::convertDate(m_link.createdAt, QStringLiteral("dd/MM/yyyy - HH:mm"));
}

// A missing code also comes back empty. The comparison is exact and untrimmed, so only the bare
// six zeros are hidden.
QString AwaitingChurchApprovalPageController::securityCode() const {
    const QString code = m_link.approvalCode.value_or(QString());
    return code == QLatin1String("000000") ? QString() : code;
}

QString AwaitingChurchApprovalPageController::requestLine() const {
    return m_link.user.name +
           QStringLiteral(" deseja se vincular a sua igreja. Você pode aceitar ou recusar a conexão.");
}

QVariant AwaitingChurchApprovalPageController::confirmation(bool approve) const {
    if (approve)
        return QVariantMap{{QStringLiteral("title"), QStringLiteral("Deseja aprovar este vínculo?")},
                {QStringLiteral("description"), QStringLiteral("Ao aprovar a conexão, a pessoa será vinculado à igreja.")},
                {QStringLiteral("confirm"), QStringLiteral("Aprovar")}};
    return QVariantMap{{QStringLiteral("title"), QStringLiteral("Deseja negar este vínculo?")},
            {QStringLiteral("description"), QStringLiteral("Ao negar a conexão, a pessoa não será vinculado à igreja.")},
            {QStringLiteral("confirm"), QStringLiteral("Negar")}};
}

// Changes only the status of a copy and leaves m_link alone: "accepted" becomes "cancelled",
// "pending" becomes "denied".
People AwaitingChurchApprovalPageController::refused() const {
    return m_link.copyWith({.status = m_link.status == QLatin1String("accepted") ? QStringLiteral("cancelled")
                                                                                : QStringLiteral("denied")});
}

// Everything but the church and the user comes from the server's reply, the status included.
People AwaitingChurchApprovalPageController::approved(const People& stored) const {
    return stored.copyWith({.church = m_link.church, .user = m_link.user});
}

void AwaitingChurchApprovalPageController::updateConnection(bool approve) {
    const QString id = m_link.id;
    // Built before the request, so the status handed back follows from the link as it was when the
    // refusal was sent.
    const People refusedLink = refused();
    run(
        [this, approve, id, refusedLink](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QVariant result;
            if (approve) {
                auto call = Api::people().link(id);
                // approved() reads m_link through this after the wait, so the call has to stay
                // wrapped in the guard.
                const People stored = co_await guard(std::move(call));
                result = QVariant::fromValue(approved(stored));
            } else {
                auto call = Api::people().unlink(id);
                co_await guard(std::move(call));
                result = QVariant::fromValue(refusedLink);
            }
            co_await leaveToPeopleModule(result, true);
        },
        RunOptions{.overlay = true});
}

}  // namespace velmar::people

#include "moc_person_link_pages.cpp"
