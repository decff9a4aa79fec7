/*
 * Drives the details page of a track and its stage and participant sections. The details
 * controller checks the navigation's record and publishes the track; each section is given a
 * track, and its initState() must run afterwards to unpack it and start the list. Both lists fetch
 * through a callback that reads the track's id at request time and puts a prefix before the error
 * text. Adding or editing a stage pushes another page, and openAndFold() passes that page's result
 * to the stage list.
 */
#include "dashboard/features/journey/journey_track_pages_controller.h"

#include "dashboard/features/journey/journey_failures.h"

#include "core/features/apis/api.h"
#include "core/features/apis/journey_api.h"
#include "core/shared/configs/globals.h"
#include "dashboard/ui/shell/module_list_fold.h"

namespace velmar::journey {

JourneyTrackDetailsPageController::JourneyTrackDetailsPageController(QObject* parent) : PageController(parent) {}

void JourneyTrackDetailsPageController::setRecord(const QVariant& record) {
    m_record = record;
    emit recordChanged();
}

bool JourneyTrackDetailsPageController::initState() {
    if (m_record.metaType() != QMetaType::fromType<JourneyTrack>()) {
        navigatorKey()->replace(dashboard::churchAreaLocation(QStringLiteral("/journey")));
        return false;
    }
    // Assigned after the type test, so `track` stays invalid when the page was opened with
    // something else.
    m_track = m_record;
    emit trackChanged();
    return true;
}

JourneyTrackStagesPageController::JourneyTrackStagesPageController(QObject* parent) : PageController(parent) {
    m_stages = new OrderedListController(
        [this](presenter::PageRequest request) -> QCoro::Task<presenter::PageResult> {
            // Looked up on each request, since the callback is built in the constructor, when no
            // track has been set yet.
            const QString trackId = m_track && m_track->id ? *m_track->id : QString();
            auto call = withPrefix(QStringLiteral("Erro ao carregar etapas: "),
                                   Api::journey().listDashboardJourneyStage(ChurchSMStore::instance()->currentId(),
                                                                            request.offset, trackId));
            const ListResponse<JourneyStage> page = co_await std::move(call);
            co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
        },
        this);
}

// Keeps the value as given. Requests use m_track, which changes in initState(), so setting a track
// alone does not reload the stages.
void JourneyTrackStagesPageController::setTrack(const QVariant& track) {
    m_given = track;
    emit trackChanged();
}

void JourneyTrackStagesPageController::initState() {
    if (m_given.metaType() != QMetaType::fromType<JourneyTrack>()) return;
    m_track = m_given.value<JourneyTrack>();
    // Comes after m_track is filled, because the list's callback reads the id from it.
    m_stages->restart();
}

namespace detail_journey_track_pages {
// Opens a stage or step page and hands its result, as the list takes it, to `fold`.
template <typename Record>
void openAndFold(presenter::PageController* page, OrderedListController* list, QString location, QVariant record,
                 QVariant openedId) {
    // An empty location opens nothing, and the list stays as it is.
    if (location.isEmpty()) return;
    // The list is the page's own: it lives as long as the guard does.
    page->run(
        [list, location, record, openedId](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = navigatorKey()->pushForResult(location, record);
            // The wait goes through the guard, which ties the rest of this coroutine to the page;
            // that is why the bare list pointer can be used below.
            const QVariant result = co_await guard(std::move(pending));
            // A stored record goes to the list in its list form and a bool goes as it is. Every
            // other result becomes an invalid value, so the list has three cases to handle.
            if (result.metaType() == QMetaType::fromType<Record>())
                list->foldBack(presenter::listRecord(result.value<Record>()), openedId);
            else
                list->foldBack(result.typeId() == QMetaType::Bool ? result : QVariant(), openedId);
        },
        presenter::PageController::RunOptions{.setsBusy = false});
}
}  // namespace detail_journey_track_pages

void JourneyTrackStagesPageController::addStage() {
    // The id is part of the new stage's path, so a track without one opens nothing.
    if (!m_track || !m_track->id) return;
    // The bare track as the record is the shape the stage form reads as a new stage; the invalid
    // last argument stands for no opened row.
    detail_journey_track_pages::openAndFold<JourneyStage>(
        this, m_stages, dashboard::churchAreaLocation(QStringLiteral("/journey/%1/stage/new").arg(*m_track->id)),
        QVariant::fromValue(*m_track), QVariant());
}

void JourneyTrackStagesPageController::editStage(int row, const QString& id) {
    const std::optional<JourneyStage> stage = m_stages->model()->recordAt<JourneyStage>(row, id);
    // The row may no longer match a stage, and both ids are needed for the path: track "t1" and
    // stage "s1" give "/journey/t1/stage/s1".
    if (!m_track || !m_track->id || !stage || !stage->id) return;
    // These two keys are the ones the stage form looks up; without "stage" it would refuse the map
    // and go to the journey list.
    const QVariantMap pair{{QStringLiteral("track"), QVariant::fromValue(*m_track)},
                           {QStringLiteral("stage"), QVariant::fromValue(*stage)}};
    detail_journey_track_pages::openAndFold<JourneyStage>(
        this, m_stages, dashboard::churchAreaLocation(QStringLiteral("/journey/%1/stage/%2").arg(*m_track->id, *stage->id)),
        pair, id);
}

QString JourneyTrackStagesPageController::stepsText(const QVariant& steps) {
    // From QML the list arrives as a script array, which converts to a list; absent is no list.
    const qsizetype count =
        steps.isValid() && !steps.isNull() && steps.canConvert<QVariantList>() ? steps.value<QVariantList>().size() : 0;
    // Only 1 takes the singular, so an empty or absent list reads "0 passos".
    return QString::number(count) + (count == 1 ? QStringLiteral(" passo") : QStringLiteral(" passos"));
}

JourneyTrackParticipantsPageController::JourneyTrackParticipantsPageController(QObject* parent) : PageController(parent) {
    m_participants = new presenter::PagedListController(
        kPageSize,
        [this](presenter::PageRequest request) -> QCoro::Task<presenter::PageResult> {
            auto call = withPrefix(QStringLiteral("Erro ao carregar passos: "),
                                   Api::journey().listJourneyUserProgress(ChurchSMStore::instance()->currentId(),
                                                                          request.offset, m_trackId));
            const ListResponse<JourneyUserProgress> page = co_await std::move(call);
            presenter::PageResult result;
            // Each participant becomes a map with named values instead of a typed record, so the
            // keys written here are the names by which a row's values are found.
            for (const JourneyUserProgress& p : page.items)
                result.items.append(QVariantMap{{QStringLiteral("title"), p.title},
                                                {QStringLiteral("user"), p.user},
                                                {QStringLiteral("enrolledAt"), p.enrolledAt},
                                                {QStringLiteral("completed"), p.completed}});
            result.totalPages = static_cast<int>(page.totalPages);
            co_return result;
        },
        this);
    // Rows are identified by the "user" value, so this key has to stay the same as the one the
    // callback writes into each map.
    m_participants->model()->setIdKey(QStringLiteral("user"));
}

void JourneyTrackParticipantsPageController::setTrack(const QVariant& track) {
    m_given = track;
    emit trackChanged();
}

void JourneyTrackParticipantsPageController::initState() {
    // A value that is not a track leaves the list unstarted, so no request goes out for it.
    if (m_given.metaType() != QMetaType::fromType<JourneyTrack>()) return;
    m_trackId = m_given.value<JourneyTrack>().id.value_or(QString());
    // The id is stored first because the callback sends m_trackId with each page it asks for.
    m_participants->restart();
}

}  // namespace velmar::journey

#include "moc_journey_track_pages_controller.cpp"
