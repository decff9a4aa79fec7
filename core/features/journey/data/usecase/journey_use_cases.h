#pragma once

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET dashboard lists; "message" is a page of records.
using RemoteListJourneyTracks = RemotePage<JourneyTrack>;
using RemoteListJourneyStages = RemotePage<JourneyStage>;
using RemoteListJourneySteps = RemotePage<JourneyStep>;
using RemoteListJourneyUserProgress = RemotePage<JourneyUserProgress>;
// POST insert / PUT update with the body map; "message" is the stored record.
using RemoteInsertJourneyTrack = RemoteRecord<JourneyTrack>;
using RemoteUpdateJourneyTrack = RemoteRecord<JourneyTrack>;
using RemoteInsertJourneyStage = RemoteRecord<JourneyStage>;
using RemoteUpdateJourneyStage = RemoteRecord<JourneyStage>;
using RemoteInsertJourneyStep = RemoteRecord<JourneyStep>;

}  // namespace velmar
