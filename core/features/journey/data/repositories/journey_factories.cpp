/*
 * Binds each journey request to its verb and endpoint path and hands back a use case whose type
 * fixes how the reply is read. Lists pass the caller's query through unchanged, and deletes pass
 * an object holding just the id. Inserts and updates are built without parameters, because the
 * record travels later as the body map.
 */
#include "core/features/journey/data/repositories/journey_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

using apis::kDelete;
using apis::kGet;
using apis::kPost;
using apis::kPut;
using apis::makeUseCase;

RemoteListJourneyTracks makeRemoteListDashboardJourneyTracks(const Json& query) {
    return makeUseCase<RemoteListJourneyTracks>(kGet, "journey_tracks/v1/dashboard-list", query);
}
RemoteListJourneyStages makeRemoteListDashboardJourneyStages(const Json& query) {
    return makeUseCase<RemoteListJourneyStages>(kGet, "journey_stages/v1/dashboard-list", query);
}
RemoteListJourneySteps makeRemoteListDashboardJourneySteps(const Json& query) {
    return makeUseCase<RemoteListJourneySteps>(kGet, "journey_steps/v1/dashboard-list", query);
}
RemoteListJourneyUserProgress makeRemoteListJourneyUserProgress(const Json& query) {
    // Addressed by church, unlike the three lists above, which use their module's dashboard path.
    return makeUseCase<RemoteListJourneyUserProgress>(kGet, "journey_user_progress/v1/list-by-church", query);
}
RemoteInsertJourneyTrack makeRemoteInsertJourneyTracks() {
    return makeUseCase<RemoteInsertJourneyTrack>(kPost, "journey_tracks/v1/insert");
}
RemoteUpdateJourneyTrack makeRemoteUpdateJourneyTracks() {
    // The insert and update aliases name the same type, RemoteRecord<JourneyTrack>, so the
    // compiler cannot notice a swapped verb or path.
    return makeUseCase<RemoteUpdateJourneyTrack>(kPut, "journey_tracks/v1/update");
}
RemoteInsertJourneyStage makeRemoteInsertJourneyStage() {
    return makeUseCase<RemoteInsertJourneyStage>(kPost, "journey_stages/v1/insert");
}
RemoteUpdateJourneyStage makeRemoteUpdateJourneyStage() {
    return makeUseCase<RemoteUpdateJourneyStage>(kPut, "journey_stages/v1/update");
}
RemoteInsertJourneyStep makeRemoteInsertJourneyStep() {
    return makeUseCase<RemoteInsertJourneyStep>(kPost, "journey_steps/v1/insert");
}
RemoteDelete makeRemoteDeleteJourneyTracks(const QString& id) {
    // The nested braces build an object with one member: id "a1" gives {"id": "a1"}.
    return makeUseCase<RemoteDelete>(kDelete, "journey_tracks/v1/delete", Json{{"id", json::toStd(id)}});
}
RemoteDelete makeRemoteDeleteJourneyStages(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "journey_stages/v1/delete", Json{{"id", json::toStd(id)}});
}
RemoteDelete makeRemoteDeleteJourneySteps(const QString& id) {
    return makeUseCase<RemoteDelete>(kDelete, "journey_steps/v1/delete", Json{{"id", json::toStd(id)}});
}

}  // namespace velmar
