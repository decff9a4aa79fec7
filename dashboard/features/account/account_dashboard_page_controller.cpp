/*
 * Drives the account home by loading the balance and the receivables list side by side and turning
 * card taps into navigation. Whether the church has a recipient is settled at construction;
 * initState then either starts both loads or schedules a single move to the tax details. Balance
 * requests share one lane and report through balanceChanged and balanceLoadingChanged, while
 * m_list tracks its own loading. Without a recipient, loadMore and refresh do nothing.
 */
#include "dashboard/features/account/account_dashboard_page_controller.h"

#include "dashboard/features/account/account_support.h"
#include "dashboard/features/account/payables_list.h"
#include "core/features/apis/api.h"
#include "core/features/apis/church_api.h"
#include "core/features/payment/domain/entities/operations_params.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/configs/globals.h"

#include <QTimer>

namespace velmar::dashboard {

namespace {
// Balance requests run in this lane, so a newer one outdates the answer of an older one still
// under way.
constexpr int kBalanceLane = 1;
}

// m_ready is read from the store once and never updated, which is what lets the ready property be
// CONSTANT.
AccountDashboardPageController::AccountDashboardPageController(QObject* parent)
    : PageController(parent),
      m_list(account::makePayablesList(this, {})),
      m_ready(account::hasRecipient(ChurchSMStore::instance()->current())) {}

void AccountDashboardPageController::initState() {
    if (m_ready) {
        refresh();
        return;
    }
    // A second initState before the page is gone must not schedule another replacement. The timer
    // has this as its context, so it does not fire once the controller is destroyed.
    if (m_replaced) return;
    m_replaced = true;
    // After the current frame; the dashboard does not stay in the history.
    QTimer::singleShot(0, this, [this] {
        run([]() -> QCoro::Task<void> {
            co_await navigatorKey()->replaceTop(account::churchLocation(QStringLiteral("financial/tax-details")));
        });
    });
}

void AccountDashboardPageController::loadMore() {
    if (!m_ready) return;
    fetchBalance();
    // One receivables fetch at a time; the balance may be asked again.
    if (!m_list->model()->loading()) m_list->fetchMore();
}

void AccountDashboardPageController::refresh() {
    if (!m_ready) return;
    fetchBalance();
    // A list fetch already running is left to finish rather than restarted; the balance is
    // requested in either case.
    if (!m_list->model()->loading()) m_list->restart();
}

// Raises the loading flag before the request starts and lowers it on both ways out, the answer and
// onError. The previous amounts stay in m_balance until a new answer replaces them, so a failure
// does not reset them to 0.
void AccountDashboardPageController::fetchBalance() {
    m_balanceLoading = true;
    emit balanceLoadingChanged();
    RunOptions options;
    options.dialog = account::closingDialog(this);
    options.onError = [this](const QString&) {
        m_balanceLoading = false;
        emit balanceLoadingChanged();
    };
    options.lane = kBalanceLane;
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = Api::church().balance(account::churchIdText());
            const BalanceEntity balance = co_await guard(std::move(call));
            // Both members are set before either signal, so a binding woken by balanceChanged
            // already sees the loading flag down.
            m_balance = balance;
            m_balanceLoading = false;
            emit balanceChanged();
            emit balanceLoadingChanged();
        },
        options);
}

// Changes only the shared setting. No balance signal is needed, because the amount texts carry
// their hiding marks whether amounts are hidden or not.
void AccountDashboardPageController::toggleHideAmount() {
    SettingsSMStore* settings = SettingsSMStore::instance();
    settings->setIsHideAmount(!settings->hideAmount());
}

// Maps a target to its tail and puts the current church in front: with church id 7, "day" gives
// /igreja/7/account/day-details. "support" is answered before the lookup because its path has no
// church part, and an unknown target gives an empty string, which open takes as nothing to do.
QString AccountDashboardPageController::locationOf(const QString& target) {
    static const QHash<QString, QString> tails{{QStringLiteral("available"), QStringLiteral("account/operations")},
                                               {QStringLiteral("waiting"), QStringLiteral("account/payables")},
                                               {QStringLiteral("transferred"), QStringLiteral("account/withdrawals")},
                                               {QStringLiteral("withdraw"), QStringLiteral("account/withdrawals/create")},
                                               {QStringLiteral("extracts"), QStringLiteral("account/extracts")},
                                               {QStringLiteral("day"), QStringLiteral("account/day-details")},
                                               {QStringLiteral("withdrawals"), QStringLiteral("account/withdrawals")},
                                               {QStringLiteral("cards"), QStringLiteral("account/my-cards")},
                                               {QStringLiteral("fees"), QStringLiteral("financial/fees-and-terms")},
                                               {QStringLiteral("tax"), QStringLiteral("financial/tax-details")}};
    if (target == QLatin1String("support")) return QStringLiteral("/suporte/home");
    const auto it = tails.constFind(target);
    return it == tails.constEnd() ? QString() : account::churchLocation(*it);
}

void AccountDashboardPageController::open(const QString& target) {
    const QString location = locationOf(target);
    if (location.isEmpty()) return;
    // The record type depends on the target: the two operations pages get OperationsParams with a
    // status and an amount, "withdraw" gets a bare qint64 in cents, and the rest get an invalid
    // QVariant. Note that the target "waiting" travels as the status "waiting_funds".
    QVariant record;
    if (target == QLatin1String("available"))
        record = QVariant::fromValue(OperationsParams{QStringLiteral("available"), available()});
    else if (target == QLatin1String("waiting"))
        record = QVariant::fromValue(OperationsParams{QStringLiteral("waiting_funds"), waitingFunds()});
    else if (target == QLatin1String("withdraw"))
        record = QVariant::fromValue(available());
    account::pushFrom(this, location, record);
}

QString AccountDashboardPageController::availableText() const { return account::hideableMoney(available()); }
QString AccountDashboardPageController::waitingFundsText() const { return account::hideableMoney(waitingFunds()); }
QString AccountDashboardPageController::transferredText() const { return account::hideableMoney(transferred()); }

QVariant AccountDashboardPageController::payableAt(int row) const {
    const auto p = account::payableAt(m_list, row);
    return p ? QVariant::fromValue(*p) : QVariant();
}

}  // namespace velmar::dashboard

#include "moc_account_dashboard_page_controller.cpp"
