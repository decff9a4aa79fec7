#pragma once

#include "core/features/generativeMedia/data/usecase/remote_generative_media_use_cases.h"

namespace velmar {

// One factory per endpoint of "generative_media/v1/"; the GET and DELETE ones take their query.
RemoteListGenerativeMedia makeRemoteListGenerativeMedia(const Json& params);
RemoteGenerateImage makeRemoteGenerateImage();
RemoteCheckStatus makeRemoteCheckStatus(const Json& params);
// The payload is not read: only an explicit false refuses the removal.
RemoteDelete makeRemoteDeleteGenerativeMedia(const Json& params);

}  // namespace velmar
