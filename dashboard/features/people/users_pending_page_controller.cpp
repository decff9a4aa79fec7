/*
 * Loads the pending links page by page and shows them through a proxy that hides the rows the
 * chosen chip does not want. Choosing a chip sends no request: it changes the proxy's rule, which
 * is run again over the rows already loaded. Views therefore work with the proxy's row numbers,
 * and loadedRow() translates them back to the loaded list. When an opened link comes back changed,
 * the base class updates the row first and the rule is then applied again.
 */
#include "dashboard/features/people/users_pending_page_controller.h"

#include "core/features/apis/api.h"

namespace velmar::people {

void PendingChipFilter::setKeep(Keep keep) {
    m_keep = keep;
    invalidateFilter();
}

bool PendingChipFilter::filterAcceptsRow(int row, const QModelIndex& parent) const {
    if (m_keep == Keep::all) return true;
    const QModelIndex index = sourceModel()->index(row, 0, parent);
    // The role number is looked up by name, so "awaitsApproval" has to be among the keys given to
    // setRoleKeys(). If it were not, key() would return 0, which is Qt's display role, and the
    // split would rest on the wrong value.
    const bool approve = sourceModel()->data(index, sourceModel()->roleNames().key("awaitsApproval")).toBool();
    return m_keep == Keep::toApprove ? approve : !approve;
}

UsersPendingPageController::UsersPendingPageController(QObject* parent)
    : PeopleListState(parent), m_shown(new PendingChipFilter(this)), m_chip(chips().first()) {
    list()->model()->setRoleKeys(pendingRowKeys());
    m_shown->setSourceModel(list()->model());
    // emptyText() is chosen by the chip, so each chip change must announce that text too.
    connect(this, &UsersPendingPageController::chipChanged, this, &UsersPendingPageController::emptyTextChanged);
}

QStringList UsersPendingPageController::chips() {
    return {QStringLiteral("Todos"), QStringLiteral("Pessoas para aprovar"), QStringLiteral("Pessoas para vincular")};
}

QString UsersPendingPageController::emptyText() const {
    const QStringList all = chips();
    if (m_chip == all.at(0)) return QStringLiteral("Ainda não há pessoas pendentes. Assim que houver, você verá todas aqui.");
    if (m_chip == all.at(1)) return QStringLiteral("Ainda não há pessoas para aprovar. Assim que houver, você verá todas aqui.");
    return QStringLiteral("Ainda não há pessoas para vincular. Assim que houver, você verá todas aqui.");
}

void UsersPendingPageController::filterPeople(const QString& chip) {
    const QStringList all = chips();
    m_shown->setKeep(chip == all.at(0)   ? PendingChipFilter::Keep::all
                     : chip == all.at(1) ? PendingChipFilter::Keep::toApprove
                                         : PendingChipFilter::Keep::toLink);
    // Tested only after setKeep(), so a call with the current chip still filters the rows again;
    // foldBackResult() relies on this. Only the signal is spared.
    if (m_chip == chip) return;
    m_chip = chip;
    emit chipChanged();
}

// With "Pessoas para vincular" chosen and loaded rows that await approval yes, no, yes, no, shown
// row 1 is loaded row 3. A row outside the shown list gives -1.
int UsersPendingPageController::loadedRow(int shownRow) const {
    return m_shown->mapToSource(m_shown->index(shownRow, 0)).row();
}

void UsersPendingPageController::foldBackResult(const QVariant& result, const QVariant& openedId) {
    PeopleListState::foldBackResult(result, openedId);
    filterPeople(m_chip);
}

// Builds its rows with pendingRow, the same function rowFor() uses, so loaded and updated rows
// carry the same keys.
QCoro::Task<presenter::PageResult> UsersPendingPageController::fetchPage(presenter::PageRequest request) {
    auto call = Api::people().listPendingsUsers(currentChurchId(), request.offset);
    const ListResponse<People> page = co_await std::move(call);
    co_return pageResultOf(page, &pendingRow);
}

}  // namespace velmar::people

#include "moc_users_pending_page_controller.cpp"
