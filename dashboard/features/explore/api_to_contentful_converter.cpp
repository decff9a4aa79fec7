/*
 * Rewrites the service's rich-text JSON as the node tree that the rich document view draws.
 * convertDocument starts at the root, then convertChildren and convertNode call each other down
 * the tree: convertNode picks a method by type, and that method builds its block and hands its own
 * children back to convertChildren. Text nodes end the descent. A value of the wrong kind throws
 * from whatever depth it is found at, and convertedBody turns that into an empty result, so its
 * caller gets a whole document or none.
 */
#include "dashboard/features/explore/api_to_contentful_converter.h"

#include "core/shared/domain/failure.h"

namespace velmar::explore {

namespace detail_contentful {

// The error carries the offending key as its text. Being noreturn, this lets the callers go
// straight on to use the value after their check.
[[noreturn]] void wrongKind(const char* key) { throw DataFormatError(QString::fromLatin1(key)); }

// The object under `key`; an empty one when it is absent or null.
const Json& objectOrEmpty(const Json& owner, const char* key) {
    // The result is a reference, either into `owner` or to this shared object. It is static
    // because a local one would dangle, and `owner` must outlive the result.
    static const Json empty = Json::object();
    const auto it = owner.find(key);
    if (it == owner.end() || it->is_null()) return empty;
    if (!it->is_object()) wrongKind(key);
    return *it;
}

// The value under `key` as it is (null when absent): indentation passes through unchecked.
Json passThrough(const Json& owner, const char* key) {
    const auto it = owner.find(key);
    return it == owner.end() ? Json(nullptr) : *it;
}

// A text or null.
Json optionalText(const Json& owner, const char* key) {
    const auto it = owner.find(key);
    if (it == owner.end() || it->is_null()) return nullptr;
    if (!it->is_string()) wrongKind(key);
    return *it;
}

// A missing textStyle and a missing textAlignment inside it both give null, so the blocks carry
// the key either way.
Json alignmentOf(const Json& data) { return optionalText(objectOrEmpty(data, "textStyle"), "textAlignment"); }

Json block(const char* nodeType, Json data, Json content) {
    return Json{{"nodeType", nodeType}, {"data", std::move(data)}, {"content", std::move(content)}};
}

}  // namespace detail_contentful

using namespace detail_contentful;

Json ApiToContentfulConverter::convertDocument(const Json& document) {
    if (!document.is_object()) wrongKind("document");
    return block("document", Json::object(), convertChildren(document));
}

Json ApiToContentfulConverter::convertChildren(const Json& owner) {
    Json out = Json::array();
    const auto it = owner.find("nodes");
    // A node without children gets an empty array, so "content" is an array in each block that
    // takes its children from here.
    if (it == owner.end() || it->is_null()) return out;
    if (!it->is_array()) wrongKind("nodes");
    for (const Json& child : *it) {
        // A child that is no object fails the whole document, while one that convertNode returns
        // nothing for is just left out; the others keep their order.
        if (!child.is_object()) wrongKind("nodes");
        if (std::optional<Json> converted = convertNode(child)) out.push_back(std::move(*converted));
    }
    return out;
}

std::optional<Json> ApiToContentfulConverter::convertNode(const Json& node) {
    const Json type = optionalText(node, "type");
    if (type.is_null()) return std::nullopt;
    // `t` refers into `type`, so `type` has to stay alive through the comparisons below.
    const std::string& t = type.get_ref<const std::string&>();
    if (t == "PARAGRAPH") return convertParagraph(node);
    if (t == "HEADING") return convertHeading(node);
    if (t == "BLOCKQUOTE" || t == "quote") return convertBlockquote(node);
    if (t == "TEXT") return convertTextNode(node);
    if (t == "BULLETED_LIST") return convertBulletedList(node);
    if (t == "ORDERED_LIST") return convertOrderedList(node);
    if (t == "LIST_ITEM") return convertListItem(node);
    return std::nullopt;
}

Json ApiToContentfulConverter::convertParagraph(const Json& node) {
    const Json& data = objectOrEmpty(node, "paragraphData");
    return block("paragraph", Json{{"indentation", passThrough(data, "indentation")}, {"textAlignment", alignmentOf(data)}},
                 convertChildren(node));
}

Json ApiToContentfulConverter::convertHeading(const Json& node) {
    const Json& data = objectOrEmpty(node, "headingData");
    // An absent or null level gives "heading-2" and 3 gives "heading-3", while 3.0 or "3" throws,
    // since only JSON integers pass the check.
    qint64 level = 2;
    if (const auto it = data.find("level"); it != data.end() && !it->is_null()) {
        if (!it->is_number_integer()) wrongKind("level");
        level = it->get<qint64>();  // passed on unchecked: the view decides what it can draw
    }
    const std::string nodeType = "heading-" + std::to_string(level);
    return block(nodeType.c_str(), Json{{"textAlignment", alignmentOf(data)}}, convertChildren(node));
}

Json ApiToContentfulConverter::convertBlockquote(const Json& node) {
    const Json& data = objectOrEmpty(node, "blockquoteData");
    return block("BLOCKQUOTE", Json{{"indentation", passThrough(data, "indentation")}}, convertChildren(node));
}

Json ApiToContentfulConverter::convertTextNode(const Json& node) {
    const Json& data = objectOrEmpty(node, "textData");
    const Json text = optionalText(data, "text");
    Json marks = Json::array();
    if (const auto it = data.find("decorations"); it != data.end() && !it->is_null()) {
        if (!it->is_array()) wrongKind("decorations");
        for (const Json& decoration : *it)
            if (std::optional<Json> mark = convertDecorationToMark(decoration)) marks.push_back(std::move(*mark));
    }
    // Absent or null text becomes "", so "value" is a string in each text node. Unlike the blocks,
    // this node has no "content", and "nodes" under it are not read.
    return Json{{"nodeType", "text"}, {"value", text.is_null() ? Json("") : text}, {"marks", std::move(marks)},
                {"data", Json::object()}};
}

Json ApiToContentfulConverter::convertBulletedList(const Json& node) {
    return block("unordered-list", Json::object(), convertChildren(node));
}

Json ApiToContentfulConverter::convertOrderedList(const Json& node) {
    return block("ordered-list", Json::object(), convertChildren(node));
}

Json ApiToContentfulConverter::convertListItem(const Json& node) {
    return block("list-item", Json::object(), convertChildren(node));
}

std::optional<Json> ApiToContentfulConverter::convertDecorationToMark(const Json& decoration) {
    // A decoration that is no object is skipped, but one whose "type" is neither a string nor null
    // throws in optionalText and fails the document.
    if (!decoration.is_object()) return std::nullopt;
    const Json type = optionalText(decoration, "type");
    if (type.is_null()) return std::nullopt;
    const std::string& t = type.get_ref<const std::string&>();
    if (t == "BOLD") return Json{{"type", "bold"}};
    if (t == "ITALIC") return Json{{"type", "italic"}};
    if (t == "UNDERLINE") return Json{{"type", "underline"}};
    return std::nullopt;
}

}  // namespace velmar::explore

#include "core/shared/presenter/components/rich_document.h"

namespace velmar::explore {

void registerConvertedDocumentAliases() {
    auto& aliases = presenter::RichDocumentAliases::instance();
    aliases.registerAlias(QStringLiteral("BLOCKQUOTE"), QStringLiteral("blockquote"));
    aliases.registerAlias(QStringLiteral("BULLETED_LIST"), QStringLiteral("list-item"));
    aliases.registerAlias(QStringLiteral("LIST_ITEM"), QStringLiteral("list-item"));
}

std::optional<Json> convertedBody(const Json& source) {
    if (!source.is_object()) return std::nullopt;
    try {
        // Only Failure is caught around this call; an exception of another kind goes on to the
        // caller.
        return ApiToContentfulConverter::convertDocument(source);
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::optional<Json> convertedBodyOfText(const QString& jsonText) {
    // With exceptions turned off, unreadable text parses to a discarded value. That is not an
    // object, so convertedBody returns nothing for it, just as for a JSON list or number.
    return convertedBody(Json::parse(jsonText.toStdString(), nullptr, false));
}

}  // namespace velmar::explore
