#pragma once

#include "core/features/banner/domain/entities/banner_highlight.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// A page of the church's banners in "message"; the service has no find endpoint for them.
using RemoteListBanners = RemotePage<BannerHighlight>;
using RemoteInsertBanner = RemoteRecord<BannerHighlight>;
using RemoteUpdateBanner = RemoteRecord<BannerHighlight>;

}  // namespace velmar
