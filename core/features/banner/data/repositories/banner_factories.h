#pragma once

#include "core/features/banner/data/usecase/remote_banner_use_cases.h"

namespace velmar {

// One factory per endpoint of "banner/v1/".
RemoteListBanners makeRemoteListBannersDashboard(const Json& params);
RemoteInsertBanner makeRemoteInsertBanner();
RemoteUpdateBanner makeRemoteUpdateBanner();
RemoteDelete makeRemoteDeleteBanner(const QString& id);

}  // namespace velmar
