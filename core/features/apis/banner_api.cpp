/*
 * Lists, inserts, updates and deletes banners by building JSON for the banner use cases and
 * returning their tasks.
 */
#include "core/features/apis/banner_api.h"

#include "core/features/banner/data/repositories/banner_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

// Pages hold 30 banners, so the second one starts at skip 30. An unset visibility is still sent as
// a key.
QCoro::Task<ListResponse<BannerHighlight>> BannerApi::listByChurchDashboard(QString id, qint64 skip,
                                                                            std::optional<bool> visibility) {
    return apis::run(makeRemoteListBannersDashboard(
        Json{{"skip", skip}, {"limit", 30}, {"id", write(id)}, {"visibility", write(visibility)}}));
}

QCoro::Task<BannerHighlight> BannerApi::insert(NewBanner b) {
    const Json body{{"title", write(b.title)},   {"image", write(b.image)}, {"link", write(b.link)},
                    {"church", write(b.church)}, {"visibility", b.visibility}};
    return apis::run(makeRemoteInsertBanner(), body);
}

// The full record is sent, so edit a banner taken from the list to keep its other fields.
QCoro::Task<BannerHighlight> BannerApi::update(BannerHighlight banner) {
    return apis::run(makeRemoteUpdateBanner(), banner.toMap());
}

QCoro::Task<bool> BannerApi::remove(QString id) { return apis::run(makeRemoteDeleteBanner(id)); }

}  // namespace velmar
