/*
 * Builds the verse-of-day request, a GET that takes no parameters from its caller.
 */
#include "core/features/bible/data/repositories/get_verse_of_day_factory.h"

#include "core/shared/data/use_case_factory.h"

namespace velmar {

RemoteGetVerseOfDay makeRemoteGetVerseOfDay() {
    return apis::makeUseCase<RemoteGetVerseOfDay>(apis::kGet, "bible/v1/verse-of-day");
}

}  // namespace velmar
