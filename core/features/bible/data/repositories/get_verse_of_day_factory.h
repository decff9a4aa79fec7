/*
 * Declares the factory for the verse-of-day request, which needs no arguments.
 */
#pragma once

#include "core/features/bible/data/usecase/remote_get_verse_of_day.h"

namespace velmar {

RemoteGetVerseOfDay makeRemoteGetVerseOfDay();

}  // namespace velmar
