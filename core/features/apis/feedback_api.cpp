#include "core/features/apis/feedback_api.h"

#include "core/features/feedback/data/repositories/insert_feedback_factory.h"

namespace velmar {

Json FeedbackApi::insertBody(const QString& title, const QString& type, const QString& description, int priority,
                             const QString& observation, const std::optional<QString>& image) {
    Json body = Json::object();
    body["title"] = title.toStdString();
    body["type"] = type.toStdString();
    body["description"] = description.toStdString();
    body["priority"] = priority;
    body["observation"] = observation.toStdString();
    body["image"] = image ? Json(image->toStdString()) : Json(nullptr);
    return body;
}

QCoro::Task<FeedbackEntity> FeedbackApi::insert(QString description, QString observation, int priority, QString title,
                                                QString type, std::optional<QString> image) const {
    const RemoteInsertFeedback useCase = makeRemoteInsertFeedback();
    auto task = useCase.exec(insertBody(title, type, description, priority, observation, image));
    FeedbackEntity stored = co_await std::move(task);
    co_return stored;
}

}  // namespace velmar
