#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// One of the church's canteens: a sales point shown to people or hidden, open for orders or not.
struct Canteen {
    QString title;
    QString description;
    QString church;
    std::optional<QString> logo;  // "" when the image was cleared on the details page
    bool visibility = false;      // shown to people
    bool acceptingOrder = false;
    std::optional<QString> id;  // none until the service stores it
    QString owner;
    QString createdAt;
    QString updatedAt;

    static Canteen fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    static auto fieldList() {
        return record::fieldsOf(
            "Canteen",
            record::field("title", &Canteen::title),
            record::field("description", &Canteen::description),
            record::field("church", &Canteen::church),
            record::field("logo", &Canteen::logo),
            record::field("visibility", &Canteen::visibility),
            record::field("acceptingOrder", &Canteen::acceptingOrder),
            record::field("id", &Canteen::id),
            record::field("owner", &Canteen::owner),
            record::field("createdAt", &Canteen::createdAt),
            record::field("updatedAt", &Canteen::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const Canteen& other) const { return record::equal(*this, other); }

    // The fields the details page edits; none keeps the current value. church, id, owner and
    // the dates always come from this record.
    struct Changes {
        std::optional<bool> acceptingOrder;
        std::optional<QString> description;
        std::optional<std::optional<QString>> logo;
        std::optional<QString> title;
        std::optional<bool> visibility;
    };
    Canteen copyWith(const Changes& changes) const;
};

inline size_t qHash(const Canteen& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
