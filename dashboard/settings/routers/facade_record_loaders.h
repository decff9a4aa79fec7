#pragma once

#include "auto_data_fetcher.h"

namespace velmar::routers {

// The record fetcher's entries that the shell itself serves (the public profile); the areas
// register their own entries next to their pages.
void registerShellRecordLoaders(AutoDataFetcher& fetcher, RecordTypes& types = RecordTypes::instance());

}  // namespace velmar::routers
