/*
 * Reads a help question together with its category and writes it back through the generic record
 * mapping, which toJson then dumps as text.
 */
#include "core/features/_faqQuestion/domain/entities/faq_question.h"

#include "core/shared/domain/linked_records.h"
#include "core/shared/domain/record_map.h"

namespace velmar {

FaqQuestion FaqQuestion::fromMap(const Json& map) {
    using namespace json;
    requireObject(map, "question");
    // Filled by position in member order: the category stands fourth, between the answer and the
    // id. A new member in the struct needs its reader at the same place here.
    return {readText(map, {"title"}),
            readText(map, {"questionContent"}),
            readText(map, {"answerContent"}),
            record::readLinkedOrEmpty<FaqCategory>(map, "category"),
            readOptText(map, {"id", "_id"}),
            readText(map, {"owner", "_owner"}),
            readText(map, {"createdAt", "_createdAt", "_createdDate"}),
            readText(map, {"updatedAt", "_updatedAt", "_updatedDate"})};
}

Json FaqQuestion::toMap() const { return record::mapOf(*this); }
QString FaqQuestion::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
