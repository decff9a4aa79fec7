/*
 * Asks the service for a church's validation link and shows it for a limited time. validateAccount
 * leaves the start view and runs the request; on success the reply lands in m_link and startTimer
 * begins the countdown, on failure the start view returns. tick then lowers m_remaining once a
 * second until it brings the start view back. The view reads getters over this state, and the one
 * changed signal refreshes them together.
 */
#include "dashboard/features/account/validate_account.h"

#include "dashboard/features/account/account_support.h"
#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/shared/utils/valid.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

namespace velmar::dashboard {

ValidateAccountPageController::ValidateAccountPageController(QObject* parent) : PageController(parent) {
    // A member of the controller: it stops when the page goes.
    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &ValidateAccountPageController::tick);
}

// Minutes are unpadded and seconds padded to two digits: 545 splits into 9 and 5 and reads "9:05".
QString ValidateAccountPageController::remainingText() const {
    return QString::number(m_remaining / 60) + QLatin1Char(':') + QStringLiteral("%1").arg(m_remaining % 60, 2, 10, QLatin1Char('0'));
}

QString ValidateAccountPageController::qrCode() const { return m_link ? m_link->base64.value_or(QString()) : QString(); }

bool ValidateAccountPageController::hasLink() const {
    return m_link && m_link->url && Valid::isValidUrl(*m_link->url);
}

// Two flags turn a second press away: m_loading while the request runs, m_startView while a link
// is on show.
void ValidateAccountPageController::validateAccount() {
    if (m_loading || !m_startView) return;
    m_loading = true;
    m_startView = false;
    emit changed();
    RunOptions options;
    options.dialog.owner = this;
    options.onError = [this](const QString&) {
        m_startView = true;
        emit changed();
    };
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // The destructor clears m_loading however the coroutine ends, by return or by
            // exception. It asks the guard first, because the page may be gone by then.
            struct LoadingEnds {
                presenter::RequestGuard guard;
                ValidateAccountPageController* page;
                ~LoadingEnds() {
                    if (!guard.alive()) return;
                    page->m_loading = false;
                    emit page->changed();
                }
            } ends{guard, this};
            // Closed meanwhile: no countdown.
            auto call = Api::church().generateValidateAccount(account::churchIdText());
            m_link = co_await guard(std::move(call));
            startTimer();
        },
        options);
}

// changed() here also publishes m_link, which was stored just before without a signal of its own.
void ValidateAccountPageController::startTimer() {
    m_remaining = kLinkSeconds;
    m_countdown.start();
    emit changed();
}

// From 1 the count falls to 0 and "0:00" stays for one more second; the tick after that stops the
// timer.
void ValidateAccountPageController::tick() {
    if (m_remaining <= 0) {
        m_countdown.stop();
        m_startView = true;
    } else {
        --m_remaining;
    }
    emit changed();
}

void ValidateAccountPageController::openLink() {
    if (!hasLink()) return;
    const QString url = *m_link->url;
    RunOptions options;
    options.setsBusy = false;
    run(
        [url]() -> QCoro::Task<void> {
            auto call = embedding::channel(QLatin1String(plugins::names::kLinkOpener))
                            ->invokeMethod(QStringLiteral("launch"), QVariantMap{{"url", url}});
            co_await std::move(call);
        },
        options);
}

}  // namespace velmar::dashboard

#include "moc_validate_account.cpp"
