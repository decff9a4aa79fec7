/*
 * Holds the journey's records as plain values: a stage owns a copy of its track, and a step owns
 * copies of its stage and track. A stage may also own a list of steps, so the two types refer to
 * each other, and the order of declarations in this header matters. Text form, equality and hash
 * of the three main records are built on fieldList, while fromMap and toMap are written out
 * separately. The progress record is simpler and is only read.
 */
#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

namespace velmar {

// A journey: a track of ordered stages, each of ordered steps, that members enrol in. These
// records read their id and times under the plain keys only; references ("church", "track",
// "stage") come whole, as an id text, or not at all (then every field at its default).

struct JourneyTrack {
    QString title;
    QString description;
    std::optional<QString> cover;
    // Held by value, so there is always a Church object; test its contents, not its presence.
    Church church;
    bool visibility = false;             // off hides the track from the members
    bool mustFollowOrder = false;        // stages completed in order
    bool selfCompletionAllowed = false;  // members complete stages without approval
    bool selfEnrollmentAllowed = false;  // members enrol without approval
    std::optional<QString> id;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> owner;

    // Throws or returns a whole record; there is no partly filled result for the caller to detect.
    static JourneyTrack fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // The one list behind toString, operator== and qHash. A member left out of it would be ignored
    // by comparisons, so two tracks differing just in that member would count as equal.
    static auto fieldList() {
        return record::fieldsOf(
            "JourneyTrack",
            record::field("title", &JourneyTrack::title),
            record::field("description", &JourneyTrack::description),
            record::field("cover", &JourneyTrack::cover),
            record::field("church", &JourneyTrack::church),
            record::field("visibility", &JourneyTrack::visibility),
            record::field("mustFollowOrder", &JourneyTrack::mustFollowOrder),
            record::field("selfCompletionAllowed", &JourneyTrack::selfCompletionAllowed),
            record::field("selfEnrollmentAllowed", &JourneyTrack::selfEnrollmentAllowed),
            record::field("id", &JourneyTrack::id),
            record::field("createdAt", &JourneyTrack::createdAt),
            record::field("updatedAt", &JourneyTrack::updatedAt),
            record::field("owner", &JourneyTrack::owner));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const JourneyTrack& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const JourneyTrack& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Announced early because JourneyStage names it in its steps list, while JourneyStep holds a
// JourneyStage by value and so has to be defined after it. Swapping the two structs would not
// compile.
struct JourneyStep;

struct JourneyStage {
    QString title;
    QString description;
    JourneyTrack track;
    Church church;
    std::optional<qint64> order;  // position in the track; none when saved without one
    // None and 0 are kept as different values.
    std::optional<qint64> timeLimitDays;
    bool skippable = false;
    // None when the service sent no list (not the same as an empty one).
    std::optional<QList<JourneyStep>> steps;
    std::optional<QString> id;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> owner;

    static JourneyStage fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Its return type is deduced, so it cannot be called before its body has been seen. The body,
    // and the two methods below that rely on it, therefore follow after JourneyStep.
    static auto fieldList();
    QString toString() const;
    bool operator==(const JourneyStage& other) const;
};
// The default seed is given here and must not be repeated at the definition, where C++ would
// reject it.
inline size_t qHash(const JourneyStage& r, size_t seed = 0);

struct JourneyStep {
    QString title;
    std::optional<QString> description;
    // Has no "none" state, unlike a stage's order: a step created without a position sits at 0,
    // the same as one placed there on purpose.
    qint64 order = 0;
    // A copy, not a link to the stage that lists this step. Since everything is held by value the
    // nesting is finite, but changing one copy leaves the others as they were.
    JourneyStage stage;
    // Stored apart from stage.track; set both when building a step that should name its track in
    // both places.
    JourneyTrack track;
    Church church;
    bool skippable = false;
    std::optional<qint64> value;
    std::optional<QString> type;
    std::optional<Json> content;  // an object when present
    std::optional<QString> id;
    std::optional<QString> createdAt;
    std::optional<QString> updatedAt;
    std::optional<QString> owner;

    static JourneyStep fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
    // Covers the nested stage and track too, so two steps with the same id but differently
    // expanded stages are not equal.
    static auto fieldList() {
        return record::fieldsOf(
            "JourneyStep",
            record::field("title", &JourneyStep::title),
            record::field("description", &JourneyStep::description),
            record::field("order", &JourneyStep::order),
            record::field("stage", &JourneyStep::stage),
            record::field("track", &JourneyStep::track),
            record::field("church", &JourneyStep::church),
            record::field("skippable", &JourneyStep::skippable),
            record::field("value", &JourneyStep::value),
            record::field("type", &JourneyStep::type),
            record::field("content", &JourneyStep::content),
            record::field("id", &JourneyStep::id),
            record::field("createdAt", &JourneyStep::createdAt),
            record::field("updatedAt", &JourneyStep::updatedAt),
            record::field("owner", &JourneyStep::owner));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const JourneyStep& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const JourneyStep& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Placed here because steps holds JourneyStep values, whose type is complete from this point on.
inline auto JourneyStage::fieldList() {
    return record::fieldsOf(
        "JourneyStage",
        record::field("title", &JourneyStage::title),
        record::field("description", &JourneyStage::description),
        record::field("track", &JourneyStage::track),
        record::field("church", &JourneyStage::church),
        record::field("order", &JourneyStage::order),
        record::field("timeLimitDays", &JourneyStage::timeLimitDays),
        record::field("skippable", &JourneyStage::skippable),
        record::field("steps", &JourneyStage::steps),
        record::field("id", &JourneyStage::id),
        record::field("createdAt", &JourneyStage::createdAt),
        record::field("updatedAt", &JourneyStage::updatedAt),
        record::field("owner", &JourneyStage::owner));
}
inline QString JourneyStage::toString() const { return record::textOf(*this); }
inline bool JourneyStage::operator==(const JourneyStage& other) const { return record::equal(*this, other); }
// Still inline although the word is absent: the earlier declaration says so, which lets several
// source files include this header without duplicate definitions.
size_t qHash(const JourneyStage& r, size_t seed) { return record::hashOf(r, seed); }

// One participant's progress in a track, as the participants' listing sends it.
struct JourneyUserProgress {
    QString title;
    // This and the following references are plain texts, not linked records as in the structs
    // above, so no nested name or title can be reached through them.
    QString user;
    QString people;
    QString church;
    QString track;
    QString enrolledAt;
    // A text and not a flag: compare its content, since a non-empty value does not by itself mean
    // yes.
    QString completed;
    // Starts as an empty object, not as null, which is what a default-constructed Json would be.
    Json currentPosition = Json::object();

    static JourneyUserProgress fromMap(const Json& map);
};

}  // namespace velmar

// Travel with a navigation.
Q_DECLARE_METATYPE(velmar::JourneyTrack)
Q_DECLARE_METATYPE(velmar::JourneyStage)
Q_DECLARE_METATYPE(velmar::JourneyStep)
