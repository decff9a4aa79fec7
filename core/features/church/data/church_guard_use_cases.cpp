/*
 * Fetches a church record and the dashboard's section list over GET and turns the JSON replies
 * into Qt values. Each factory builds a RemoteRaw with its URL and verb; exec awaits it, checks
 * the shape of the payload and raises DataFormatError when it does not fit.
 */
#include "core/features/church/data/church_guard_use_cases.h"

#include "core/main/factories/http/make_api_url.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/domain/failure.h"
#include "core/shared/utils/json_readers.h"

#include <QJsonDocument>

namespace velmar {

namespace {
// QJsonDocument is built around an object or array at the top, so the value travels inside {"v":
// ...} and is taken out again.
QVariant toVariant(const Json& value) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(Json{{"v", value}}.dump())).toVariant().toMap().value(
        QStringLiteral("v"));
}
}  // namespace

ChurchIdentity churchIdentityFromMap(const Json& map) {
    if (!map.is_object()) throw DataFormatError(QStringLiteral("message"));
    ChurchIdentity church;
    church.id = json::readText(map, {"id", "_id"});
    church.username = json::readText(map, {"username"});
    church.name = json::readText(map, {"name"});
    const QString color = json::readText(map, {"color"});
    // An empty colour is not stored, so church.color keeps its default instead of holding an empty
    // text.
    if (!color.isEmpty()) church.color = color;
    if (church.id.isEmpty()) throw DataFormatError(QStringLiteral("id"));
    return church;
}

QCoro::Task<FoundChurch> RemoteFindChurchByUsernameOrId::exec() const {
    // Copied into the coroutine frame, so the request does not depend on this object, which may be
    // gone before the await resumes.
    const RemoteRaw call = m_call;
    auto task = call.exec();
    const Json message = co_await std::move(task);
    FoundChurch found{churchIdentityFromMap(message), toVariant(message).toMap()};
    co_return found;
}

RemoteFindChurchByUsernameOrId makeRemoteFindChurchByUsernameOrId(const QString& church) {
    return RemoteFindChurchByUsernameOrId(RemoteRaw(
        makeHttpAdapter(), makeApiUrl(QStringLiteral("church/v1/consult"), Json{{"church", church.toStdString()}}),
        QStringLiteral("get")));
}

QCoro::Task<QVariantList> RemoteListDashboardModuleSection::exec() const {
    const RemoteRaw call = m_call;
    auto task = call.exec();
    const Json message = co_await std::move(task);
    // The list may sit under "items" or be the payload itself: {"items": []} gives an empty list,
    // while {} is refused by the array check.
    const Json& list = message.is_object() && message.contains("items") ? message["items"] : message;
    if (!list.is_array()) throw DataFormatError(QStringLiteral("message"));
    co_return toVariant(list).toList();
}

RemoteListDashboardModuleSection makeRemoteListDashboardModuleSection(const QString& church) {
    const Json query = {{"screen", "dashboard_church_home_page"}, {"skip", 0}, {"limit", 60}, {"church", church.toStdString()}};
    return RemoteListDashboardModuleSection(RemoteRaw(
        makeHttpAdapter(), makeApiUrl(QStringLiteral("module_section/v1/dashboard"), query), QStringLiteral("get")));
}

}  // namespace velmar
