/*
 * Lists notifications for one member or one church through the same remote use case, the key in
 * the query deciding whose they are.
 */
#include "core/features/apis/notification_api.h"

#include "core/features/_notification/data/repositories/notification_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
// Shared by both lists, so callers can step skip by the same 30 in either.
constexpr qint64 kNotificationPage = 30;
}  // namespace

QCoro::Task<ListResponse<NotificationEntity>> NotificationApi::listByUser(qint64 skip, QString userId) {
    return run(makeRemoteListNotification(
        Json{{"userId", json::write(userId)}, {"skip", skip}, {"limit", kNotificationPage}}));
}

QCoro::Task<ListResponse<NotificationEntity>> NotificationApi::listByChurch(QString churchId, qint64 skip) {
    // Exactly one owner key is sent, churchId here and userId in listByUser.
    return run(makeRemoteListNotification(
        Json{{"churchId", json::write(churchId)}, {"skip", skip}, {"limit", kNotificationPage}}));
}

}  // namespace velmar
