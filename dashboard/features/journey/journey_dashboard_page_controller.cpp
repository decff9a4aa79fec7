/*
 * Configures the journey tracks list and supplies what its cards need. The visibility chip's value
 * reaches fetchTracks through the request's filters under the key "visibility", where it becomes
 * an optional bool for the service. Opening a track first checks that the row still holds it, and
 * detailsLocation gives the route.
 */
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
                           Api::journey().listDashboardJourneyTrack(ChurchSMStore::instance()->currentId(), request.offset,
                                                                    visibility));
    const ListResponse<JourneyTrack> page = co_await std::move(call);
    co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}
}  // namespace detail_journey_dashboard

// The empty texts stand in the same order as the chip's options (all, visible, hidden), so an
// option added or moved needs its text added or moved with it.
JourneyDashboardPageController::JourneyDashboardPageController(QObject* parent)
    : RecordListPage(
          {.moduleSegment = QStringLiteral("journey"),
           .chips = {{QStringLiteral("visibility"),
                      QStringLiteral("visibility"),
                      {{QStringLiteral("Todos"), QVariant()},
                       {QStringLiteral("Visíveis"), true},
                       {QStringLiteral("Ocultas"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há jornadas cadastradas. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há jornadas visíveis. Assim que houver, você verá todas aqui."),
                          QStringLiteral("Ainda não há jornadas ocultas. Assim que houver, você verá todas aqui.")},
           .fetch = &detail_journey_dashboard::fetchTracks,
           .pageSize = kPageSize},
          parent) {
    list()->setNewRecordsFirst(true);
    list()->setClosesOnFirstPageFailure(false);
    list()->setAutoLoadDistance(kAutoLoadDistance);
    list()->setErrorPresentation(Presentation::Dialog, {.title = QStringLiteral("Ops!")});
}

// The id guards against a row number that has come to mean another track since the card was drawn.
void JourneyDashboardPageController::editTrack(int row, const QString& id) {
    if (dashboard::rowStillHolds(list()->model(), row, id)) open(row);
}

// The table's order sets the order of the icons. A track with mustFollowOrder and
// selfEnrollmentAllowed on gives "listOutline" and then "personAddOutline". A key missing from the
// map reads as false, so its icon is left out.
QVariantList JourneyDashboardPageController::switchIcons(const QVariantMap& track) const {
    static const struct {
        const char* key;
        const char* icon;
        const char* tip;
    } switches[] = {{"mustFollowOrder", "listOutline", "Ordem Obrigatória"},
                    {"selfCompletionAllowed", "checkmarkCircleOutline", "Auto-Completar"},
                    {"selfEnrollmentAllowed", "personAddOutline", "Auto-Inscrição"}};
    QVariantList on;
    // Keys and icon names are plain ASCII and can be read as Latin-1; the tips have accents and
    // need UTF-8.
    for (const auto& s : switches)
        if (track.value(QLatin1String(s.key)).toBool())
            on.append(QVariantMap{{QStringLiteral("name"), QLatin1String(s.icon)}, {QStringLiteral("tip"), QString::fromUtf8(s.tip)}});
    return on;
}

// Turns a list row into the typed JourneyTrack; rowOfResult goes the other way, from a page's
// result to a row.
QVariant JourneyDashboardPageController::recordOf(const QVariantMap& row) const {
    return dashboard::typedRecordOf<JourneyTrack>(row);
}

QVariantMap JourneyDashboardPageController::rowOfResult(const QVariant& result) const {
    return dashboard::rowOfTypedResult<JourneyTrack>(result);
}

// Church "7" and track "42" give "/igreja/7/journey/42". Both values go into one arg() call, so a
// "%2" inside the church id would not be replaced by the track id.
QString JourneyDashboardPageController::detailsLocation(const QString& id) const {
    return QStringLiteral("/igreja/%1/journey/%2").arg(churchId(), id);
}

}  // namespace velmar::journey

#include "moc_journey_dashboard_page_controller.cpp"
