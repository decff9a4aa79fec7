/*
 * Reads a catalogue module from the service's JSON, writes it back, and works out what opening it
 * needs. fromMap and complementaryOf call each other, so modules nested in "complementary" are
 * read to whatever depth the reply has, and toMap walks the same tree outwards. acceptsVersion is
 * the gate asked before opening; parseUrl then builds the link by passing each value through
 * encoded and replaceMarkers. A value that is none stays none on that path, which leaves its
 * marker standing in the link.
 */
#include "core/features/module/domain/entities/module.h"

#include "core/shared/domain/record_support.h"

#include <QUrl>

namespace velmar {

using namespace velmar::json;

namespace {
// An element of "complementary" may be a bare identifier.
Module complementaryOf(const Json& element) {
    // A string element such as "m1" gives a module with id "m1" and defaults elsewhere: empty
    // title and owner, no url.
    if (element.is_string()) {
        Module m;
        m.id = toQString(element.get<std::string>());
        return m;
    }
    return Module::fromMap(element);
}

// None must stay none here, because replaceMarkers takes it as the sign to leave the marker alone.
// Percent-encoded text is pure ASCII, so fromLatin1 loses nothing.
std::optional<QString> encoded(const std::optional<QString>& value) {
    if (!value) return std::nullopt;
    return QString::fromLatin1(QUrl::toPercentEncoding(*value));
}
}  // namespace

Module Module::fromMap(const Json& map) {
    requireObject(map, "module");
    Module m;
    m.title = readText(map, {"title"});
    m.description = readText(map, {"description"});
    m.tag = readOptText(map, {"tag"});
    m.type = record::readOptTextList(map, {"type"});
    m.url = readOptText(map, {"url"});
    // The guard keeps an absent list apart from an empty one: without the key the field stays
    // none, and toMap then writes null instead of an array.
    if (find(map, {"complementary"})) m.complementary = readList<Module>(map, {"complementary"}, complementaryOf);
    m.createdDate = readOptText(map, {"createdDate"});
    m.updatedDate = readOptText(map, {"updatedDate"});
    m.index = record::readTruncatedInt(map, {"index"});
    m.icon = readOptText(map, {"icon"});
    // Either spelling of the key is accepted, but toMap writes "id" and "owner" without the
    // underscore.
    m.id = readOptText(map, {"id", "_id"});
    m.owner = readText(map, {"owner", "_owner"});
    m.componentType = readOptText(map, {"componentType"});
    m.availability = readOptText(map, {"availability"});
    m.slug = readOptText(map, {"slug"});
    m.overview = readOptText(map, {"overview"});
    m.keyPoints = record::readOptTextList(map, {"keyPoints"});
    m.minVersion = record::readTruncatedInt(map, {"minVersion"});
    m.maxVersion = record::readTruncatedInt(map, {"maxVersion"});
    m.usecase = readOptText(map, {"usecase"});
    return m;
}

Json Module::toMap() const {
    Json map = Json::object();
    map["title"] = write(title);
    map["description"] = write(description);
    map["tag"] = write(tag);
    map["type"] = json::write(type);
    map["url"] = write(url);
    if (complementary) {
        Json list = Json::array();
        for (const Module& m : *complementary) list.push_back(m.toMap());
        map["complementary"] = list;
    } else {
        map["complementary"] = nullptr;
    }
    map["createdDate"] = write(createdDate);
    map["updatedDate"] = write(updatedDate);
    map["index"] = json::write(index);
    map["icon"] = write(icon);
    map["id"] = write(id);
    map["owner"] = write(owner);
    map["componentType"] = write(componentType);
    map["availability"] = write(availability);
    map["slug"] = write(slug);
    map["overview"] = write(overview);
    map["keyPoints"] = json::write(keyPoints);
    map["minVersion"] = json::write(minVersion);
    map["maxVersion"] = json::write(maxVersion);
    map["usecase"] = write(usecase);
    return map;
}

QString Module::toJson() const { return toQString(toMap().dump()); }

// None in a change means "keep", so a tag, url, icon or id can be replaced here but not reset to
// none. Fields that Changes does not name, such as the version bounds, are carried over from this
// module.
Module Module::copyWith(const Changes& c) const {
    Module copy = *this;
    if (c.title) copy.title = *c.title;
    if (c.description) copy.description = *c.description;
    if (c.tag) copy.tag = c.tag;
    if (c.url) copy.url = c.url;
    if (c.icon) copy.icon = c.icon;
    if (c.id) copy.id = c.id;
    if (c.owner) copy.owner = *c.owner;
    return copy;
}

bool Module::acceptsVersion(qint64 apiVersion) const {
    // The upper bound counts only together with a lower one.
    if (!minVersion) return true;
    // Both bounds are inclusive: with minVersion 3 and maxVersion 5, version 2 is refused, 3 and 5
    // pass, and 6 is refused by the next line. Without maxVersion, every version from 3 up passes.
    if (apiVersion < *minVersion) return false;
    return !maxVersion || apiVersion <= *maxVersion;
}

QString Module::replaceMarkers(const QString& text, const QString& marker, const std::optional<QString>& value) {
    if (!value) return text;
    // QString::replace edits in place, so it works on a copy and the caller's text stays as it
    // was.
    QString out = text;
    return out.replace(marker, *value);
}

std::optional<QString> Module::parseUrl(const std::optional<Church>& church, const std::optional<User>& user) const {
    if (!url) return std::nullopt;
    // An empty church, user or title text counts as no value, so its marker stays in the link
    // instead of being cut out of it.
    auto present = [](const QString& v) { return v.isEmpty() ? std::optional<QString>() : std::optional<QString>(v); };
    const std::optional<QString> churchId = church ? present(church->id) : std::nullopt;
    const std::optional<QString> churchName = church ? present(church->name) : std::nullopt;
    const std::optional<QString> userId = user ? present(user->id) : std::nullopt;
    const std::optional<QString> userName = user ? present(user->name) : std::nullopt;
    const std::optional<QString> moduleTitle = present(title);
    // No marker here is the beginning of another, so the order of the rows does not change the
    // result. A new marker must keep that: one starting with ":id" would be broken up by the ":id"
    // row before its own turn.
    const std::pair<const char*, std::optional<QString>> markers[] = {
        {"#id", id}, {":id", id}, {"#title", moduleTitle}, {":title", moduleTitle},
        {"#moduleId", id}, {":moduleId", id}, {"#moduleTitle", moduleTitle}, {":moduleTitle", moduleTitle},
        {"#churchId", churchId}, {":churchId", churchId}, {"#churchName", churchName}, {":churchName", churchName},
        {"#userId", userId}, {":userId", userId}, {"#userName", userName}, {":userName", userName},
    };
    QString out = *url;
    // Each pass works on the result of the one before. Encoding turns "#" and ":" inside a value
    // into "%23" and "%3A", so a filled value cannot be mistaken for a later marker. For example,
    // "/m/:id" with the id "a b" becomes "/m/a%20b".
    for (const auto& [marker, value] : markers) out = replaceMarkers(out, QString::fromLatin1(marker), encoded(value));
    return out;
}

}  // namespace velmar
