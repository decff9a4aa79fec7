#pragma once

#include "dashboard/settings/routers/auto_data_fetcher.h"

namespace velmar::routers {

// The record fetcher's loaders for every entry whose facade exists (the profiles and the
// member's addresses); a domain registers its own entries as its facade lands.
void registerShellRecordLoaders(AutoDataFetcher& fetcher, RecordTypes& types = RecordTypes::instance());

}  // namespace velmar::routers
