#pragma once

#include "core/features/news/domain/entities/news.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// A page of the church's news in "message".
using RemoteListNews = RemotePage<News>;
// One news item in "message": found, inserted or updated as the service stored it.
using RemoteFindNews = RemoteRecord<News>;
using RemoteInsertNews = RemoteRecord<News>;
using RemoteUpdateNews = RemoteRecord<News>;

}  // namespace velmar
