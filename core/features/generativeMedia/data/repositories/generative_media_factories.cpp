/*
 * Binds each generative media use case type to its HTTP method and path, all through
 * apis::makeUseCase. The factories keep no state, so each call builds a new use case.
 */
#include "core/features/generativeMedia/data/repositories/generative_media_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListGenerativeMedia makeRemoteListGenerativeMedia(const Json& params) {
    return apis::makeUseCase<RemoteListGenerativeMedia>(apis::kGet, "generative_media/v1/list", params);
}
RemoteGenerateImage makeRemoteGenerateImage() {
    return apis::makeUseCase<RemoteGenerateImage>(apis::kPost, "generative_media/v1/generate-image");
}
RemoteCheckStatus makeRemoteCheckStatus(const Json& params) {
    return apis::makeUseCase<RemoteCheckStatus>(apis::kGet, "generative_media/v1/check-status", params);
}
RemoteDelete makeRemoteDeleteGenerativeMedia(const Json& params) {
    // The default RequestOptions is spelled out only to reach the argument after it, which selects
    // how the answer is judged.
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "generative_media/v1/delete", params, RequestOptions{},
                                           RemoteDelete::Answer::notFalse);
}

}  // namespace velmar
