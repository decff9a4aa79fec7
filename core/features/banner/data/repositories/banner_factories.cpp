/*
 * Builds the banner requests by pairing a verb and an endpoint path with a typed use case. The
 * list query and the id to delete are bound here; insert and update receive no record at this
 * point.
 */
#include "core/features/banner/data/repositories/banner_factories.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteListBanners makeRemoteListBannersDashboard(const Json& params) {
    return apis::makeUseCase<RemoteListBanners>(apis::kGet, "banner/v1/dashboard-list", params);
}
RemoteInsertBanner makeRemoteInsertBanner() {
    return apis::makeUseCase<RemoteInsertBanner>(apis::kPost, "banner/v1/insert");
}
RemoteUpdateBanner makeRemoteUpdateBanner() {
    return apis::makeUseCase<RemoteUpdateBanner>(apis::kPut, "banner/v1/update");
}
RemoteDelete makeRemoteDeleteBanner(const QString& id) {
    return apis::makeUseCase<RemoteDelete>(apis::kDelete, "banner/v1/delete", Json{{"id", json::write(id)}});
}

}  // namespace velmar
