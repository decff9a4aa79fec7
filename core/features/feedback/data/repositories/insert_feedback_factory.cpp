#include "core/features/feedback/data/repositories/insert_feedback_factory.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"

namespace velmar {

RemoteInsertFeedback makeRemoteInsertFeedback() {
    return RemoteInsertFeedback(makeHttpAdapter(), makeApiUrl(QStringLiteral("feedback/v1/insert")),
                                QStringLiteral("post"));
}

}  // namespace velmar
