/*
 * Turns the church statistics reply into typed records and writes them back in the same layout.
 * StatisticsPeopleChurch::fromMap drives the read: it demands each part, then passes it to that
 * part's own fromMap, or to readList for the new users. Fixed counts go through the lenient
 * integer reader, while counts under free labels go through wholeCounts, which refuses anything
 * but whole numbers. A failure in any part ends the whole read by exception.
 */
#include "core/features/people/domain/entities/statistics_people_church.h"

#include "core/shared/domain/failure.h"

namespace velmar {

using namespace velmar::json;

namespace detail_statistics_people {

// A part the reply must carry as an object.
const Json& requiredObject(const Json& map, const char* key) {
    // The reference returned points into map, so it is good only while map lives. Null, an array
    // or a text under the key fails just as a missing key does.
    const Json* value = find(map, {key});
    if (!value || !value->is_object()) throw DataFormatError(QString::fromLatin1(key));
    return *value;
}

// Goes by the JSON number type and not by the value: 3 passes, but 3.0 is stored as a float and
// does not.
bool isWhole(const Json& v) { return v.is_number_integer() || v.is_number_unsigned(); }

// label -> count, in the order given; every count must be a whole number.
Json wholeCounts(const Json& object, const char* what, const char* skip = nullptr) {
    Json out = Json::object();
    for (auto it = object.begin(); it != object.end(); ++it) {
        // Lets a caller leave out one key that sits among the labels but is not one of them. The
        // comparison is by text, not by pointer.
        if (skip && it.key() == skip) continue;
        // The error names the section given in what, not the label whose count was wrong.
        if (!isWhole(it.value())) throw DataFormatError(QString::fromLatin1(what));
        out[it.key()] = it.value().get<qint64>();
    }
    return out;
}

}  // namespace detail_statistics_people

GendersStatisticsPeopleChurch GendersStatisticsPeopleChurch::fromMap(const Json& map) {
    requireObject(map, "genders");
    // The values fill the struct by position, in the order its fields are declared. All are
    // qint64, so a reordering in the header would still compile and put counts under the wrong
    // names.
    return {readTruncatedInt(map, {"totalCount"}), readTruncatedInt(map, {"maleCount"}),
            readTruncatedInt(map, {"femaleCount"})};
}

Json GendersStatisticsPeopleChurch::toMap() const {
    return Json{{"totalCount", totalCount}, {"maleCount", maleCount}, {"femaleCount", femaleCount}};
}

RolesStatisticsPeopleChurch RolesStatisticsPeopleChurch::fromMap(const Json& map) {
    requireObject(map, "roles");
    return {readTruncatedInt(map, {"totalCount"}), readTruncatedInt(map, {"totalMembers"}),
            readTruncatedInt(map, {"totalVisitors"}), readTruncatedInt(map, {"totalAttendees"})};
}

Json RolesStatisticsPeopleChurch::toMap() const {
    return Json{{"totalCount", totalCount},
                {"totalMembers", totalMembers},
                {"totalVisitors", totalVisitors},
                {"totalAttendees", totalAttendees}};
}

AgeGroupsStatisticsPeopleChurch AgeGroupsStatisticsPeopleChurch::fromMap(const Json& map) {
    using namespace detail_statistics_people;
    requireObject(map, "ageGroups");
    AgeGroupsStatisticsPeopleChurch a;
    // A total of 12.9 becomes 12 here, while a group count of 12.9 on the next line fails the
    // read.
    a.totalCount = readTruncatedInt(map, {"totalCount"});
    a.groups = wholeCounts(requiredObject(map, "groups"), "groups");
    return a;
}

Json AgeGroupsStatisticsPeopleChurch::toMap() const { return Json{{"totalCount", totalCount}, {"groups", groups}}; }

MaritalStatusPeopleChurch MaritalStatusPeopleChurch::fromMap(const Json& map) {
    using namespace detail_statistics_people;
    requireObject(map, "maritalStatus");
    MaritalStatusPeopleChurch m;
    // A missing total leaves the default 0. One that is present is held to the same whole-number
    // rule as the statuses beside it.
    if (const Json* total = find(map, {"totalCount"})) {
        if (!isWhole(*total)) throw DataFormatError(QStringLiteral("totalCount"));
        m.totalCount = total->get<qint64>();
    }
    // The total is skipped so that it does not show up as a marital status. From {"totalCount":
    // 10, "single": 6, "married": 4} the total is 10 and statuses holds single 6 and married 4.
    m.statuses = wholeCounts(map, "maritalStatus", "totalCount");
    return m;
}

Json MaritalStatusPeopleChurch::toMap() const {
    Json out{{"totalCount", totalCount}};
    // Puts the statuses back beside the total. fromMap never stores "totalCount" among them, so a
    // record it has read cannot overwrite the total here.
    for (auto it = statuses.begin(); it != statuses.end(); ++it) out[it.key()] = it.value();
    return out;
}

NewUserStatisticsPeopleChurch NewUserStatisticsPeopleChurch::fromMap(const Json& map) {
    requireObject(map, "newUsers");
    // Filled by position as well, and with four texts in a row the compiler would not notice two
    // of them swapped.
    return {readText(map, {"userId"}), readText(map, {"name"}), readText(map, {"role"}), readText(map, {"createdAt"})};
}

Json NewUserStatisticsPeopleChurch::toMap() const {
    return Json{{"userId", write(userId)}, {"name", write(name)}, {"role", write(role)}, {"createdAt", write(createdAt)}};
}

MonthlyGrowthData MonthlyGrowthData::fromMap(const Json& map) {
    requireObject(map, "data");
    MonthlyGrowthData d;
    d.label = readText(map, {"label"});
    if (const Json* values = find(map, {"values"})) {
        if (!values->is_array()) throw_wrong_kind({"values"});
        for (const Json& v : *values) {
            // Without this check a null element would read as 0 and look like a month with no
            // growth.
            if (!v.is_number()) throw_wrong_kind({"values"});
            // The integer reader takes an object and a key, so the bare element is wrapped in a
            // one-key object first. An element of 7.9 is stored as 7.
            d.values.push_back(readTruncatedInt(Json{{"v", v}}, {"v"}));
        }
    }
    return d;
}

Json MonthlyGrowthData::toMap() const { return Json{{"label", write(label)}, {"values", values}}; }

MonthlyGrowth MonthlyGrowth::fromMap(const Json& map) {
    requireObject(map, "monthlyGrowth");
    return {readList<MonthlyGrowthData>(map, {"data"}), readTextList(map, {"labels"})};
}

Json MonthlyGrowth::toMap() const { return Json{{"data", write(data)}, {"labels", write(labels)}}; }

StatisticsPeopleChurch StatisticsPeopleChurch::fromMap(const Json& map) {
    using detail_statistics_people::requiredObject;
    requireObject(map, "message");
    StatisticsPeopleChurch s;
    s.genders = GendersStatisticsPeopleChurch::fromMap(requiredObject(map, "genders"));
    s.roles = RolesStatisticsPeopleChurch::fromMap(requiredObject(map, "roles"));
    s.ageGroups = AgeGroupsStatisticsPeopleChurch::fromMap(requiredObject(map, "ageGroups"));
    s.maritalStatus = MaritalStatusPeopleChurch::fromMap(requiredObject(map, "maritalStatus"));
    // The new users form a list, so requiredObject cannot vouch for them; the key is checked here
    // before readList runs.
    if (!find(map, {"newUsers"})) throw_wrong_kind({"newUsers"});
    s.newUsers = readList<NewUserStatisticsPeopleChurch>(map, {"newUsers"});
    s.monthlyGrowth = MonthlyGrowth::fromMap(requiredObject(map, "monthlyGrowth"));
    return s;
}

Json StatisticsPeopleChurch::toMap() const {
    return Json{{"genders", write(genders)},
                {"roles", write(roles)},
                {"ageGroups", write(ageGroups)},
                {"maritalStatus", write(maritalStatus)},
                {"newUsers", write(newUsers)},
                {"monthlyGrowth", write(monthlyGrowth)}};
}

}  // namespace velmar
