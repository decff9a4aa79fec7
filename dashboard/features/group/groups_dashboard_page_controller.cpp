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
    auto call = Api::group().listByChurchDashboard(presenter::RecordListPage::churchId(), request.offset,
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
    : PageController(parent),
      m_groups(new presenter::ModuleListController(kPageSize, &detail_groups_dashboard::fetchGroups,
                                                   detail_groups_dashboard::statusChips(), this)) {
    m_groups->setLoadingOverlay(true);
    connect(m_groups, &presenter::ModuleListController::chipsChanged, this, &GroupsDashboardPageController::emptyTextChanged);
    // Any failed load, not only the first page (which the list closes on itself), ends with the
    // dialog and then the page closes.
    connect(m_groups->model(), &presenter::RecordListModel::errorChanged, this, [this] {
        const presenter::RecordListModel* rows = m_groups->model();
        if (!rows->error().isEmpty() && rows->count() > 0) emit m_groups->closeRequested();
    });
}

QString GroupsDashboardPageController::emptyText() const {
    const QStringList chips = m_groups->selectedLabels();
    const bool byVisibility = chips.value(0) != QStringLiteral("Todos");
    const bool bySubscription = chips.value(1) != QStringLiteral("Todos");
    if (byVisibility && bySubscription)
        return QStringLiteral("Ainda não há grupos com os status de visibilidade e inscrição selecionados. "
                              "Assim que houver, você verá todos aqui.");
    if (byVisibility)
        return QStringLiteral("Ainda não há grupos com o status de visibilidade selecionado. Assim que houver, você verá todos aqui.");
    if (bySubscription)
        return QStringLiteral("Ainda não há grupos com o status de inscrição selecionado. Assim que houver, você verá todos aqui.");
    return QStringLiteral("Ainda não há grupos cadastrados. Assim que houver, você verá todos aqui.");
}

void GroupsDashboardPageController::initState() { m_groups->reload(); }

void GroupsDashboardPageController::openGroup(int row, const QString& id) {
    const std::optional<Group> group = m_groups->model()->recordAt<Group>(row, id);
    if (!group || !group->id) return;
    dashboard::openAndFoldBack<Group>(this, m_groups, dashboard::churchAreaLocation(QStringLiteral("/groups/detalhes/") + *group->id),
                                      QVariant::fromValue(*group), id);
}

void GroupsDashboardPageController::newGroup() {
    dashboard::openAndFoldBack<Group>(this, m_groups, dashboard::churchAreaLocation(QStringLiteral("/groups/new")), QVariant(),
                                      QVariant());
}

}  // namespace velmar::group

#include "moc_groups_dashboard_page_controller.cpp"
