/*
 * Reads a help category key by key, with several accepted spellings for some keys, and leaves
 * writing to the generic record mapping, on which toJson builds.
 */
#include "core/features/_faqCategory/domain/entities/faq_category.h"

#include "core/shared/domain/record_map.h"

namespace velmar {

FaqCategory FaqCategory::fromMap(const Json& map) {
    using namespace json;
    requireObject(map, "category");
    // Values fill the struct by position, so their order must follow the members; swapping two
    // QString values would still compile.
    return {readText(map, {"title"}),
            readOptText(map, {"description"}),
            readText(map, {"icon"}),
            readOptText(map, {"id", "_id"}),
            readText(map, {"owner", "_owner"}),
            readText(map, {"createdAt", "_createdAt", "_createdDate"}),
            readText(map, {"updatedAt", "_updatedAt", "_updatedDate"})};
}

Json FaqCategory::toMap() const { return record::mapOf(*this); }
QString FaqCategory::toJson() const { return json::toQString(toMap().dump()); }

}  // namespace velmar
