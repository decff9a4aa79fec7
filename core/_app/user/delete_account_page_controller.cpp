/*
 * Supplies the texts of the account deletion page and runs its two actions, the deletion itself
 * and the support chat. The deletion moves on to the logout route only after the service has
 * answered; the chat link goes to the platform's link opener over a method channel.
 */
#include "core/_app/user/delete_account_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/user_api.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/configs/navigator_key.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/external_links.h"
#include "core/shared/utils/qz_format.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"


namespace velmar {


QString DeleteAccountPageController::accountLine() const {
    const auto& user = UserSMStore::instance()->current();
    // Without a signed-in user the line is empty; a user without a document still gets the name,
    // with an empty document passed to the formatter.
    if (!user) return {};
    return user->name + QStringLiteral(" (") + QzFormat::document(user->documentNumber.value_or(QString())) +
        QLatin1Char(')');
}

QString DeleteAccountPageController::supportChatUrl() {
    return links::whatsapp(DeploymentSettings::supportWhatsapp(), QStringLiteral("Encerrar conta"));
}

void DeleteAccountPageController::revealDetails() {
    // Repeated calls do nothing, so the change is signalled once.
    if (m_showDetails) return;
    m_showDetails = true;
    emit showDetailsChanged();
}

void DeleteAccountPageController::deleteAccount() {
    run([](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto call = Api::user().deleteAccount();
        co_await guard(std::move(call));
        // Comes after the await on purpose: a failed request leaves the coroutine before this
        // line, and the member stays signed in.
        NavigatorKey::instance()->go(QStringLiteral("/auth/user/logout"), NavigatorKey::Mode::ClearStack);
    }, RunOptions{.overlay = true});
}

void DeleteAccountPageController::openSupportChat() {
    const QString url = supportChatUrl();
    // There is no link without a support number, so the link opener is not called at all.
    if (url.isEmpty()) return;
    RunOptions options;
    options.setsBusy = false;
    run(
        [url]() -> QCoro::Task<void> {
            const QVariantMap args{{"url", url}};
            auto call = embedding::channel(QLatin1String(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), args);
            // Awaited so that a failed launch ends up in run(); the reply itself is not used.
            co_await std::move(call);
        },
        options);
}

}  // namespace velmar

#include "moc_delete_account_page_controller.cpp"
