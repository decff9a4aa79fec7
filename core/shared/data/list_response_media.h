/*
 * Reads a cursor page from either of two reply layouts and defines the use case that fetches one.
 * The type of "message" tells fromReply where the cursor sits; both layouts then end in fromParts,
 * which checks the pieces and converts the items. MediaPageOf hands this reading to RemoteUseCase,
 * whose exec returns the finished page.
 */
#pragma once

#include "core/shared/data/remote_use_case.h"
#include "core/shared/domain/failure.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

namespace velmar {

// One cursor page: the items, the cursor of the following page and whether one exists. Strict:
// "next" and "hasNext" are required, each item must be an object.
template <typename T>
struct ListResponseMedia {
    QList<T> items;
    QString next;
    bool hasNext = false;

    template <typename Convert>
    static ListResponseMedia fromParts(const Json& items, const Json* next, const Json* hasNext, Convert convert) {
        if (!items.is_array()) throw DataFormatError(QStringLiteral("items"));
        // A null pointer means the key was absent, which fails just like a wrong type. The last
        // page needs a text here too, though it may be empty.
        if (!next || !next->is_string()) throw DataFormatError(QStringLiteral("next"));
        if (!hasNext || !hasNext->is_boolean()) throw DataFormatError(QStringLiteral("hasNext"));
        ListResponseMedia page;
        page.items.reserve(static_cast<qsizetype>(items.size()));
        for (const Json& element : items) {
            if (!element.is_object()) throw DataFormatError(QStringLiteral("items"));
            page.items.append(convert(element));
        }
        page.next = json::toQString(next->get_ref<const std::string&>());
        page.hasNext = hasNext->get<bool>();
        return page;
    }
    // {"items", "next", "hasNext"}.
    static ListResponseMedia fromMap(const Json& map) {
        if (!map.is_object()) throw DataFormatError(QStringLiteral("message"));
        const auto items = map.find("items");
        if (items == map.end()) throw DataFormatError(QStringLiteral("items"));
        return fromParts(*items, field(map, "next"), field(map, "hasNext"), [](const Json& e) { return T::fromMap(e); });
    }
    // Either reply form: "message" a list with the cursor under "extra", or "message" a page.
    static ListResponseMedia fromReply(const Json& reply) {
        const Json& message = envelope::message(reply);
        if (!message.is_array()) return fromMap(message);
        const auto extra = reply.find("extra");
        if (extra == reply.end() || !extra->is_object()) throw DataFormatError(QStringLiteral("extra"));
        // For example, a "message" of two objects with "extra" holding "next" as "x" and "hasNext"
        // as true gives two items, the cursor "x" and hasNext true.
        return fromParts(message, field(*extra, "next"), field(*extra, "hasNext"),
                         [](const Json& e) { return T::fromMap(e); });
    }

    bool operator==(const ListResponseMedia&) const = default;

private:
    // The pointer leads into the map, so it is valid only while the map lives unchanged.
    static const Json* field(const Json& map, const char* key) {
        const auto it = map.find(key);
        return it == map.end() ? nullptr : &*it;
    }
};

template <typename T>
struct MediaPageOf {
    using Result = ListResponseMedia<T>;
    // May run on a pool thread when the reply is large, so T::fromMap must not touch objects bound
    // to the window's thread.
    static Result convert(const Json& reply) { return Result::fromReply(reply); }
};
template <typename T> using RemoteMediaPage = RemoteUseCase<MediaPageOf<T>>;

}  // namespace velmar
