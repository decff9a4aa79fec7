#pragma once

#include "core/features/testimony/domain/entities/testimony.h"
#include "core/features/testimony/domain/entities/testimony_statistics.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// POST / PUT with the body; "message" is the stored record.
using RemoteInsertTestimony = RemoteRecord<Testimony>;
using RemoteUpdateTestimony = RemoteRecord<Testimony>;
// GET; a page of testimonies, or one.
using RemoteListTestimony = RemotePage<Testimony>;
using RemoteFindTestimony = RemoteRecord<Testimony>;
using RemoteGetTestimonyReport = RemoteRecord<TestimonyStatistics>;

}  // namespace velmar
