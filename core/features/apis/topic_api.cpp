/*
 * Fetches topics in pages of up to 30, with skip passed on as the caller gives it.
 */
#include "core/features/apis/topic_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<ListResponse<Topic>> TopicApi::list(qint64 skip) {
    return apis::run(makeRemoteListTopics(Json{{"skip", skip}, {"limit", 30}}));
}

}  // namespace velmar
