/*
 * Drives the finance frame: which destination is selected, the key that identifies the destination
 * pages, and the creation shortcuts. A shortcut tap goes through openShortcut, which waits, pushes
 * the page built by shortcutLocation and hands that page's result to renewsFrame. Only a matching
 * record leads to refreshAllScreen and a new key, and the selected index is left as it was.
 */
#include "dashboard/features/finance/finance_shell_controller.h"

#include "dashboard/features/finance/current_church_id.h"

#include "core/features/finance/domain/entities/ledger_records.h"
#include "core/shared/configs/globals.h"
#include "core/shared/stores/church_sm_store.h"

#include "core/shared/utils/pause.h"
#include <QDateTime>

namespace velmar::finance {

namespace detail_finance_shell {
struct ShortcutRow {
    const char* label;
    const char* icon;
    const char* path;
};
// Rows stand in the order of the Shortcut enum, because shortcutLocation uses the enum value as
// the index here; openShortcut's upper bound also relies on costCenter being last.
const ShortcutRow kShortcuts[] = {
    {"Lançamento", "Icons.attachMoney", "transaction/new"},
    {"Conta", "Icons.account_balance_outlined", "accounts/new"},
    {"Categoria", "EvaIcons.gridOutline", "category/new"},
    {"Centro de Custos", "Icons.wallet_outlined", "cost-center/new"},
};

}  // namespace detail_finance_shell

// Compares the exact stored type, so a page closed without a record (an invalid QVariant) or with
// another class of record gives false.
bool renewsFrame(Shortcut shortcut, const QVariant& result) {
    switch (shortcut) {
    case Shortcut::transaction: return result.metaType() == QMetaType::fromType<TransactionFinanceEntity>();
    case Shortcut::account: return result.metaType() == QMetaType::fromType<AccountFinanceEntity>();
    case Shortcut::category: return result.metaType() == QMetaType::fromType<CategoryFinanceEntity>();
    case Shortcut::costCenter: return result.metaType() == QMetaType::fromType<CostCenterFinanceEntity>();
    }
    return false;
}

QString shortcutLocation(Shortcut shortcut, const QString& churchId) {
    return QStringLiteral("/igreja/") + churchId + QStringLiteral("/manager/finance/") +
           QString::fromLatin1(detail_finance_shell::kShortcuts[static_cast<int>(shortcut)].path);
}

FinanceShellController::FinanceShellController(QObject* parent)
    : PageController(parent) {}

void FinanceShellController::setSelectedIndex(int index) {
    if (index == m_selectedIndex) return;
    m_selectedIndex = index;
    emit selectedIndexChanged();
}

QVariantList FinanceShellController::shortcuts() const {
    QVariantList out;
    for (const auto& row : detail_finance_shell::kShortcuts)
        out.append(QVariantMap{{QStringLiteral("label"), QString::fromUtf8(row.label)},
                               {QStringLiteral("icon"), QString::fromLatin1(row.icon)}});
    return out;
}

void FinanceShellController::refreshAllScreen() {
    // The clock counts milliseconds, so the key ends in three zeros: 1700000000123 becomes
    // "1700000000123000".
    m_refreshKey = QString::number(QDateTime::currentMSecsSinceEpoch() * 1000);
    emit refreshKeyChanged();
}

void FinanceShellController::openShortcut(int index) {
    // Checked before the cast, since the value later indexes kShortcuts without another check.
    if (index < 0 || index > static_cast<int>(Shortcut::costCenter)) return;
    const auto shortcut = static_cast<Shortcut>(index);
    run([this, shortcut](presenter::RequestGuard guard) -> QCoro::Task<void> {
        auto pending = pauseFor(std::chrono::milliseconds(m_delayMs));
        co_await guard(std::move(pending));
        // The church is read after the pause, so the path uses the one current when the page
        // opens.
        auto pending2 = navigatorKey()->pushForResult(shortcutLocation(shortcut, currentChurchId()));
        const QVariant result = co_await guard(std::move(pending2));
        if (renewsFrame(shortcut, result)) refreshAllScreen();
    }, RunOptions{.setsBusy = false});
}

}  // namespace velmar::finance

#include "moc_finance_shell_controller.cpp"
