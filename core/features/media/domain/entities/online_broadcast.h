#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QString>

#include <optional>

namespace velmar {

// An online radio or an online worship service: the same ten fields, told apart by their
// kind (class name in the text form, distinct types for the router).
template <typename Kind>
struct OnlineBroadcast {
    QString title;
    std::optional<QString> description;
    QString link;  // radio: the stream; worship: the YouTube live transmission
    bool visibility = false;  // radio: public; worship: published
    QString church;  // the church's id; an object is refused
    std::optional<QString> cover;
    std::optional<QString> id;
    QString owner;
    QString createdAt;
    QString updatedAt;

    static OnlineBroadcast fromMap(const Json& map) {
        json::requireObject(map, Kind::kName);
        OnlineBroadcast r;
        r.title = json::readText(map, {"title"});
        r.description = json::readOptText(map, {"description"});
        r.link = json::readText(map, {"link"});
        r.visibility = json::readBool(map, {"visibility"});
        r.church = json::readText(map, {"church"});
        r.cover = json::readOptText(map, {"cover"});
        r.id = json::readOptText(map, {"id", "_id"});
        r.owner = json::readText(map, {"owner", "_owner"});
        r.createdAt = json::readText(map, {"createdAt", "_createdAt", "_createdDate"});
        r.updatedAt = json::readText(map, {"updatedAt", "_updatedAt", "_updatedDate"});
        return r;
    }
    Json toMap() const {
        using json::write;
        Json map = Json::object();
        map["title"] = write(title);
        map["description"] = write(description);
        map["link"] = write(link);
        map["visibility"] = write(visibility);
        map["church"] = write(church);
        map["cover"] = write(cover);
        map["id"] = write(id);
        map["owner"] = write(owner);
        map["createdAt"] = write(createdAt);
        map["updatedAt"] = write(updatedAt);
        return map;
    }
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The five edited values with the church, id, owner and times of this record.
    OnlineBroadcast copyWith(const QString& newTitle, const std::optional<QString>& newDescription, const QString& newLink,
                             const std::optional<QString>& newCover, bool newVisibility) const {
        OnlineBroadcast copy = *this;
        copy.title = newTitle;
        copy.description = newDescription;
        copy.link = newLink;
        copy.cover = newCover;
        copy.visibility = newVisibility;
        return copy;
    }
    static auto fieldList() {
        return record::fieldsOf(
            Kind::kName,
            record::field("title", &OnlineBroadcast::title),
            record::field("description", &OnlineBroadcast::description),
            record::field("link", &OnlineBroadcast::link),
            record::field("visibility", &OnlineBroadcast::visibility),
            record::field("church", &OnlineBroadcast::church),
            record::field("cover", &OnlineBroadcast::cover),
            record::field("id", &OnlineBroadcast::id),
            record::field("owner", &OnlineBroadcast::owner),
            record::field("createdAt", &OnlineBroadcast::createdAt),
            record::field("updatedAt", &OnlineBroadcast::updatedAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const OnlineBroadcast& other) const { return record::equal(*this, other); }
};

template <typename Kind>
size_t qHash(const OnlineBroadcast<Kind>& r, size_t seed = 0) {
    return record::hashOf(r, seed);
}

struct OnlineRadioKind {
    static constexpr const char* kName = "OnlineRadio";
};
struct OnlineWorshipKind {
    static constexpr const char* kName = "OnlineWorship";
};
using OnlineRadio = OnlineBroadcast<OnlineRadioKind>;
using OnlineWorship = OnlineBroadcast<OnlineWorshipKind>;

}  // namespace velmar

namespace velmar {

// What a new radio or worship service is sent with; texts as typed ("" when left empty).
struct NewOnlineBroadcast {
    QString church, cover, description, link, title;
    bool visibility = true;
};

}  // namespace velmar
