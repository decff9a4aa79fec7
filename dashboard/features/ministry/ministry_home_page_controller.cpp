#include "dashboard/features/ministry/ministry_home_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/ministry_api.h"
#include "core/shared/utils/valid.h"
#include "dashboard/ui/shell/module_list_fold.h"

namespace velmar::ministry {

namespace detail_ministry_home {
QCoro::Task<presenter::PageResult> fetchMinistries(presenter::PageRequest request) {
    const QVariant wanted = request.filters.value(QStringLiteral("visibility"));
    const std::optional<bool> visibility = wanted.isValid() ? std::optional<bool>(wanted.toBool()) : std::nullopt;
    auto call = Api::ministries().listDashboard(presenter::RecordListPage::churchId(), request.offset, visibility);
    const ListResponse<Ministry> page = co_await std::move(call);
    co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}

presenter::FilterChipRow publicationChips() {
    return {QStringLiteral("visibility"),
            QStringLiteral("visibility"),
            {{QStringLiteral("Todos"), QVariant()}, {QStringLiteral("Ativos"), true}, {QStringLiteral("Inativos"), false}}};
}
}  // namespace detail_ministry_home

MinistryHomePageController::MinistryHomePageController(QObject* parent)
    : PageController(parent),
      m_ministries(new presenter::ModuleListController(kPageSize, &detail_ministry_home::fetchMinistries,
                                                       {detail_ministry_home::publicationChips()}, this)) {
    m_ministries->setClosesOnFirstPageFailure(false);
    connect(m_ministries, &presenter::ModuleListController::chipsChanged, this, &MinistryHomePageController::emptyTextChanged);
}

QString MinistryHomePageController::emptyText() const {
    const QString chip = m_ministries->selectedLabels().value(0);
    if (chip == QStringLiteral("Ativos"))
        return QStringLiteral("Ainda não há ministérios ativos. Assim que houver, você verá todos aqui.");
    if (chip == QStringLiteral("Inativos"))
        return QStringLiteral("Ainda não há ministérios inativos. Assim que houver, você verá todos aqui.");
    return QStringLiteral("Ainda não há ministérios cadastrados. Assim que houver, você verá todos aqui.");
}

void MinistryHomePageController::initState() { m_ministries->reload(); }

bool MinistryHomePageController::hasImage(const QVariant& image) { return Valid::text(image); }

void MinistryHomePageController::openMinistry(int row, const QString& id) {
    const std::optional<Ministry> ministry = m_ministries->model()->recordAt<Ministry>(row, id);
    if (!ministry || !ministry->id) return;
    dashboard::openAndFoldBack<Ministry>(this, m_ministries,
                                         dashboard::churchAreaLocation(QStringLiteral("/ministries/detalhes/") + *ministry->id),
                                         QVariant::fromValue(*ministry), id);
}

void MinistryHomePageController::newMinistry() {
    dashboard::openAndFoldBack<Ministry>(this, m_ministries, dashboard::churchAreaLocation(QStringLiteral("/ministries/new")),
                                         QVariant(), QVariant());
}

}  // namespace velmar::ministry

#include "moc_ministry_home_page_controller.cpp"
