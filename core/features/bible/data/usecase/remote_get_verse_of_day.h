#pragma once

#include "core/features/bible/domain/entities/verse_of_day_entity.h"
#include "core/shared/data/remote_use_case.h"

namespace velmar {

// GET; "message" must be an object.
using RemoteGetVerseOfDay = RemoteRecord<VerseOfDayEntity>;

}  // namespace velmar
