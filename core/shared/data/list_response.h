/*
 * Converts a JSON page into typed records and its two counts. Each part is checked before it is
 * read, and a bad one throws DataFormatError with the key's name, so the caller gets a complete
 * page or none.
 */
#pragma once

#include "core/shared/domain/failure.h"
#include "core/shared/utils/json_readers.h"

#include <QList>

namespace velmar {

// A page of records: "items", "totalCount", "totalPages". Strict: a missing or mistyped key
// fails the conversion.
template <typename T>
struct ListResponse {
    QList<T> items;
    qint64 totalCount = 0;
    qint64 totalPages = 0;

    // Convert is called once for each element, in order; if it throws, the page built so far is
    // dropped.
    template <typename Convert>
    static ListResponse fromMap(const Json& map, Convert convert) {
        if (!map.is_object()) throw DataFormatError(QStringLiteral("message"));
        ListResponse page;
        const auto items = map.find("items");
        if (items == map.end() || !items->is_array()) throw DataFormatError(QStringLiteral("items"));
        page.items.reserve(static_cast<qsizetype>(items->size()));
        for (const Json& element : *items) page.items.append(convert(element));
        page.totalCount = integer(map, "totalCount");
        page.totalPages = integer(map, "totalPages");
        return page;
    }
    static ListResponse fromMap(const Json& map) {
        return fromMap(map, [](const Json& e) { return T::fromMap(e); });
    }

    bool operator==(const ListResponse&) const = default;

private:
    static qint64 integer(const Json& map, const char* key) {
        const auto it = map.find(key);
        // Only a JSON integer passes: 3 is accepted, while 3.0 and "3" throw.
        if (it == map.end() || !it->is_number_integer()) throw DataFormatError(QString::fromLatin1(key));
        return it->template get<qint64>();
    }
};

}  // namespace velmar
