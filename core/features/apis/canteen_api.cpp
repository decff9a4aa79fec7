/*
 * Turns canteen calls into requests: each method packs its arguments as Json, picks a use-case
 * factory and returns the task from apis::run. Nothing is kept between calls, so the caller tracks
 * skip itself.
 */
#include "core/features/apis/canteen_api.h"

#include "core/features/canteen/data/repositories/canteen_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<ListResponse<Canteen>> CanteenApi::list(QString id, qint64 skip, std::optional<bool> visibility) {
    // The limit is fixed at 30, so a caller paging through canteens passes skip 0, then 30, then
    // 60.
    return apis::run(makeRemoteListCanteenDashboard(
        Json{{"skip", skip}, {"limit", 30}, {"id", json::write(id)}, {"visibility", json::write(visibility)}}));
}

QCoro::Task<Canteen> CanteenApi::insert(NewCanteen c) {
    Json body = Json::object();
    body["title"] = json::write(c.title);
    body["description"] = json::write(c.description);
    body["logo"] = json::write(c.logo);
    body["acceptingOrder"] = c.acceptingOrder;
    body["church"] = json::write(c.church);
    body["visibility"] = c.visibility;
    return apis::run(makeRemoteInsertCanteen(), body);
}

QCoro::Task<Canteen> CanteenApi::update(Canteen canteen) { return apis::run(makeRemoteUpdateCanteen(), canteen.toMap()); }

QCoro::Task<bool> CanteenApi::remove(QString id) { return apis::run(makeRemoteDeleteCanteen(id)); }

}  // namespace velmar
