/*
 * Converts the journey records between JSON maps and structs. Each fromMap first requires an
 * object, then reads key by key, and a linked record is read by that record's own type, so a step
 * can pull in a stage, which can pull in a track and further steps. Wrong kinds in nested values
 * are raised as exceptions that nothing here catches, so a caller gets a complete record or none.
 * The toMap methods write linked records in full, and toJson is the dumped text of that map.
 */
#include "core/features/journey/domain/entities/journey_records.h"

#include "core/shared/domain/failure.h"
#include "core/shared/domain/linked_records.h"

namespace velmar {

namespace detail_journey_records {

using json::readBool;
using json::readOptText;
using json::readText;

// A step inside a stage's list: an object, an id text, or null for a step at its defaults.
JourneyStep stepElement(const Json& element) {
    if (element.is_null()) return JourneyStep::fromMap(Json::object());
    // A bare id is wrapped so that the normal reader handles it: "s1" becomes {"id": "s1"}, giving
    // a step with that id and its other fields as if their keys were absent.
    if (element.is_string()) return JourneyStep::fromMap(Json{{"id", element}});
    // Any other kind, such as a number or an array, also lands here and is left to the object
    // check in fromMap.
    return JourneyStep::fromMap(element);
}

// The id and times of every journey record: plain keys only.
template <typename R>
void readIdentity(R& r, const Json& map) {
    // A single key is accepted for the id, whereas Channel also takes "_id"; a journey record sent
    // with "_id" alone would end up without an id.
    r.id = readOptText(map, {"id"});
    r.createdAt = readOptText(map, {"createdAt"});
    r.updatedAt = readOptText(map, {"updatedAt"});
    r.owner = readOptText(map, {"owner"});
}

}  // namespace detail_journey_records

JourneyTrack JourneyTrack::fromMap(const Json& map) {
    using namespace detail_journey_records;
    // Checked before any key is looked up, since the readers below expect an object.
    json::requireObject(map, "message");
    JourneyTrack t;
    t.title = readText(map, {"title"});
    t.description = readText(map, {"description"});
    t.cover = readOptText(map, {"cover"});
    // Church is held by value, so an absent reference turns into an empty Church and can no longer
    // be told apart from one sent with no data.
    t.church = record::readLinkedOrEmpty<Church>(map, "church");
    t.visibility = readBool(map, {"visibility"});
    t.mustFollowOrder = readBool(map, {"mustFollowOrder"});
    t.selfCompletionAllowed = readBool(map, {"selfCompletionAllowed"});
    t.selfEnrollmentAllowed = readBool(map, {"selfEnrollmentAllowed"});
    readIdentity(t, map);
    return t;
}

Json JourneyTrack::toMap() const {
    using json::write;
    // Every key is written, including id and times, and the church goes out through its own toMap
    // even when none was received. A field added to the struct must be added here and in fromMap
    // by hand, as neither uses fieldList.
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"cover", write(cover)},
                {"church", church.toMap()},
                {"visibility", visibility},
                {"mustFollowOrder", mustFollowOrder},
                {"selfCompletionAllowed", selfCompletionAllowed},
                {"selfEnrollmentAllowed", selfEnrollmentAllowed},
                {"id", write(id)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)},
                {"owner", write(owner)}};
}

QString JourneyTrack::toJson() const { return json::toQString(toMap().dump()); }

JourneyStage JourneyStage::fromMap(const Json& map) {
    using namespace detail_journey_records;
    json::requireObject(map, "message");
    JourneyStage s;
    s.title = readText(map, {"title"});
    s.description = readText(map, {"description"});
    // Read through JourneyTrack, so the stage carries its own copy of the track; later changes to
    // another copy do not reach it.
    s.track = record::readLinkedOrEmpty<JourneyTrack>(map, "track");
    s.church = record::readLinkedOrEmpty<Church>(map, "church");
    s.order = json::readOptTruncatedInt(map, {"order"});
    s.timeLimitDays = json::readOptTruncatedInt(map, {"timeLimitDays"});
    s.skippable = readBool(map, {"skippable"});
    if (const Json* steps = json::find(map, {"steps"})) {
        // A value that is there but is no list is an error, not an empty list.
        if (!steps->is_array()) json::throw_wrong_kind({"steps"});
        QList<JourneyStep> list;
        // Order of arrival is kept and not sorted by each step's order field. One element that
        // fails to read fails the whole stage.
        for (const Json& element : *steps) list.append(stepElement(element));
        // Set even when the list is empty: "steps": [] gives a present list of size 0, while a
        // missing key leaves steps without a value.
        s.steps = list;
    }
    readIdentity(s, map);
    return s;
}

