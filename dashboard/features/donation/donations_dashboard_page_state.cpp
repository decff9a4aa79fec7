/*
 * Decides what the donation module shows for the current church, and leads to the tax details when
 * payments cannot be received yet. The gate is not stored: it is worked out on each read, and the
 * store's `currentChanged` is passed on as `gateChanged` so that views read it again. `initState`
 * replaces the top page with the tax details, while `resolve` pushes them over it.
 */
#include "dashboard/features/donation/donations_dashboard_page_state.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

#include <QTimer>

namespace velmar::dashboard {

DonationsDashboardPageState::DonationsDashboardPageState(QObject* parent) : PageController(parent) {
    connect(ChurchSMStore::instance(), &ChurchSMStore::currentChanged, this, &DonationsDashboardPageState::gateChanged);
}

std::optional<Church> DonationsDashboardPageState::currentChurch() { return ChurchSMStore::instance()->current(); }

bool DonationsDashboardPageState::hasRecipient(const std::optional<Church>& church) {
    return church && church->recipientId && Valid::text(*church->recipientId);
}

// The order matters: a church with status "refused" but no recipient is "incomplete". Passing the
// first test also proves that the church is there, which the next line relies on.
QString DonationsDashboardPageState::gateOf(const std::optional<Church>& church) {
    if (!hasRecipient(church)) return QStringLiteral("incomplete");
    if (church->status == QStringLiteral("refused")) return QStringLiteral("refused");
    return QStringLiteral("menu");
}

QString DonationsDashboardPageState::taxDetailsLocation() {
    const auto church = currentChurch();
    return QStringLiteral("/igreja/") + (church ? church->id : QString()) + QStringLiteral("/financial/tax-details");
}

void DonationsDashboardPageState::initState() {
    if (m_replaced || hasRecipient(currentChurch())) return;
    // Set before the timer is queued, so a second call made before it fires cannot schedule
    // another replacement.
    m_replaced = true;
    // After the current frame, and only while the shell is still there (the timer dies with it).
    QTimer::singleShot(0, this, [this] {
        run([]() -> QCoro::Task<void> { co_await navigatorKey()->replaceTop(taxDetailsLocation()); }, {.setsBusy = false});
    });
}

void DonationsDashboardPageState::resolve() {
    run([]() -> QCoro::Task<void> { co_await navigatorKey()->pushForResult(taxDetailsLocation()); },
        {.setsBusy = false});
}

void DonationsDashboardPageState::goBack() { navigatorKey()->pop(); }

}  // namespace velmar::dashboard

#include "moc_donations_dashboard_page_state.cpp"
