#include "check_email_page_controller.h"

#include "auth_flow.h"
#include "core/features/user/data/user_db.h"
#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"
#include "core/shared/domain/domain_error.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"

namespace velmar::auth {

using presenter::UiFeedback;

QCoro::Task<void> checkEmailAndContinue(presenter::RequestGuard guard, QString email, QString suffix) {
    UiFeedback::instance()->showLoading();
    try {
        auto checking = Api::auth().verifyEmail(email);
        const CheckIfUserExistsParams answer = co_await std::move(checking);
        UiFeedback::instance()->removeAll();
        if (!guard.alive()) co_return;
        const QString target = answer.userExists ? QStringLiteral("/auth/user/login") : QStringLiteral("/auth/complete-account");
        push(target + suffix, QVariant::fromValue(answer));
    } catch (const DomainError& e) {
        UiFeedback::instance()->removeAll();
        if (!guard.alive()) co_return;
        if (e.kind() == DomainError::accountNotFound) push(QStringLiteral("/auth/user/register/basic") + suffix, email);
        else showErrorDialog(QString::fromUtf8(e.what()));
    } catch (const std::exception& e) {
        UiFeedback::instance()->removeAll();
        if (guard.alive()) showErrorDialog(QString::fromUtf8(e.what()));
    }
}

CheckEmailPageController::CheckEmailPageController(QObject* parent) : PageController(parent) {
    connect(churchSM(), &ChurchSMStore::currentChanged, this, &CheckEmailPageController::churchChanged);
}

void CheckEmailPageController::setQuery(const QVariantMap& query) {
    if (query == m_query) return;
    m_query = query;
    emit queryChanged();
    emit churchChanged();
}

void CheckEmailPageController::setEmail(const QString& email) {
    if (email == m_email) return;
    m_email = email;
    emit emailChanged();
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
    return church && !church->id.isEmpty();
}

QString CheckEmailPageController::churchName() const {
    const auto& church = churchSM()->current();
    return church ? church->name : QString();
}

QString CheckEmailPageController::churchLogo() const {
    // The church store keeps no logo address yet: the card shows without the logo circle.
    return QString();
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
    run([guard, email, suffix]() { return checkEmailAndContinue(guard, email, suffix); },
        RunOptions{.presentation = Presentation::Silent});
}

}  // namespace velmar::auth
