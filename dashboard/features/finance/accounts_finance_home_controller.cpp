#include "dashboard/features/finance/accounts_finance_home_controller.h"

#include "dashboard/features/finance/current_church_id.h"

#include "core/features/apis/api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::finance {

namespace detail_accounts_home {

QCoro::Task<presenter::PageResult> fetchAccountsPage(presenter::PageRequest request) {
    auto call = Api::finance().listAccounts(currentChurchId(), request.limit, request.offset);
    const ListResponse<AccountFinanceEntity> page = co_await std::move(call);
    presenter::PageResult result{{}, static_cast<int>(page.totalCount), static_cast<int>(page.totalPages)};
    for (const AccountFinanceEntity& a : page.items)
        result.items.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(a), accountRow(a)}));
    co_return result;
}
}  // namespace detail_accounts_home

QVariantMap accountRow(const AccountFinanceEntity& a) {
    QVariantMap row = json::toVariant(a.toMap()).toMap();
    row.insert(QStringLiteral("tone"), a.balance > 0   ? QStringLiteral("success")
                                       : a.balance < 0 ? QStringLiteral("error")
                                                       : QStringLiteral("warning"));
    // The avatar: the bank's logo when the resource is an image address, else its icon.
    row.insert(QStringLiteral("hasLogo"), Valid::isValidImageURL(a.resource));
    row.insert(QStringLiteral("hasColor"), a.color && Valid::text(*a.color));
    row.insert(QStringLiteral("descriptionText"),
               a.description && !a.description->isEmpty() ? *a.description : QStringLiteral("Sem descrição"));
    return row;
}

void ArchivedAccountsModel::setArchived(bool on) {
    if (on == m_archived) return;
    m_archived = on;
    refilter();
    emit archivedChanged();
}

bool ArchivedAccountsModel::accepts(const QVariantMap& record) const {
    return record.value(QStringLiteral("isArchived")).toBool() == m_archived;
}

AccountsFinanceHomeController::AccountsFinanceHomeController(QObject* parent)
    : PageController(parent),
      m_list(new presenter::PagedListController(kPageSize, &detail_accounts_home::fetchAccountsPage, this)),
      m_shown(new ArchivedAccountsModel(this)),
      m_navigate(navigation::pushForResult()) {
    m_shown->setSourceModel(m_list->model());
    // A failed page shows the dialog and leaves the module once it is closed.
    m_list->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] { setLoaded(true); });
}

QString AccountsFinanceHomeController::selectedFilter() const {
    return m_shown->archived() ? QStringLiteral("Arquivadas") : QStringLiteral("Ativas");
}

void AccountsFinanceHomeController::setSelectedFilter(const QString& label) {
    if (label != QLatin1String("Ativas") && label != QLatin1String("Arquivadas")) return;
    const bool archived = label == QLatin1String("Arquivadas");
    if (archived == m_shown->archived()) return;
    m_shown->setArchived(archived);
    emit selectedFilterChanged();
}

void AccountsFinanceHomeController::setGridView(bool on) {
    if (on == m_grid) return;
    m_grid = on;
    emit isGridViewChanged();
}

void AccountsFinanceHomeController::setLoaded(bool on) {
    if (on == m_loaded) return;
    m_loaded = on;
    emit loadedChanged();
}

void AccountsFinanceHomeController::initState() { m_list->restart(); }

QString AccountsFinanceHomeController::money(qint64 cents, bool hidden) const {
    return QzFormat::money(cents, hidden);
}

void AccountsFinanceHomeController::openAccount(int row, const QString& id) {
    const int source = m_shown->sourceRow(row);
    if (source < 0) return;
    const auto account = m_list->model()->recordAt<AccountFinanceEntity>(source, id);
    if (!account) return;
    const QString location = QStringLiteral("/igreja/") + currentChurchId() +
                             QStringLiteral("/manager/finance/accounts/detalhes/") + account->id.value_or(QString());
    openAndRefresh(location, QVariant::fromValue(*account), true);
}

void AccountsFinanceHomeController::createAccount() {
    openAndRefresh(QStringLiteral("/igreja/") + currentChurchId() +
                       QStringLiteral("/manager/finance/accounts/new"),
                   QVariant(), false);
}

void AccountsFinanceHomeController::openAndRefresh(const QString& location, const QVariant& record, bool alsoOnTrue) {
    run(
        [this, location, record, alsoOnTrue](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = m_navigate(location, record);
            const QVariant result = co_await guard(std::move(pending));
            const bool saved = result.metaType() == QMetaType::fromType<AccountFinanceEntity>();
            const bool changed = alsoOnTrue && result.metaType() == QMetaType::fromType<bool>() && result.toBool();
            if (saved || changed) emit refreshAllRequested();
        },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::finance

#include "moc_accounts_finance_home_controller.cpp"
