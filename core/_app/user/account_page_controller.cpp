/*
 * Serves the account pages from the user store and loads the section list of the member's own
 * page. The getters of AccountPageController read the store on each call, so passing on its change
 * signal is enough to refresh them. MyProfilePageController adds three pieces of state, m_loaded,
 * m_error and m_refreshing, from which the page derives its placeholder, retry action and spinner;
 * callApi moves them through a load.
 */
#include "core/_app/user/account_page_controller.h"

#include "core/features/apis/api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/globals.h"
#include "core/features/apis/auth_api.h"
#include "core/features/apis/module_section_api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/navigator_key.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/valid.h"


namespace velmar {

namespace {
const std::optional<User>& current() { return UserSMStore::instance()->current(); }
// Takes a pointer to one of User's optional members, so a missing user and an unset field both
// come out as "".
QString field(std::optional<QString> User::*member) {
    return current() ? ((*current()).*member).value_or(QString()) : QString();
}
}  // namespace

AccountPageController::AccountPageController(QObject* parent) : PageController(parent) {
    connect(UserSMStore::instance(), &UserSMStore::currentChanged, this, &AccountPageController::userChanged);
}

bool AccountPageController::signedIn() const { return current() && Valid::text(current()->id); }
bool AccountPageController::emailVerified() const { return current() && current()->isEmailVerified.value_or(false); }
QString AccountPageController::email() const { return field(&User::email); }
QString AccountPageController::userId() const { return current() ? current()->id : QString(); }
QString AccountPageController::name() const { return current() ? current()->name : QString(); }
QString AccountPageController::nickname() const { return field(&User::nickname); }
QString AccountPageController::username() const { return field(&User::username); }
QString AccountPageController::avatar() const { return field(&User::avatar); }
QString AccountPageController::initial() const { return name().trimmed().left(1).toUpper(); }

void AccountPageController::sendEmailVerification() {
    run([this](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::auth().sendEmailVerification();
        co_await guard(std::move(call));
        // Reached only when the call returns; a failure leaves the coroutine before the signal.
        emit emailSent();
    }, RunOptions{.overlay = true});
}

void MyProfilePageController::initState() {
    if (signedIn()) callApi();
}

void MyProfilePageController::callApi() {
    if (!m_error.isEmpty()) {
        // Clearing the text hides the retry action, and if no load has ever succeeded it also
        // brings the placeholder back, since sectionsLoading needs both no list and no error.
        m_error.clear();
        emit sectionsChanged();
    }
    m_refreshing = true;
    emit sectionsChanged();
    RunOptions options;
    options.presentation = Presentation::Silent;
    options.setsBusy = false;
    options.lane = 0;
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            QString failure;
            QList<ModuleSection> list;
            // The failure is caught here and not left to run, so that the lines after it still
            // store the text and end the refresh.
            try {
                auto call = Api::moduleSection().list();
                list = co_await guard(std::move(call));
            } catch (const std::exception& e) {
                failure = presenter::ErrorSink::messageOf(e);
            }
            if (failure.isEmpty()) {
                m_sections.assign(std::move(list));
                m_loaded = true;
            } else {
                // m_sections and m_loaded stay untouched, so a list loaded earlier remains beside
                // the error.
                m_error = failure;
            }
            m_refreshing = false;
            emit sectionsChanged();
        },
        options);
}

void MyProfilePageController::openEditor() {
    // Without a user id the path would have an empty segment: "/u//profile/edit".
    if (signedIn()) NavigatorKey::instance()->go(QStringLiteral("/u/") + userId() + QStringLiteral("/profile/edit"));
}

void MyProfilePageController::signOut() {
    NavigatorKey::instance()->go(startup().logoutRoute, NavigatorKey::Mode::ClearStack);
}

}  // namespace velmar

#include "moc_account_page_controller.cpp"
