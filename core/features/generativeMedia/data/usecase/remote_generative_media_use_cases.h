#pragma once

#include "core/features/generativeMedia/domain/entities/generative_media.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// A page of the church's generations in "message".
using RemoteListGenerativeMedia = RemotePage<GenerativeMedia>;
// The task a generation request started.
using RemoteGenerateImage = RemoteRecord<GenerationResponse>;
// The state of one task.
using RemoteCheckStatus = RemoteRecord<StatusResponse>;

}  // namespace velmar
