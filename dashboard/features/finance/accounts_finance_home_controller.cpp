/*
 * Loads the church's accounts page by page, turns each into a display row and switches between
 * active and archived ones by filtering what is loaded. fetchAccountsPage pairs each entity with
 * its accountRow map; ArchivedAccountsModel filters on the map, while opening an account checks
 * the entity. Because that filter sits between the list and the view, a shown row number has to be
 * mapped back to a source row before the list can use it. Results of opened pages come back
 * through foldBackResult.
 */
#include "dashboard/features/finance/accounts_finance_home_controller.h"

#include "dashboard/features/finance/finance_navigation.h"

#include "core/features/apis/api.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/valid.h"
#include "core/commons/icons/icon_adapter.h"
#include "core/shared/configs/globals.h"

namespace velmar::finance {

namespace detail_accounts_home {

// The request is taken by value because the coroutine can outlive the call that started it; a
// reference could dangle after the co_await.
QCoro::Task<presenter::PageResult> fetchAccountsPage(presenter::PageRequest request) {
    auto call = Api::finance().listAccounts(currentChurchId(), request.limit, request.offset);
    const ListResponse<AccountFinanceEntity> page = co_await std::move(call);
    presenter::PageResult result{{}, static_cast<int>(page.totalCount), static_cast<int>(page.totalPages)};
    for (const AccountFinanceEntity& a : page.items)
        result.items.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(a), accountRow(a)}));
    co_return result;
}
}  // namespace detail_accounts_home

QString accountIconName(const std::optional<QString>& resource) {
    return resource && !resource->isEmpty() ? *resource : IconAdapter::defaultIconName();
}

QVariantMap accountRow(const AccountFinanceEntity& a) {
    // The entity's own fields go in first, so the keys inserted below replace any of the same
    // name. A balance of 1500 gives "success", -1 gives "error" and 0 gives "warning".
    QVariantMap row = json::toVariant(a.toMap()).toMap();
    row.insert(QStringLiteral("tone"), a.balance > 0   ? QStringLiteral("success")
                                       : a.balance < 0 ? QStringLiteral("error")
                                                       : QStringLiteral("warning"));
    // The avatar: the bank's logo when the resource is an image address, else its icon.
    row.insert(QStringLiteral("hasLogo"), Valid::isValidImageURL(a.resource));
    row.insert(QStringLiteral("hasColor"), a.color && Valid::text(*a.color));
    row.insert(QStringLiteral("iconName"), accountIconName(a.resource));
    row.insert(QStringLiteral("descriptionText"),
               a.description && !a.description->isEmpty() ? *a.description : QStringLiteral("Sem descrição"));
    return row;
}

void ArchivedAccountsModel::setArchived(bool on) {
    if (on == m_archived) return;
    // The flag must change before refilter(), because accepts() compares each record with it.
    m_archived = on;
    refilter();
    emit archivedChanged();
}

bool ArchivedAccountsModel::accepts(const QVariantMap& record) const {
    // A record without the key reads as false and so counts as active.
    return record.value(QStringLiteral("isArchived")).toBool() == m_archived;
}

AccountsFinanceHomeController::AccountsFinanceHomeController(QObject* parent)
    : RecordListPage({.moduleSegment = QStringLiteral("accounts"),
                      .fetch = &detail_accounts_home::fetchAccountsPage,
                      .pageSize = kPageSize},
                     parent),
      m_shown(new ArchivedAccountsModel(this)) {
    // The base class is built before m_shown, so list() can already be used here.
    m_shown->setSourceModel(list()->model());
    // A failed page shows the dialog and leaves the module once it is closed.
    list()->setClosesOnFirstPageFailure(false);
    list()->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
}

QString AccountsFinanceHomeController::selectedFilter() const {
    return m_shown->archived() ? QStringLiteral("Arquivadas") : QStringLiteral("Ativas");
}

void AccountsFinanceHomeController::setSelectedFilter(const QString& label) {
    // An unknown label leaves the filter as it is, and choosing the current one again emits
    // nothing.
    if (label != QLatin1String("Ativas") && label != QLatin1String("Arquivadas")) return;
    const bool archived = label == QLatin1String("Arquivadas");
    if (archived == m_shown->archived()) return;
    m_shown->setArchived(archived);
    emit selectedFilterChanged();
}

QString AccountsFinanceHomeController::money(qint64 cents, bool hidden) const {
    return QzFormat::money(cents, hidden);
}

void AccountsFinanceHomeController::openAccount(int row) {
    // With the archived accounts hidden, shown row 0 may be source row 3; a negative result means
    // the row maps to nothing.
    const int source = m_shown->sourceRow(row);
    if (source < 0) return;
    if (list()->model()->recordAt(source).metaType() != QMetaType::fromType<AccountFinanceEntity>()) return;
    open(source);
}

QVariant AccountsFinanceHomeController::recordOf(const QVariantMap& row) const { return loadedRecordOf(row); }

QString AccountsFinanceHomeController::detailsLocation(const QString& id) const {
    return financeLocation(QStringLiteral("/accounts/detalhes/") + id);
}

QString AccountsFinanceHomeController::newLocation() const { return financeLocation(QStringLiteral("/accounts/new")); }

void AccountsFinanceHomeController::foldBackResult(const QVariant& result, const QVariant& openedId) {
    // The result's type decides: an account entity counts as saved whatever the id, while a bare
    // true counts only together with a non-empty opened id.
    const bool saved = result.metaType() == QMetaType::fromType<AccountFinanceEntity>();
    const bool opened = openedId.isValid() && !openedId.toString().isEmpty();
    const bool changed = opened && result.metaType() == QMetaType::fromType<bool>() && result.toBool();
    if (saved || changed) emit refreshAllRequested();
}

}  // namespace velmar::finance

#include "moc_accounts_finance_home_controller.cpp"
