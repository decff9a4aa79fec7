/*
 * Reads the verse of the day from the service's map and writes it back under the same keys.
 */
#include "core/features/bible/domain/entities/verse_of_day_entity.h"

#include "core/shared/domain/record_support.h"

namespace velmar {

using namespace velmar::json;

VerseOfDayEntity VerseOfDayEntity::fromMap(const Json& map) {
    requireObject(map, "message");
    // The values fill the members in declaration order; swapping the two leading texts would still
    // compile.
    return {readText(map, {"reference"}), readText(map, {"text"}), readOptText(map, {"copyright"})};
}

Json VerseOfDayEntity::toMap() const {
    return Json{{"reference", write(reference)}, {"text", write(text)}, {"copyright", write(copyright)}};
}

QString VerseOfDayEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