Json JourneyStage::toMap() const {
    using json::write;
    // The optional numbers and the list go through write, which takes the optional itself, so an
    // unset value needs no branch here.
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"track", track.toMap()},
                {"church", church.toMap()},
                {"order", write(order)},
                {"timeLimitDays", write(timeLimitDays)},
                {"skippable", skippable},
                {"steps", write(steps)},
                {"id", write(id)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)},
                {"owner", write(owner)}};
}

QString JourneyStage::toJson() const { return json::toQString(toMap().dump()); }

JourneyStep JourneyStep::fromMap(const Json& map) {
    using namespace detail_journey_records;
    json::requireObject(map, "message");
    JourneyStep s;
    s.title = readText(map, {"title"});
    s.description = readOptText(map, {"description"});
    // The plain reader, not the optional one used for a stage: a step always ends up with a
    // number.
    s.order = json::readTruncatedInt(map, {"order"});
    s.stage = record::readLinkedOrEmpty<JourneyStage>(map, "stage");
    // Taken from the step's own "track" key and not from stage.track; nothing here makes the two
    // agree.
    s.track = record::readLinkedOrEmpty<JourneyTrack>(map, "track");
    s.church = record::readLinkedOrEmpty<Church>(map, "church");
    s.skippable = readBool(map, {"skippable"});
    s.value = json::readOptTruncatedInt(map, {"value"});
    s.type = readOptText(map, {"type"});
    if (const Json* content = json::find(map, {"content"})) {
        // Only the outer kind is checked. The members are kept as raw JSON, so code that uses them
        // must check them itself.
        if (!content->is_object()) json::throw_wrong_kind({"content"});
        s.content = *content;
    }
    readIdentity(s, map);
    return s;
}

Json JourneyStep::toMap() const {
    using json::write;
    // The stage is written in full, together with any steps list it carries, so a step read with a
    // fully expanded stage produces a much larger map than one read with an id.
    return Json{{"title", write(title)},
                {"description", write(description)},
                {"order", order},
                {"stage", stage.toMap()},
                {"track", track.toMap()},
                {"church", church.toMap()},
                {"skippable", skippable},
                {"value", write(value)},
                {"type", write(type)},
                {"content", content ? *content : Json(nullptr)},
                {"id", write(id)},
                {"createdAt", write(createdAt)},
                {"updatedAt", write(updatedAt)},
                {"owner", write(owner)}};
}

QString JourneyStep::toJson() const { return json::toQString(toMap().dump()); }

JourneyUserProgress JourneyUserProgress::fromMap(const Json& map) {
    using json::readText;
    // Unlike the other records this one has no identity fields and no toMap; it is read from a
    // listing and not written back here.
    json::requireObject(map, "message");
    JourneyUserProgress p;
    p.title = readText(map, {"title"});
    p.user = readText(map, {"user"});
    p.people = readText(map, {"people"});
    p.church = readText(map, {"church"});
    p.track = readText(map, {"track"});
    p.enrolledAt = readText(map, {"enrolledAt"});
    p.completed = readText(map, {"completed"});
    if (const Json* position = json::find(map, {"currentPosition"})) {
        // When the key is absent the member keeps its initial empty object, so readers of
        // currentPosition can look up keys without first testing for null.
        if (!position->is_object()) json::throw_wrong_kind({"currentPosition"});
        p.currentPosition = *position;
    }
    return p;
}

}  // namespace velmar
