/*
 * Converts training cards between JSON and value records. CardEntity::fromMap() first makes sure
 * that both sides exist as objects, then lets each side read itself; a bad side throws and no card
 * is returned. Most texts are optional and stay unset when missing, so the strict part is the
 * card's structure, not its wording.
 */
#include "core/features/_card/domain/entities/card_entity.h"

#include "core/shared/domain/failure.h"

namespace velmar {

using namespace velmar::json;

namespace detail_card_entity {
// A side must be there, as an object: a card without one cannot be drawn.
const Json& requiredSide(const Json& map, const char* key) {
    // Returns a reference into the given map, not a copy, so the map must outlive the use of the
    // result.
    const Json* side = find(map, {key});
    // A missing side and one of another kind, such as null or a text, fail alike, and the error
    // carries the key of that side.
    if (!side || !side->is_object()) throw DataFormatError(QString::fromLatin1(key));
    return *side;
}
}  // namespace detail_card_entity

CardFrontEntity CardFrontEntity::fromMap(const Json& map) {
    // Already ensured when the call comes from a card; the check serves callers that read a side
    // on its own.
    requireObject(map, "front");
    CardFrontEntity f;
    f.title = readOptText(map, {"title"});
    f.story = readOptText(map, {"story"});
    f.checklist = record::readOptTextList(map, {"checklist"});
    f.question = readOptText(map, {"question"});
    f.description = readOptText(map, {"description"});
    f.phraseInspiration = readOptText(map, {"phraseInspiration"});
    return f;
}

Json CardFrontEntity::toMap() const {
    return Json{{"title", write(title)},       {"story", write(story)},
                {"checklist", write(checklist)}, {"question", write(question)},
                {"description", write(description)}, {"phraseInspiration", write(phraseInspiration)}};
}

QString CardFrontEntity::toJson() const { return toQString(toMap().dump()); }

CardBackEntity CardBackEntity::fromMap(const Json& map) {
    requireObject(map, "back");
    CardBackEntity b;
    b.moral = readOptText(map, {"moral"});
    b.interpretation = readOptText(map, {"interpretation"});
    b.application = readOptText(map, {"application"});
    b.objective = readOptText(map, {"objective"});
    b.answerBrief = readOptText(map, {"answerBrief"});
    b.tips = record::readOptTextList(map, {"tips"});
    // Read as a plain text, so a missing value becomes "" here while its neighbours stay unset.
    b.examplePractical = readText(map, {"examplePractical"});
    b.expectedResult = readOptText(map, {"expectedResult"});
    b.whyUse = readOptText(map, {"whyUse"});
    b.conclusion = readOptText(map, {"conclusion"});
    return b;
}

Json CardBackEntity::toMap() const {
    return Json{{"moral", write(moral)},
                {"interpretation", write(interpretation)},
                {"application", write(application)},
                {"objective", write(objective)},
                {"answerBrief", write(answerBrief)},
                {"tips", write(tips)},
                {"examplePractical", write(examplePractical)},
                {"expectedResult", write(expectedResult)},
                {"whyUse", write(whyUse)},
                {"conclusion", write(conclusion)}};
}

QString CardBackEntity::toJson() const { return toQString(toMap().dump()); }

CardEntity CardEntity::fromMap(const Json& map) {
    requireObject(map, "card");
    CardEntity c;
    c.cardType = readText(map, {"cardType"});
    // The front is read before the back, so a card lacking both reports "front".
    c.front = CardFrontEntity::fromMap(detail_card_entity::requiredSide(map, "front"));
    c.back = CardBackEntity::fromMap(detail_card_entity::requiredSide(map, "back"));
    c.color = readText(map, {"color"});
    c.illustration = readOptText(map, {"illustration"});
    // Accepts either key, while toMap() writes the value under "id" alone.
    c.id = readOptText(map, {"id", "_id"});
    c.owner = readOptText(map, {"owner"});
    c.createdAt = readOptText(map, {"createdAt"});
    c.updatedAt = readOptText(map, {"updatedAt"});
    return c;
}

Json CardEntity::toMap() const {
    // Both sides are written as objects even if they hold no text, so the result meets the
    // structure check of fromMap() when read again.
    return Json{{"cardType", write(cardType)}, {"front", front.toMap()},         {"back", back.toMap()},
                {"color", write(color)},       {"illustration", write(illustration)}, {"id", write(id)},
                {"owner", write(owner)},       {"createdAt", write(createdAt)},   {"updatedAt", write(updatedAt)}};
}

QString CardEntity::toJson() const { return toQString(toMap().dump()); }

}  // namespace velmar
