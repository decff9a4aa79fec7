/*
 * Turns calls about generated media into single requests: the arguments become a Json under the
 * service's key names, a makeRemote factory builds the use case, and apis::run returns the task to
 * await. Listing, status checks and removal hand their Json to the factory, while generateImage
 * hands its body to run. The class holds no state, so the caller keeps the task id and the list
 * offset itself.
 */
#include "core/features/apis/generative_media_api.h"

#include "core/features/generativeMedia/data/repositories/generative_media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<GenerativeMedia>> GenerativeMediaApi::list(QString churchId, qint64 skip,
                                                                    std::optional<QString> status) {
    // The page size is fixed at 30, so a caller pages by raising skip in steps of 30: 0, 30, 60.
    // mediaType goes as an explicit null, whatever the status filter is.
    return apis::run(makeRemoteListGenerativeMedia(Json{{"churchId", write(churchId)},
                                                        {"skip", skip},
                                                        {"limit", 30},
                                                        {"status", write(status)},
                                                        {"mediaType", nullptr}}));
}

QCoro::Task<StatusResponse> GenerativeMediaApi::checkStatus(QString churchId, QString taskId) {
    return apis::run(makeRemoteCheckStatus(Json{{"taskId", write(taskId)}, {"churchId", write(churchId)}}));
}

QCoro::Task<GenerationResponse> GenerativeMediaApi::generateImage(ImageGeneration g) {
    // The keys are listed by hand, so a field added to ImageGeneration alone never reaches the
    // request.
    const Json body{{"prompt", write(g.prompt)},
                    {"churchId", write(g.churchId)},
                    {"mediaType", write(g.mediaType)},
                    {"resolution", write(g.resolution)},
                    {"aspectRatio", write(g.aspectRatio)},
                    {"model", write(g.model)},
                    {"creativeDetailing", g.creativeDetailing},
                    {"hdr", g.hdr},
                    {"adherence", g.adherence},
                    {"structureStrength", g.structureStrength}};
    return apis::run(makeRemoteGenerateImage(), body);
}

QCoro::Task<bool> GenerativeMediaApi::remove(QString churchId, QString id) {
    return apis::run(makeRemoteDeleteGenerativeMedia(Json{{"id", write(id)}, {"churchId", write(churchId)}}));
}

}  // namespace velmar
