/*
 * Takes an e-mail address, asks the service about it and pushes the page that fits the answer.
 * submit() validates the text, begins a request and builds the redirect suffix, then hands all
 * three to checkEmailAndContinue, which the onboarding page uses as well. The church card draws on
 * two sources, the route's query and the church store, so a change in either one emits
 * churchChanged.
 */
#include "core/_app/auth/check_email_page_controller.h"

#include "core/_app/auth/auth_flow.h"
#include "core/features/user/data/user_db.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"
#include "core/shared/domain/domain_error.h"
#include "core/shared/utils/valid.h"

namespace velmar::auth {

QCoro::Task<void> checkEmailAndContinue(presenter::RequestGuard guard, QString email, QString suffix) {
    CheckIfUserExistsParams answer;
    try {
        auto checking = Api::auth().verifyEmail(email);
        answer = co_await std::move(checking);
    } catch (const DomainError& e) {
        // An unknown address is no failure: it goes on to the registration.
        if (e.kind() != DomainError::accountNotFound) throw;
        // The registration page gets the bare address as its record, while the pages below get the
        // service's whole answer.
        if (guard.alive()) push(QStringLiteral("/auth/user/register/basic") + suffix, email);
        co_return;
    }
    // The page may have gone away during the wait; a late answer must not push a page over
    // whatever is shown now.
    if (!guard.alive()) co_return;
    const QString target = answer.userExists ? QStringLiteral("/auth/user/login") : QStringLiteral("/auth/complete-account");
    push(target + suffix, QVariant::fromValue(answer));
}

CheckEmailPageController::CheckEmailPageController(QObject* parent) : PageController(parent) {
    connect(churchSM(), &ChurchSMStore::currentChanged, this, &CheckEmailPageController::churchChanged);
}

void CheckEmailPageController::setQuery(const QVariantMap& query) {
    if (query == m_query) return;
    m_query = query;
    emit queryChanged();
    // showChurchCard reads "type" from the query, so a new query can show or hide the card with
    // the church unchanged.
    emit churchChanged();
}

void CheckEmailPageController::setEmail(const QString& email) {
    if (email == m_email) return;
    m_email = email;
    emit emailChanged();
    // An edit takes down the error about the earlier text.
    setEmailError({});
}

void CheckEmailPageController::setEmailError(const QString& error) {
    if (error == m_emailError) return;
    m_emailError = error;
    emit emailErrorChanged();
}

bool CheckEmailPageController::showChurchCard() const {
    if (m_query.value(QStringLiteral("type")).toString() != QLatin1String("church")) return false;
    const auto& church = churchSM()->current();
    // A current church with an empty id counts as none, so the card stays hidden.
    return church && !church->id.isEmpty();
}

QString CheckEmailPageController::churchName() const {
    const auto& church = churchSM()->current();
    return church ? church->name : QString();
}

QString CheckEmailPageController::churchLogo() const {
    const auto& church = churchSM()->current();
    const QString logo = church ? church->logo.value_or(QString()) : QString();
    // Six characters or fewer cannot be a picture address.
    return logo.size() > 6 ? logo : QString();
}

void CheckEmailPageController::initState() {
    run([]() -> QCoro::Task<void> {
        auto removing = UserDB::remove();
        co_await std::move(removing);
    }, RunOptions{.presentation = Presentation::Silent, .setsBusy = false});
}

void CheckEmailPageController::submit() {
    if (!Valid::validateEmail(m_email)) {
        setEmailError(QStringLiteral("Digite um e-mail válido. Você pode usar letras, números e ._-@"));
        return;
    }
    const presenter::RequestGuard guard = beginRequest();
    const QString email = m_email;
    const QString suffix = redirectSuffix(m_query);
    // This lambda is no coroutine itself: it passes its captures by value, so the running task has
    // its own copies and later typing does not change the request.
    run([guard, email, suffix]() { return checkEmailAndContinue(guard, email, suffix); }, RunOptions{.overlay = true});
}

}  // namespace velmar::auth

#include "moc_check_email_page_controller.cpp"
