/*
 * Reads and writes the three levels of a journey, tracks, stages and steps, and lists the
 * participants' progress. The lists put paging and parent ids into a query for the factory, and
 * the writes pass a body to apis::run. Tracks and stages share one body builder between insert and
 * update, with withIdFirst adding the id for the update, so both requests stay in step when a key
 * changes. Steps have an insert and a delete but no update. No state is held, so parent ids must
 * be passed in on each call.
 */
#include "core/features/apis/journey_api.h"

#include "core/features/journey/data/repositories/journey_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

namespace detail_journey_api {
// Serves both insert and update, so a key added here reaches both requests. The church goes out as
// "church" although the field is churchId.
Json trackBody(const JourneyTrackFields& f) {
    using json::write;
    return Json{{"title", write(f.title)},
                {"description", write(f.description)},
                {"church", write(f.churchId)},
                {"cover", write(f.cover)},
                {"mustFollowOrder", f.mustFollowOrder},
                {"selfCompletionAllowed", f.selfCompletionAllowed},
                {"selfEnrollmentAllowed", f.selfEnrollmentAllowed},
                {"visibility", f.visibility}};
}
// order and timeLimitDays are handed to json::write as optionals, which keeps "not set" distinct
// from 0; unwrapping them with a default here would lose that difference. The parent track goes
// out as "track".
Json stageBody(const JourneyStageFields& f) {
    using json::write;
    return Json{{"title", write(f.title)},
                {"track", write(f.trackId)},
                {"description", write(f.description)},
                {"order", write(f.order)},
                {"skippable", f.skippable},
                {"timeLimitDays", write(f.timeLimitDays)},
                {"church", write(f.churchId)}};
}
// "id" first, then the insert body's keys.
Json withIdFirst(const QString& id, const Json& body) {
    // The id is set before the copy, so a body with an "id" of its own would overwrite it; neither
    // trackBody nor stageBody has that key. For example, the id t1 and a body with title and
    // church give id, title and church. The body itself is left unchanged.
    Json out{{"id", json::write(id)}};
    for (auto it = body.begin(); it != body.end(); ++it) out[it.key()] = it.value();
    return out;
}
}  // namespace detail_journey_api

QCoro::Task<ListResponse<JourneyTrack>> JourneyApi::listDashboardJourneyTrack(QString churchId, qint64 skip,
                                                                              std::optional<bool> visibility) {
    // Tracks page by kTrackPage, 15, and not by the kPage of the other lists: the third page
    // starts at skip 30, not 60.
    return apis::run(makeRemoteListDashboardJourneyTracks(Json{{"skip", skip},
                                                               {"limit", kTrackPage},
                                                               {"church", json::write(churchId)},
                                                               {"visibility", json::write(visibility)}}));
}

QCoro::Task<ListResponse<JourneyStage>> JourneyApi::listDashboardJourneyStage(QString churchId, qint64 skip, QString trackId) {
    // The church is sent along with the track. Visibility is fixed at null, since this method has
    // no filter parameter for it, unlike the track list.
    return apis::run(makeRemoteListDashboardJourneyStages(Json{{"skip", skip},
                                                               {"limit", kPage},
                                                               {"church", json::write(churchId)},
                                                               {"track", json::write(trackId)},
                                                               {"visibility", nullptr}}));
}

QCoro::Task<ListResponse<JourneyStep>> JourneyApi::listDashboardJourneyStep(QString churchId, qint64 skip, QString stageId,
                                                                            QString trackId) {
    // Both parents are sent, the stage and its track. stageId and trackId are neighbouring QString
    // parameters, so swapping them still compiles and would send each id under the wrong key.
    return apis::run(makeRemoteListDashboardJourneySteps(Json{{"skip", skip},
                                                              {"limit", kPage},
                                                              {"church", json::write(churchId)},
                                                              {"stage", json::write(stageId)},
                                                              {"track", json::write(trackId)},
                                                              {"visibility", nullptr}}));
}

QCoro::Task<ListResponse<JourneyUserProgress>> JourneyApi::listJourneyUserProgress(QString churchId, qint64 skip,
                                                                                   QString trackId) {
    // "user" is fixed at null, so the request names no single participant and is narrowed by
    // church and track alone.
    return apis::run(makeRemoteListJourneyUserProgress(Json{{"skip", skip},
                                                            {"limit", kPage},
                                                            {"church", json::write(churchId)},
                                                            {"track", json::write(trackId)},
                                                            {"user", nullptr}}));
}

QCoro::Task<JourneyTrack> JourneyApi::insertJourneyTrack(JourneyTrackFields fields) {
    return apis::run(makeRemoteInsertJourneyTracks(), detail_journey_api::trackBody(fields));
}

QCoro::Task<JourneyTrack> JourneyApi::updateJourneyTrack(QString id, JourneyTrackFields fields) {
    // An update carries the whole track, not just the changed values, so the caller must fill
    // every field from the current record. A struct left at its defaults would send
    // mustFollowOrder as false and visibility as true.
    return apis::run(makeRemoteUpdateJourneyTracks(),
                     detail_journey_api::withIdFirst(id, detail_journey_api::trackBody(fields)));
}

QCoro::Task<JourneyStage> JourneyApi::insertJourneyStage(JourneyStageFields fields) {
    return apis::run(makeRemoteInsertJourneyStage(), detail_journey_api::stageBody(fields));
}

QCoro::Task<JourneyStage> JourneyApi::updateJourneyStage(QString id, JourneyStageFields fields) {
    // As with tracks, the full stage is sent: a skippable the caller forgot to copy goes out as
    // false.
    return apis::run(makeRemoteUpdateJourneyStage(),
                     detail_journey_api::withIdFirst(id, detail_journey_api::stageBody(fields)));
}

QCoro::Task<JourneyStep> JourneyApi::insertJourneyStep(QString churchId, std::optional<qint64> order, QString stageId,
                                                       QString title, QString trackId) {
    using json::write;
    // Steps are created with skippable false, and the caller has no way to choose otherwise.
    // stageId, title and trackId are adjacent QStrings, so check their order at the call.
    return apis::run(makeRemoteInsertJourneyStep(), Json{{"title", write(title)},
                                                         {"stage", write(stageId)},
                                                         {"track", write(trackId)},
                                                         {"church", write(churchId)},
                                                         {"skippable", false},
                                                         {"order", write(order)}});
}

// The three deletions pass a bare id, without a Json or a church. Each is one request for that one
// record: nothing here removes a track's stages or a stage's steps beforehand.
QCoro::Task<bool> JourneyApi::deleteJourneyTrack(QString id) { return apis::run(makeRemoteDeleteJourneyTracks(id)); }
QCoro::Task<bool> JourneyApi::deleteJourneyStage(QString id) { return apis::run(makeRemoteDeleteJourneyStages(id)); }
QCoro::Task<bool> JourneyApi::deleteJourneyStep(QString id) { return apis::run(makeRemoteDeleteJourneySteps(id)); }

}  // namespace velmar
