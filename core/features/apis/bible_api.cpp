/*
 * Fetches the verse of the day through its use case, with no parameters and no caching here.
 */
#include "core/features/apis/bible_api.h"

#include "core/shared/data/use_case_factory.h"
#include "core/features/bible/data/repositories/get_verse_of_day_factory.h"

namespace velmar {

QCoro::Task<VerseOfDayEntity> BibleApi::verseOfDay() { return apis::run(makeRemoteGetVerseOfDay()); }

}  // namespace velmar
