/*
 * Sets up the groups list: its two chip rows, the fetch behind each page and the wording shown
 * when nothing is listed. A chosen chip value travels in the request's filters, and fetchGroups
 * looks it up under the same key strings that statusChips declares, so both places must change
 * together. The empty-state text depends on the order of those rows instead of their keys.
 */
#include "dashboard/features/group/groups_dashboard_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/group_api.h"
#include "dashboard/ui/shell/module_list_fold.h"

namespace velmar::group {

namespace detail_groups_dashboard {
std::optional<QString> filterText(const QVariantMap& filters, const QString& key) {
    const QVariant value = filters.value(key);
    return value.isValid() ? std::optional<QString>(value.toString()) : std::nullopt;
}

QCoro::Task<presenter::PageResult> fetchGroups(presenter::PageRequest request) {
    // The church id is read anew for each page fetched; the controller keeps no copy of it.
    auto call = Api::group().listByChurchDashboard(ChurchSMStore::instance()->currentId(), request.offset,
                                                   filterText(request.filters, QStringLiteral("visibilityStatus")),
                                                   filterText(request.filters, QStringLiteral("subscriptionStatus")));
    const ListResponse<Group> page = co_await std::move(call);
    co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}

QList<presenter::FilterChipRow> statusChips() {
    return {{QStringLiteral("visibilityStatus"),
             QStringLiteral("visibilityStatus"),
             {{QStringLiteral("Todos"), QVariant()},
              {QStringLiteral("Privado"), QStringLiteral("private")},
              {QStringLiteral("Não listado"), QStringLiteral("unlisted")},
              {QStringLiteral("Público"), QStringLiteral("public")}}},
            {QStringLiteral("subscriptionStatus"),
             QStringLiteral("subscriptionStatus"),
             {{QStringLiteral("Todos"), QVariant()},
              {QStringLiteral("Aberto"), QStringLiteral("open")},
              {QStringLiteral("Fechado"), QStringLiteral("closed")}}}};
}
}  // namespace detail_groups_dashboard

GroupsDashboardPageController::GroupsDashboardPageController(QObject* parent)
    : RecordListPage({.moduleSegment = QStringLiteral("groups"),
                      .chips = detail_groups_dashboard::statusChips(),
                      .fetch = &detail_groups_dashboard::fetchGroups,
                      .pageSize = kPageSize},
                     parent) {
    list()->setLoadingOverlay(true);
    dashboard::closeOnEveryFailedLoad(list());
}

QString GroupsDashboardPageController::emptyText() const {
    const QStringList chips = list()->selectedLabels();
    const bool byVisibility = chips.value(0) != QStringLiteral("Todos");
    const bool bySubscription = chips.value(1) != QStringLiteral("Todos");
    // The combined case has to be tested first, or the visibility branch would answer for it.
    if (byVisibility && bySubscription)
        return QStringLiteral("Ainda não há grupos com os status de visibilidade e inscrição selecionados. "
                              "Assim que houver, você verá todos aqui.");
    if (byVisibility)
        return QStringLiteral("Ainda não há grupos com o status de visibilidade selecionado. Assim que houver, você verá todos aqui.");
    if (bySubscription)
        return QStringLiteral("Ainda não há grupos com o status de inscrição selecionado. Assim que houver, você verá todos aqui.");
    return QStringLiteral("Ainda não há grupos cadastrados. Assim que houver, você verá todos aqui.");
}

// The row number alone could point to another group once the list has changed, so the id must
// match too.
void GroupsDashboardPageController::openGroup(int row, const QString& id) {
    if (dashboard::rowStillHolds(list()->model(), row, id)) open(row);
}

QVariant GroupsDashboardPageController::recordOf(const QVariantMap& row) const { return dashboard::typedRecordOf<Group>(row); }

QVariantMap GroupsDashboardPageController::rowOfResult(const QVariant& result) const {
    return dashboard::rowOfTypedResult<Group>(result);
}

}  // namespace velmar::group

#include "moc_groups_dashboard_page_controller.cpp"
