#pragma once

#include "core/shared/utils/json_readers.h"

#include <optional>

namespace velmar::explore {

// Turns the service's rich-text document ({"nodes": [{"type": "PARAGRAPH", ...}]}) into the
// document the rich document view draws ({"nodeType": "document", "content": [...]}). Pure: no
// state, nothing cached. A value of the wrong JSON kind fails the whole conversion (Failure);
// unknown node types and decorations are dropped, a node with all its descendants.
class ApiToContentfulConverter {
public:
    ApiToContentfulConverter() = delete;
    static Json convertDocument(const Json& document);

private:
    static Json convertChildren(const Json& owner);
    static std::optional<Json> convertNode(const Json& node);
    static Json convertParagraph(const Json& node);
    static Json convertHeading(const Json& node);
    static Json convertBlockquote(const Json& node);
    static Json convertTextNode(const Json& node);
    static Json convertBulletedList(const Json& node);
    static Json convertOrderedList(const Json& node);
    static Json convertListItem(const Json& node);
    static std::optional<Json> convertDecorationToMark(const Json& decoration);
};

}  // namespace velmar::explore

namespace velmar::explore {

// The node-type aliases the converted documents need (quotes are written "BLOCKQUOTE");
// registering them again is harmless.
void registerConvertedDocumentAliases();

// What an article's body shows: the converted document, or nothing when the source is not a
// document or does not convert (the page then shows kBodyFailure).
std::optional<Json> convertedBody(const Json& source);
std::optional<Json> convertedBodyOfText(const QString& jsonText);
inline constexpr const char* kBodyFailure = "Não foi possível exibir este conteúdo.";

}  // namespace velmar::explore
