/*
 * Gives callers ready-made journey use cases, so that verbs and paths stay in one source file.
 * Lists take a query map, deletes an id, and writes nothing until their body is sent.
 */
#pragma once

#include "core/features/journey/data/usecase/journey_use_cases.h"
#include "core/shared/data/remote_delete.h"

namespace velmar {

RemoteListJourneyTracks makeRemoteListDashboardJourneyTracks(const Json& query);
RemoteListJourneyStages makeRemoteListDashboardJourneyStages(const Json& query);
RemoteListJourneySteps makeRemoteListDashboardJourneySteps(const Json& query);
RemoteListJourneyUserProgress makeRemoteListJourneyUserProgress(const Json& query);
RemoteInsertJourneyTrack makeRemoteInsertJourneyTracks();
RemoteUpdateJourneyTrack makeRemoteUpdateJourneyTracks();
RemoteInsertJourneyStage makeRemoteInsertJourneyStage();
RemoteUpdateJourneyStage makeRemoteUpdateJourneyStage();
RemoteInsertJourneyStep makeRemoteInsertJourneyStep();
// The three deletes share parameter and return types, so a stage's id passed here still compiles.
RemoteDelete makeRemoteDeleteJourneyTracks(const QString& id);
RemoteDelete makeRemoteDeleteJourneyStages(const QString& id);
RemoteDelete makeRemoteDeleteJourneySteps(const QString& id);

}  // namespace velmar
