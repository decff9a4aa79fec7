/*
 * Holds the statistics of the people linked to a church as nested value records, with
 * StatisticsPeopleChurch at the top and one record type per part. A reply enters through the top
 * fromMap, which calls down into the parts, and toMap rebuilds the same nesting. Each type repeats
 * one pattern: fieldList names its members, and toString, operator== and qHash hand the whole
 * record to the shared helpers. Counts under fixed names are qint64 fields, while open sets of
 * labels and the series values stay as Json. A member added to a type needs its place in
 * fieldList, fromMap and toMap alike.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

namespace velmar {

// The figures the service computes over the people linked to a church. Counts that are absent
// or null read as 0 and decimals are cut toward zero, except inside the age groups and the
// marital statuses, where every count must be a whole number.

struct GendersStatisticsPeopleChurch {
    qint64 totalCount = 0;  // the service's own total; need not be male + female
    // fromMap fills these counts by position, so their order here must match the order of the
    // reads there.
    qint64 maleCount = 0;
    qint64 femaleCount = 0;

    static GendersStatisticsPeopleChurch fromMap(const Json& map);
    Json toMap() const;
    // The json:: prefix is spelled out because this header, unlike the source file, does not pull
    // that namespace in.
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("GendersStatisticsPeopleChurch",
                                record::field("totalCount", &GendersStatisticsPeopleChurch::totalCount),
                                record::field("maleCount", &GendersStatisticsPeopleChurch::maleCount),
                                record::field("femaleCount", &GendersStatisticsPeopleChurch::femaleCount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const GendersStatisticsPeopleChurch& other) const { return record::equal(*this, other); }
};
// Lives in velmar so that Qt's hash containers find it through the argument's type; it has to
// agree with operator==, as equal records must give equal hashes.
inline size_t qHash(const GendersStatisticsPeopleChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

// How many linked people hold each role. Admins have no count of their own here, though "admin" is
// a role a new user can carry, so the three role counts need not add up to the total.
struct RolesStatisticsPeopleChurch {
    qint64 totalCount = 0;
    // The three counts and the total before them are filled by position in fromMap, so their order
    // matters.
    qint64 totalMembers = 0;
    qint64 totalVisitors = 0;
    qint64 totalAttendees = 0;

    static RolesStatisticsPeopleChurch fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("RolesStatisticsPeopleChurch",
                                record::field("totalCount", &RolesStatisticsPeopleChurch::totalCount),
                                record::field("totalMembers", &RolesStatisticsPeopleChurch::totalMembers),
                                record::field("totalVisitors", &RolesStatisticsPeopleChurch::totalVisitors),
                                record::field("totalAttendees", &RolesStatisticsPeopleChurch::totalAttendees));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const RolesStatisticsPeopleChurch& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const RolesStatisticsPeopleChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

// People counted per age group. The labels come from the service and are not known to the code,
// which is why they are kept as a Json object and not as fields.
struct AgeGroupsStatisticsPeopleChurch {
    qint64 totalCount = 0;
    // Starts as an empty object because a default Json is null: an untouched record then writes {}
    // for its groups, which fromMap accepts, whereas it would refuse null.
    Json groups = Json::object();  // age-group label -> count, in the service's order

    static AgeGroupsStatisticsPeopleChurch fromMap(const Json& map);
    // Keeps the groups nested under their own "groups" key, unlike the marital statuses, which lie
    // flat beside the total.
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("AgeGroupsStatisticsPeopleChurch",
                                record::field("totalCount", &AgeGroupsStatisticsPeopleChurch::totalCount),
                                record::field("groups", &AgeGroupsStatisticsPeopleChurch::groups));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AgeGroupsStatisticsPeopleChurch& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const AgeGroupsStatisticsPeopleChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The service sends the statuses beside "totalCount" in one flat object; they are read apart
// and written back at the same level.
struct MaritalStatusPeopleChurch {
    // Stays 0 when the reply has no total; it is not worked out from the statuses.
    qint64 totalCount = 0;
    // Never holds "totalCount" after a read, since fromMap takes that key out. Code that adds
    // entries by hand has to avoid the name, or toMap would write the entry over the total.
    Json statuses = Json::object();  // marital-status key -> count, in the service's order

    static MaritalStatusPeopleChurch fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("MaritalStatusPeopleChurch",
                                record::field("totalCount", &MaritalStatusPeopleChurch::totalCount),
                                record::field("statuses", &MaritalStatusPeopleChurch::statuses));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const MaritalStatusPeopleChurch& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const MaritalStatusPeopleChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

// A person recently linked to the church.
struct NewUserStatisticsPeopleChurch {
    // All four fields are texts filled by position in fromMap, so a change of their order here
    // needs the same change there.
    QString userId;
    QString name;
    QString role;       // "admin", "member", "visitor", "attendee"
    QString createdAt;  // the link time as the service writes it

    static NewUserStatisticsPeopleChurch fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("NewUserStatisticsPeopleChurch",
                                record::field("userId", &NewUserStatisticsPeopleChurch::userId),
                                record::field("name", &NewUserStatisticsPeopleChurch::name),
                                record::field("role", &NewUserStatisticsPeopleChurch::role),
                                record::field("createdAt", &NewUserStatisticsPeopleChurch::createdAt));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const NewUserStatisticsPeopleChurch& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const NewUserStatisticsPeopleChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One growth series: a group of people and its count per month label.
struct MonthlyGrowthData {
    QString label;
    // Starts as an empty array, so a series without values is written as [] and not as null.
    // Elements are stored after the cut toward zero, so 7.9 in the reply is 7 here.
    Json values = Json::array();  // whole numbers, one per month label

    static MonthlyGrowthData fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("MonthlyGrowthData", record::field("label", &MonthlyGrowthData::label),
                                record::field("values", &MonthlyGrowthData::values));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const MonthlyGrowthData& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const MonthlyGrowthData& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The series of a growth chart together with the month labels they share. Values and labels belong
// together by position: with labels "Jan" and "Feb", a series with values 3 and 5 counts 3 for
// "Jan" and 5 for "Feb".
struct MonthlyGrowth {
    QList<MonthlyGrowthData> data;
    // Shared by all the series in data, so sorting or trimming it means doing the same to each
    // series' values.
    QStringList labels;  // one per month, in chart order

    static MonthlyGrowth fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("MonthlyGrowth", record::field("data", &MonthlyGrowth::data),
                                record::field("labels", &MonthlyGrowth::labels));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const MonthlyGrowth& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const MonthlyGrowth& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The whole reply; each of the six parts must be there.
struct StatisticsPeopleChurch {
    // Each part is held by value, so copying the reply copies its parts and a default reply has
    // zero counts and empty lists.
    GendersStatisticsPeopleChurch genders;
    RolesStatisticsPeopleChurch roles;
    AgeGroupsStatisticsPeopleChurch ageGroups;
    MaritalStatusPeopleChurch maritalStatus;
    // The only part that is a list at the top level, so its presence is checked apart from the
    // others in fromMap.
    QList<NewUserStatisticsPeopleChurch> newUsers;
    MonthlyGrowth monthlyGrowth;

    // Throws when a part is missing or cannot be read, so the default zeros of a part never stand
    // in for one the service left out.
    static StatisticsPeopleChurch fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("StatisticsPeopleChurch", record::field("genders", &StatisticsPeopleChurch::genders),
                                record::field("roles", &StatisticsPeopleChurch::roles),
                                record::field("ageGroups", &StatisticsPeopleChurch::ageGroups),
                                record::field("maritalStatus", &StatisticsPeopleChurch::maritalStatus),
                                record::field("newUsers", &StatisticsPeopleChurch::newUsers),
                                record::field("monthlyGrowth", &StatisticsPeopleChurch::monthlyGrowth));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const StatisticsPeopleChurch& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const StatisticsPeopleChurch& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar

// Lets a QVariant carry the whole reply; the part types are not declared this way. The macro must
// stand outside any namespace, hence its place after the closing brace and the full type name.
Q_DECLARE_METATYPE(velmar::StatisticsPeopleChurch)
