#pragma once

#include "core/features/banner/domain/entities/banner_highlight.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What a new banner is sent with; an empty link goes as "".
struct NewBanner {
    QString church, image, link, title;
    bool visibility = false;
};

// The church's highlighted banners (no find endpoint: a banner opens from its list).
class BannerApi {
public:
    QCoro::Task<ListResponse<BannerHighlight>> listByChurchDashboard(QString id, qint64 skip,
                                                                     std::optional<bool> visibility);
    QCoro::Task<BannerHighlight> insert(NewBanner banner);
    QCoro::Task<BannerHighlight> update(BannerHighlight banner);
    QCoro::Task<bool> remove(QString id);
};

}  // namespace velmar
