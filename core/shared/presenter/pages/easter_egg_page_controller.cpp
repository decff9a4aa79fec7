/*
 * Edits copies of two start-up values and writes them back only on save. Saving signs the user out
 * first if the gateway changes, then stores both values, announces them and navigates to "/".
 */
#include "core/shared/presenter/pages/easter_egg_page_controller.h"

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/containers/kit_session.h"

namespace velmar::presenter {

EasterEggPageController::EasterEggPageController(QObject* parent)
    : PageController(parent),
      m_highVersion(startup().apiVersion != startup().baseApiVersion),
      m_sandbox(startup().devGateway) {}

void EasterEggPageController::setHighVersion(bool on) {
    if (on == m_highVersion) return;
    m_highVersion = on;
    emit changed();
}

void EasterEggPageController::setSandbox(bool on) {
    if (on == m_sandbox) return;
    m_sandbox = on;
    emit changed();
}

void EasterEggPageController::save() {
    run([this]() -> QCoro::Task<void> {
        auto task = saveAndRestart();
        co_await std::move(task);
    });
}

QCoro::Task<void> EasterEggPageController::saveAndRestart() {
    // Both choices are read before the first wait, so a switch flipped during sign-out does not
    // affect this save.
    const bool devGateway = m_sandbox;
    // With base 3 and current 5 the switch opens on, and saving it unchanged stores 999, not 5.
    const int apiVersion = m_highVersion ? kHighApiVersion : startup().baseApiVersion;
    emit saved();
    if (devGateway != startup().devGateway) {
        // One gateway's tokens never reach the other: sign out while the old gateway holds.
        // The API version alone keeps the session.
        auto out = navigatorKey()->goAndWait(QStringLiteral("/auth/user/logout"));
        co_await std::move(out);
    }
    startup().devGateway = devGateway;
    startup().apiVersion = apiVersion;
    // Announced once both values are stored and before the home page opens, so listeners never see
    // half a change.
    KitSession::instance()->notifyStartupChanged();
    auto home = navigatorKey()->goAndWait(QStringLiteral("/"));
    co_await std::move(home);
}

}  // namespace velmar::presenter

#include "moc_easter_egg_page_controller.cpp"
