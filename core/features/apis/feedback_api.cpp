/*
 * Shapes a feedback entry into a JSON body and posts it through the remote insert use case; the
 * static body builder does no sending, so it can be checked alone.
 */
#include "core/features/apis/feedback_api.h"

#include "core/features/feedback/data/repositories/insert_feedback_factory.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

Json FeedbackApi::insertBody(const QString& title, const QString& type, const QString& description, int priority,
                             const QString& observation, const std::optional<QString>& image) {
    return Json{{"title", json::write(title)},
                {"type", json::write(type)},
                {"description", json::write(description)},
                {"priority", priority},
                {"observation", json::write(observation)},
                {"image", json::write(image)}};
}

// The parameter order differs from insertBody's. Most are plain strings, so swapped arguments
// would still compile and land under the wrong keys.
QCoro::Task<FeedbackEntity> FeedbackApi::insert(QString description, QString observation, int priority, QString title,
                                                QString type, std::optional<QString> image) const {
    return apis::run(makeRemoteInsertFeedback(), insertBody(title, type, description, priority, observation, image));
}

}  // namespace velmar
