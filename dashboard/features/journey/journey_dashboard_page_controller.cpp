#include "dashboard/features/journey/journey_dashboard_page_controller.h"

#include "dashboard/features/journey/journey_failures.h"

#include "core/features/apis/api.h"
#include "core/features/apis/journey_api.h"
#include "dashboard/ui/shell/module_list_fold.h"

namespace velmar::journey {

namespace detail_journey_dashboard {
QCoro::Task<presenter::PageResult> fetchTracks(presenter::PageRequest request) {
    const QVariant wanted = request.filters.value(QStringLiteral("visibility"));
    const std::optional<bool> visibility = wanted.isValid() ? std::optional<bool>(wanted.toBool()) : std::nullopt;
    auto call = withPrefix(QStringLiteral("Erro ao carregar jornadas: "),
                           Api::journey().listDashboardJourneyTrack(presenter::RecordListPage::churchId(), request.offset, visibility));
    const ListResponse<JourneyTrack> page = co_await std::move(call);
    co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}

presenter::FilterChipRow visibilityChips() {
    return {QStringLiteral("visibility"),
            QStringLiteral("visibility"),
            {{QStringLiteral("Todos"), QVariant()}, {QStringLiteral("Visíveis"), true}, {QStringLiteral("Ocultas"), false}}};
}
}  // namespace detail_journey_dashboard

JourneyDashboardPageController::JourneyDashboardPageController(QObject* parent)
    : PageController(parent),
      m_tracks(new presenter::ModuleListController(kPageSize, &detail_journey_dashboard::fetchTracks,
                                                   {detail_journey_dashboard::visibilityChips()}, this)) {
    m_tracks->setNewRecordsFirst(true);
    m_tracks->setClosesOnFirstPageFailure(false);
    m_tracks->setAutoLoadDistance(kAutoLoadDistance);
    m_tracks->setErrorPresentation(Presentation::Dialog, {.title = QStringLiteral("Ops!")});
    connect(m_tracks, &presenter::ModuleListController::chipsChanged, this, &JourneyDashboardPageController::emptyTextChanged);
}

QString JourneyDashboardPageController::emptyText() const {
    const QString chip = m_tracks->selectedLabels().value(0);
    if (chip == QStringLiteral("Visíveis"))
        return QStringLiteral("Ainda não há jornadas visíveis. Assim que houver, você verá todas aqui.");
    if (chip == QStringLiteral("Ocultas"))
        return QStringLiteral("Ainda não há jornadas ocultas. Assim que houver, você verá todas aqui.");
    return QStringLiteral("Ainda não há jornadas cadastradas. Assim que houver, você verá todas aqui.");
}

void JourneyDashboardPageController::initState() { m_tracks->reload(); }

void JourneyDashboardPageController::editTrack(int row, const QString& id) {
    const std::optional<JourneyTrack> track = m_tracks->model()->recordAt<JourneyTrack>(row, id);
    if (!track || !track->id) return;
    dashboard::openAndFoldBack<JourneyTrack>(this, m_tracks, dashboard::churchAreaLocation(QStringLiteral("/journey/") + *track->id),
                                             QVariant::fromValue(*track), id);
}

void JourneyDashboardPageController::addTrack() {
    dashboard::openAndFoldBack<JourneyTrack>(this, m_tracks, dashboard::churchAreaLocation(QStringLiteral("/journey/new")), QVariant(),
                                             QVariant());
}

}  // namespace velmar::journey

#include "moc_journey_dashboard_page_controller.cpp"
