#pragma once

#include "core/features/news/data/usecase/remote_news_use_cases.h"

namespace velmar {

// One factory per endpoint of "news/v1/"; the read factories take their query map.
RemoteListNews makeRemoteListNewsByChurchDashboard(const Json& params);
RemoteFindNews makeRemoteFindNews(const Json& params);
RemoteInsertNews makeRemoteInsertNews();
RemoteUpdateNews makeRemoteUpdateNews();
RemoteDelete makeRemoteDeleteNews(const QString& id);

}  // namespace velmar
