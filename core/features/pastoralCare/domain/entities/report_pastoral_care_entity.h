/*
 * Defines the value types of the pastoral-care report: a root record, its nested parts, and one
 * template that serves for two kinds of people. The types follow one pattern: fromMap builds a
 * record from JSON, toMap turns it back, and toJson prints that map. A fieldList names the members
 * for the shared record helpers, which supply text, equality and hash. A member is therefore
 * listed in several places that nothing keeps in step: its declaration, fieldList, fromMap and
 * toMap. Parts are held by value, so a nested type has to be defined above the type that holds it.
 */
#pragma once

#include "core/shared/domain/record_support.h"
#include "core/shared/domain/report_values.h"
#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>

namespace velmar {

// The pastoral-care report: the root record and its parts. Counts read any number, cut
// toward zero; count maps take JSON integers only; "number as text" keeps 25 and 25.0 apart.

// Attendances per reason, one count per reason in the reasons' order.
struct AttendancesByReasonEntity {
    // The members repeat the names and order of PastoralCareReason, but nothing ties the two
    // together. A reason added to the enum needs a count here, with its entries in fieldList,
    // fromMap and toMap. Unlike the records by gender or age, this one has no total.
    qint64 family = 0;
    qint64 work = 0;
    qint64 marriage = 0;
    qint64 spiritual = 0;
    qint64 finances = 0;
    qint64 health = 0;
    qint64 ministerial = 0;
    qint64 grief = 0;
    qint64 counseling = 0;
    qint64 addictionRecovery = 0;
    qint64 others = 0;

    // Static and returning by value: the caller gets a complete record of its own that keeps no
    // reference to the map.
    static AttendancesByReasonEntity fromMap(const Json& map);
    Json toMap() const;
    // Goes through toMap, so its keys are the JSON keys and not the names in fieldList. dump()
    // without an indent gives one compact line.
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The deduced return type is why the body stands in the header: code that uses the list has to
    // see it first. The type name comes first, then pairs of a label and a pointer to the member,
    // in declaration order.
    static auto fieldList() {
        return record::fieldsOf("AttendancesByReasonEntity",
                                record::field("family", &AttendancesByReasonEntity::family),
                                record::field("work", &AttendancesByReasonEntity::work),
                                record::field("marriage", &AttendancesByReasonEntity::marriage),
                                record::field("spiritual", &AttendancesByReasonEntity::spiritual),
                                record::field("finances", &AttendancesByReasonEntity::finances),
                                record::field("health", &AttendancesByReasonEntity::health),
                                record::field("ministerial", &AttendancesByReasonEntity::ministerial),
                                record::field("grief", &AttendancesByReasonEntity::grief),
                                record::field("counseling", &AttendancesByReasonEntity::counseling),
                                record::field("addictionRecovery", &AttendancesByReasonEntity::addictionRecovery),
                                record::field("others", &AttendancesByReasonEntity::others));
    }
    // Meant for reading by people; toJson is the form that fromMap can take back after parsing.
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AttendancesByReasonEntity& other) const { return record::equal(*this, other); }
};
// Stands in the same namespace as the type so that Qt containers find it by argument-dependent
// lookup. It has to agree with operator==: equal records must give equal hashes. Being defined in
// a header, it is inline to allow inclusion in several source files.
inline size_t qHash(const AttendancesByReasonEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The headline indicators of the period.
struct GrowthStatsEntity {
    // Repeats a figure that the root report also holds. The two are read from different objects
    // and are not compared, so they can differ.
    qint64 totalAttendances = 0;
    qint64 totalDays = 0;
    // The one fractional member here. The default of 0.0 is also what fromMap uses when the
    // average is absent.
    double averageAttendancesPerDay = 0.0;
    qint64 uniqueAttendants = 0;
    qint64 uniqueParticipants = 0;
    qint64 uniqueReasons = 0;
    // pastoralCareReasonLabel turns such a name into its label, "grief" into "Luto".
    std::optional<QString> mostCommonReason;  // a reason name
    qint64 mostCommonReasonCount = 0;
    // Without a value when none was sent; look at this before using busiestDayCount, which is 0 by
    // default and says nothing on its own.
    std::optional<QString> busiestDayOfWeek;
    qint64 busiestDayCount = 0;
    // Free text with no number beside it, so code that needs the month's position has to look in
    // another part of the report.
    std::optional<QString> busiestMonth;
    qint64 busiestMonthCount = 0;

    static GrowthStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Optional texts and a double stand next to the counts, so the record helpers have to handle
    // each of these member types.
    static auto fieldList() {
        return record::fieldsOf("GrowthStatsEntity",
                                record::field("totalAttendances", &GrowthStatsEntity::totalAttendances),
                                record::field("totalDays", &GrowthStatsEntity::totalDays),
                                record::field("averageAttendancesPerDay", &GrowthStatsEntity::averageAttendancesPerDay),
                                record::field("uniqueAttendants", &GrowthStatsEntity::uniqueAttendants),
                                record::field("uniqueParticipants", &GrowthStatsEntity::uniqueParticipants),
                                record::field("uniqueReasons", &GrowthStatsEntity::uniqueReasons),
                                record::field("mostCommonReason", &GrowthStatsEntity::mostCommonReason),
                                record::field("mostCommonReasonCount", &GrowthStatsEntity::mostCommonReasonCount),
                                record::field("busiestDayOfWeek", &GrowthStatsEntity::busiestDayOfWeek),
                                record::field("busiestDayCount", &GrowthStatsEntity::busiestDayCount),
                                record::field("busiestMonth", &GrowthStatsEntity::busiestMonth),
                                record::field("busiestMonthCount", &GrowthStatsEntity::busiestMonthCount));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const GrowthStatsEntity& other) const { return record::equal(*this, other); }
};
// Covers a double as well, so two records that differ only in the average are different values.
inline size_t qHash(const GrowthStatsEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Attendances per gender.
struct AttendancesByGenderEntity {
    // The zeros matter for a record that is built without fromMap: without them the counts would
    // be indeterminate.
    qint64 male = 0;
    qint64 female = 0;
    qint64 notInformed = 0;
    // A figure of its own, not kept in step with the three above. Code that changes one of them
    // has to set this too.
    qint64 total = 0;

    // Expects the counts directly in the map it is given, so the root passes on the object under
    // "attendancesByGender" and not itself.
    static AttendancesByGenderEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("AttendancesByGenderEntity",
                                record::field("male", &AttendancesByGenderEntity::male),
                                record::field("female", &AttendancesByGenderEntity::female),
                                record::field("notInformed", &AttendancesByGenderEntity::notInformed),
                                record::field("total", &AttendancesByGenderEntity::total));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AttendancesByGenderEntity& other) const { return record::equal(*this, other); }
};
// The seed is handed on to the record helper, so hashes differ from one seed to another as Qt
// containers expect.
inline size_t qHash(const AttendancesByGenderEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Attendances per age group; the JSON keys are the group labels.
struct AttendancesByAgeGroupEntity {
    // The member names stand in for labels that C++ does not allow as identifiers: age0_11 is
    // "0-11" and age65Plus is "65+". The bands meet without overlapping, so age 17 belongs to
    // age12_17 and age 18 to age18_24.
    qint64 age0_11 = 0;
    qint64 age12_17 = 0;
    qint64 age18_24 = 0;
    qint64 age25_34 = 0;
    qint64 age35_44 = 0;
    qint64 age45_54 = 0;
    qint64 age55_64 = 0;
    qint64 age65Plus = 0;
    // People whose age is not known, kept out of the eight bands.
    qint64 notInformed = 0;
    qint64 total = 0;

    static AttendancesByAgeGroupEntity fromMap(const Json& map);
    // Writes the group labels as keys, so its keys differ from the names in fieldList for the
    // eight bands.
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Uses the member names, so the text form says age0_11 where the JSON says "0-11". Changing
    // these names does not affect the JSON.
    static auto fieldList() {
        return record::fieldsOf("AttendancesByAgeGroupEntity",
                                record::field("age0_11", &AttendancesByAgeGroupEntity::age0_11),
                                record::field("age12_17", &AttendancesByAgeGroupEntity::age12_17),
                                record::field("age18_24", &AttendancesByAgeGroupEntity::age18_24),
                                record::field("age25_34", &AttendancesByAgeGroupEntity::age25_34),
                                record::field("age35_44", &AttendancesByAgeGroupEntity::age35_44),
                                record::field("age45_54", &AttendancesByAgeGroupEntity::age45_54),
                                record::field("age55_64", &AttendancesByAgeGroupEntity::age55_64),
                                record::field("age65Plus", &AttendancesByAgeGroupEntity::age65Plus),
                                record::field("notInformed", &AttendancesByAgeGroupEntity::notInformed),
                                record::field("total", &AttendancesByAgeGroupEntity::total));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares with another record of the same type only; there is no comparison with the coarser
    // AgeGroupDistributionEntity.
    bool operator==(const AttendancesByAgeGroupEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const AttendancesByAgeGroupEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Attendances per marital status.
struct AttendancesByMaritalStatusEntity {
    // Five statuses, each with its own count. MaritalStatusDistributionEntity has just single,
    // married and other, so a chart that needs the finer split has to take it from here.
    qint64 single = 0;
    qint64 married = 0;
    qint64 divorced = 0;
    qint64 widower = 0;
    qint64 separated = 0;
    // A separate group, so the five statuses alone may add up to less than the total.
    qint64 notInformed = 0;
    qint64 total = 0;

    static AttendancesByMaritalStatusEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Pointers to members carry no value, so the list is the same for each record and can be built
    // without an instance.
    static auto fieldList() {
        return record::fieldsOf("AttendancesByMaritalStatusEntity",
                                record::field("single", &AttendancesByMaritalStatusEntity::single),
                                record::field("married", &AttendancesByMaritalStatusEntity::married),
                                record::field("divorced", &AttendancesByMaritalStatusEntity::divorced),
                                record::field("widower", &AttendancesByMaritalStatusEntity::widower),
                                record::field("separated", &AttendancesByMaritalStatusEntity::separated),
                                record::field("notInformed", &AttendancesByMaritalStatusEntity::notInformed),
                                record::field("total", &AttendancesByMaritalStatusEntity::total));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AttendancesByMaritalStatusEntity& other) const { return record::equal(*this, other); }
};
// A change to the members listed in fieldList should keep this and operator== covering the same
// set.
inline size_t qHash(const AttendancesByMaritalStatusEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Attendances per schooling level; notProvided and notInformed are two keys.
struct AttendancesBySchoolingEntity {
    // Stands first, before the levels, while notInformed stands after them. The two are easily
    // confused and are filled from different keys.
    qint64 notProvided = 0;
    // From here to doctorate the levels rise in order, with the incomplete stage before the
    // complete one where both exist.
    qint64 earlyChildhoodEducation = 0;
    qint64 incompleteElementarySchool = 0;
    qint64 completeElementarySchool = 0;
    qint64 incompleteHighSchool = 0;
    qint64 completeHighSchool = 0;
    qint64 incompleteUndergraduate = 0;
    qint64 completeUndergraduate = 0;
    qint64 postgraduate = 0;
    qint64 masters = 0;
    qint64 doctorate = 0;
    qint64 notInformed = 0;
    // Thirteen counts in all, this one included; a display that lists the groups has to leave it
    // out or it counts people twice.
    qint64 total = 0;

    static AttendancesBySchoolingEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // The labels are the JSON keys here, as the names are valid identifiers, but the two lists
    // remain separate and have to be changed together.
    static auto fieldList() {
        return record::fieldsOf("AttendancesBySchoolingEntity",
                                record::field("notProvided", &AttendancesBySchoolingEntity::notProvided),
                                record::field("earlyChildhoodEducation", &AttendancesBySchoolingEntity::earlyChildhoodEducation),
                                record::field("incompleteElementarySchool", &AttendancesBySchoolingEntity::incompleteElementarySchool),
                                record::field("completeElementarySchool", &AttendancesBySchoolingEntity::completeElementarySchool),
                                record::field("incompleteHighSchool", &AttendancesBySchoolingEntity::incompleteHighSchool),
                                record::field("completeHighSchool", &AttendancesBySchoolingEntity::completeHighSchool),
                                record::field("incompleteUndergraduate", &AttendancesBySchoolingEntity::incompleteUndergraduate),
                                record::field("completeUndergraduate", &AttendancesBySchoolingEntity::completeUndergraduate),
                                record::field("postgraduate", &AttendancesBySchoolingEntity::postgraduate),
                                record::field("masters", &AttendancesBySchoolingEntity::masters),
                                record::field("doctorate", &AttendancesBySchoolingEntity::doctorate),
                                record::field("notInformed", &AttendancesBySchoolingEntity::notInformed),
                                record::field("total", &AttendancesBySchoolingEntity::total));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares all counts, notProvided and notInformed included, so moving a person from one to
    // the other makes the records unequal.
    bool operator==(const AttendancesBySchoolingEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const AttendancesBySchoolingEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// People by how often they were served.
struct FrequencyAnalysisEntity {
    // The groups are ordered from one meeting upward. Their limits are not recorded in the type,
    // so a legend cannot show them from this data alone.
    qint64 oneTime = 0;
    qint64 occasional = 0;
    qint64 regular = 0;
    qint64 frequent = 0;
    qint64 veryFrequent = 0;
    // The figure to divide by for shares of the groups; it defaults to 0, so test it before
    // dividing.
    qint64 total = 0;

    // Reads the groups by name and does not sort people into them; the sorting is done before the
    // data arrives.
    static FrequencyAnalysisEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("FrequencyAnalysisEntity",
                                record::field("oneTime", &FrequencyAnalysisEntity::oneTime),
                                record::field("occasional", &FrequencyAnalysisEntity::occasional),
                                record::field("regular", &FrequencyAnalysisEntity::regular),
                                record::field("frequent", &FrequencyAnalysisEntity::frequent),
                                record::field("veryFrequent", &FrequencyAnalysisEntity::veryFrequent),
                                record::field("total", &FrequencyAnalysisEntity::total));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const FrequencyAnalysisEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const FrequencyAnalysisEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One month of the trend; `month` is the axis label.
struct TrendAnalysisEntity {
    // Empty in a default-built record, since QString needs no initialiser to have a defined state.
    QString month;
    qint64 count = 0;

    // Converts a single month; the root applies it to the elements of its list, which keeps the
    // order of the months outside this type.
    static TrendAnalysisEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("TrendAnalysisEntity",
                                record::field("month", &TrendAnalysisEntity::month),
                                record::field("count", &TrendAnalysisEntity::count));
    }
    QString toString() const { return record::textOf(*this); }
    // The label takes part, so two months with the same count are still different values.
    bool operator==(const TrendAnalysisEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const TrendAnalysisEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// One month's share of the attendances.
struct MonthlySeasonalityEntity {
    // A number here, against the text of the same name in TrendAnalysisEntity and
    // BusiestMonthEntity. Zero is the default and not a month.
    qint64 month = 0;  // the month number
    QString monthName;
    qint64 count = 0;
    // Text, not a double, so the form the service chose reaches the screen unchanged. Code that
    // wants to calculate with it has to convert it first.
    QString percentage;

    // Used for the values of the root's map, so the key under which the record was stored is not
    // passed in; the record knows its month from its own members.
    static MonthlySeasonalityEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("MonthlySeasonalityEntity",
                                record::field("month", &MonthlySeasonalityEntity::month),
                                record::field("monthName", &MonthlySeasonalityEntity::monthName),
                                record::field("count", &MonthlySeasonalityEntity::count),
                                record::field("percentage", &MonthlySeasonalityEntity::percentage));
    }
    QString toString() const { return record::textOf(*this); }
    // Compares the percentage as text, so 25 and 25.0 make two records unequal although the
    // numbers are the same.
    bool operator==(const MonthlySeasonalityEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const MonthlySeasonalityEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

namespace detail_report_pastoral_care {
// One person in the report with how often they took part; a staff member who served and a
// person who was served are the same shape under two names.
template <typename Tag>
struct PersonAttendance {
    // The two kinds of people are told apart by type alone; no member says whether this id served
    // or was served.
    QString userId;
    QString name;
    QString gender;
    // Optional because an unknown age must not look like age 0.
    std::optional<qint64> age;
    QString maritalStatus;
    QString schooling;
    qint64 attendanceCount = 0;
    // The date as text, and without a value when none was sent; it is not parsed here.
    std::optional<QString> lastAttendance;

    // Lives in the header because it belongs to a template, where the compiler needs the body for
    // each tag. Inside the class, PersonAttendance means the version with the current Tag, so the
    // result has the right type without naming it.
    static PersonAttendance fromMap(const Json& map) {
        json::requireObject(map, "message");
        PersonAttendance r;
        r.userId = json::readText(map, {"userId"});
        r.name = json::readText(map, {"name"});
        r.gender = json::readText(map, {"gender"});
        r.age = json::readOptTruncatedInt(map, {"age"});
        r.maritalStatus = json::readText(map, {"maritalStatus"});
        r.schooling = json::readText(map, {"schooling"});
        r.attendanceCount = json::readTruncatedInt(map, {"attendanceCount"});
        r.lastAttendance = json::readOptText(map, {"lastAttendance"});
        return r;
    }
    // Does not write the tag, so the JSON of an attendant and a participant with the same data is
    // identical. The key around the list tells them apart.
    Json toMap() const {
        return Json{{"userId", json::write(userId)},     {"name", json::write(name)},
                    {"gender", json::write(gender)},     {"age", json::write(age)},
                    {"maritalStatus", json::write(maritalStatus)}, {"schooling", json::write(schooling)},
                    {"attendanceCount", json::write(attendanceCount)}, {"lastAttendance", json::write(lastAttendance)}};
    }
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        // Tag::name is the one thing the tag contributes: it gives the text form the name
        // AttendantDetailEntity or ParticipantDetailEntity.
        return record::fieldsOf(Tag::name, record::field("userId", &PersonAttendance::userId),
                                record::field("name", &PersonAttendance::name),
                                record::field("gender", &PersonAttendance::gender),
                                record::field("age", &PersonAttendance::age),
                                record::field("maritalStatus", &PersonAttendance::maritalStatus),
                                record::field("schooling", &PersonAttendance::schooling),
                                record::field("attendanceCount", &PersonAttendance::attendanceCount),
                                record::field("lastAttendance", &PersonAttendance::lastAttendance));
    }
    QString toString() const { return record::textOf(*this); }
    // Takes the same instantiation, so comparing an attendant with a participant does not compile.
    bool operator==(const PersonAttendance& other) const { return record::equal(*this, other); }
};
// A template, so it needs no inline to stand in a header. Tag is deduced from the argument, which
// gives both kinds of people a hash from one definition.
template <typename Tag>
size_t qHash(const PersonAttendance<Tag>& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Never needs an instance: the tag exists to make a distinct type and to carry its name as a
// compile-time constant.
struct AttendantTag { static constexpr const char* name = "AttendantDetailEntity"; };
struct ParticipantTag { static constexpr const char* name = "ParticipantDetailEntity"; };
}  // namespace detail_report_pastoral_care

// A staff member who served, with how often.
using AttendantDetailEntity = detail_report_pastoral_care::PersonAttendance<detail_report_pastoral_care::AttendantTag>;
// A person who was served, with how often.
using ParticipantDetailEntity = detail_report_pastoral_care::PersonAttendance<detail_report_pastoral_care::ParticipantTag>;

// Shares per gender, as the service writes them.
struct GenderDistributionEntity {
    // The shares are text with no total beside them. For figures to calculate with,
    // AttendancesByGenderEntity has the counts.
    QString male;
    QString female;
    QString notInformed;

    // Reads numbers into text members, so code that fills the record by hand should write the
    // shares in the same plain numeric form.
    static GenderDistributionEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("GenderDistributionEntity",
                                record::field("male", &GenderDistributionEntity::male),
                                record::field("female", &GenderDistributionEntity::female),
                                record::field("notInformed", &GenderDistributionEntity::notInformed));
    }
    QString toString() const { return record::textOf(*this); }
    // A comparison of texts, not of amounts: "50" and "50.0" differ.
    bool operator==(const GenderDistributionEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const GenderDistributionEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Shares per age band, as the service writes them.
struct AgeGroupDistributionEntity {
    // The bands have names but no age limits in the data, so they cannot be matched to age0_11 and
    // its neighbours from this code.
    QString children;
    QString youngAdults;
    QString adults;
    QString seniors;

    static AgeGroupDistributionEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Text members are listed in the same way as counts; the label and the pointer are all that an
    // entry needs.
    static auto fieldList() {
        return record::fieldsOf("AgeGroupDistributionEntity",
                                record::field("children", &AgeGroupDistributionEntity::children),
                                record::field("youngAdults", &AgeGroupDistributionEntity::youngAdults),
                                record::field("adults", &AgeGroupDistributionEntity::adults),
                                record::field("seniors", &AgeGroupDistributionEntity::seniors));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const AgeGroupDistributionEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const AgeGroupDistributionEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Shares per marital status, as the service writes them.
struct MaritalStatusDistributionEntity {
    QString single;
    QString married;
    // A share sent under its own key. It is not known here which statuses it takes in.
    QString other;

    static MaritalStatusDistributionEntity fromMap(const Json& map);
    // Returns a new map at each call, so changing the result leaves the record as it was.
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("MaritalStatusDistributionEntity",
                                record::field("single", &MaritalStatusDistributionEntity::single),
                                record::field("married", &MaritalStatusDistributionEntity::married),
                                record::field("other", &MaritalStatusDistributionEntity::other));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const MaritalStatusDistributionEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const MaritalStatusDistributionEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// A reason among the most common.
struct TopReasonEntity {
    // A name as text, not the enum. Pass it to pastoralCareReasonLabel for display, which also
    // copes with names that are not in the enum.
    QString reason;
    qint64 count = 0;
    // The reason's share as text. It is not derived from count, and this record holds no total to
    // check it against.
    QString percentage;

    static TopReasonEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("TopReasonEntity",
                                record::field("reason", &TopReasonEntity::reason),
                                record::field("count", &TopReasonEntity::count),
                                record::field("percentage", &TopReasonEntity::percentage));
    }
    QString toString() const { return record::textOf(*this); }
    // Includes count and percentage, so this does not answer whether two entries are about the
    // same reason; compare the reason members for that.
    bool operator==(const TopReasonEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const TopReasonEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// A month among the busiest.
struct BusiestMonthEntity {
    // Text, while MonthlySeasonalityEntity holds a number under the same name, so the two members
    // cannot be compared directly.
    QString month;
    qint64 count = 0;
    // The name to show. It has a key of its own and may be empty even when month is set.
    QString monthName;

    static BusiestMonthEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("BusiestMonthEntity",
                                record::field("month", &BusiestMonthEntity::month),
                                record::field("count", &BusiestMonthEntity::count),
                                record::field("monthName", &BusiestMonthEntity::monthName));
    }
    QString toString() const { return record::textOf(*this); }
    bool operator==(const BusiestMonthEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const BusiestMonthEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// Distributions and top lists of the period.
struct DemographicSummaryEntity {
    // Held by value, so a summary has the three distributions at all times; after a default
    // construction their texts are empty.
    GenderDistributionEntity genderDistribution;
    AgeGroupDistributionEntity ageGroupDistribution;
    MaritalStatusDistributionEntity maritalStatusDistribution;
    // Plain lists without an optional around them, so "not sent" and "none" are not told apart at
    // this level. The optional sits around the whole summary in the root report.
    QList<TopReasonEntity> topReasons;
    // The element type differs from that of topAttendants although the members are the same, so
    // passing one list where the other is expected fails to compile.
    QList<ParticipantDetailEntity> topParticipants;
    QList<AttendantDetailEntity> topAttendants;
    QList<BusiestMonthEntity> busiestMonths;

    // Reads parts of five nested kinds, so a change to one of their fromMap functions also changes
    // what a summary reads.
    static DemographicSummaryEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    static auto fieldList() {
        return record::fieldsOf("DemographicSummaryEntity",
                                record::field("genderDistribution", &DemographicSummaryEntity::genderDistribution),
                                record::field("ageGroupDistribution", &DemographicSummaryEntity::ageGroupDistribution),
                                record::field("maritalStatusDistribution", &DemographicSummaryEntity::maritalStatusDistribution),
                                record::field("topReasons", &DemographicSummaryEntity::topReasons),
                                record::field("topParticipants", &DemographicSummaryEntity::topParticipants),
                                record::field("topAttendants", &DemographicSummaryEntity::topAttendants),
                                record::field("busiestMonths", &DemographicSummaryEntity::busiestMonths));
    }
    QString toString() const { return record::textOf(*this); }
    // Needs operator== on the element types of the lists as well, which is one reason why the
    // small records define it too.
    bool operator==(const DemographicSummaryEntity& other) const { return record::equal(*this, other); }
};
inline size_t qHash(const DemographicSummaryEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

// The pastoral-care statistics of a period, as the service computes them.
struct ReportPastoralCareEntity {
    // One of the three plain members, with the months and the reasons; code can show these without
    // testing for a value.
    qint64 totalAttendances = 0;
    // Text as sent, with no time zone or format implied by the type. Either date may be missing on
    // its own.
    std::optional<QString> startDate;
    std::optional<QString> endDate;
    record::CountMap attendancesByMonth;  // month label -> attendances
    AttendancesByReasonEntity attendancesByReason;
    // Optional here and a plain count in GrowthStatsEntity, so a report can lack the one and hold
    // the other.
    std::optional<qint64> totalDays;
    // Text, where GrowthStatsEntity has a double of the same name; the two cannot be assigned to
    // each other without a conversion.
    std::optional<QString> averageAttendancesPerDay;
    // From here on a part without a value was not delivered, which is different from one that
    // holds zeros or no entries. Test each optional before reading it.
    std::optional<record::CountMap> attendancesByDayOfWeek;
    std::optional<record::CountMap> attendancesByAttendant;
    std::optional<record::CountMap> attendancesByParticipant;
    std::optional<record::CountMap> attendancesByQuarter;
    std::optional<record::CountMap> attendancesByWeek;
    // A list and not a map, so the months keep the position they were sent in, as a time axis
    // needs.
    std::optional<QList<TrendAnalysisEntity>> trendAnalysis;
    std::optional<GrowthStatsEntity> growthStats;
    std::optional<AttendancesByGenderEntity> attendancesByGender;
    std::optional<AttendancesByAgeGroupEntity> attendancesByAgeGroup;
    std::optional<AttendancesByMaritalStatusEntity> attendancesByMaritalStatus;
    std::optional<AttendancesBySchoolingEntity> attendancesBySchooling;
    // The full list of people; the summary has shorter top lists of the same element type under
    // other names.
    std::optional<QList<ParticipantDetailEntity>> participantDetails;
    std::optional<QList<AttendantDetailEntity>> attendantDetails;
    // Keyed like a count map but with a whole record per month; the ordered map keeps the entries
    // in a defined sequence for display.
    std::optional<record::OrderedMap<MonthlySeasonalityEntity>> monthlySeasonality;
    std::optional<FrequencyAnalysisEntity> frequencyAnalysis;
    std::optional<DemographicSummaryEntity> demographicSummary;

    // Expects the report object itself, not the response around it.
    static ReportPastoralCareEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const { return json::toQString(toMap().dump()); }
    // Lists 23 members, optional ones included. An entry left out would still compile, so compare
    // the list with the declarations above after a change.
    static auto fieldList() {
        return record::fieldsOf("ReportPastoralCareEntity",
                                record::field("totalAttendances", &ReportPastoralCareEntity::totalAttendances),
                                record::field("startDate", &ReportPastoralCareEntity::startDate),
                                record::field("endDate", &ReportPastoralCareEntity::endDate),
                                record::field("attendancesByMonth", &ReportPastoralCareEntity::attendancesByMonth),
                                record::field("attendancesByReason", &ReportPastoralCareEntity::attendancesByReason),
                                record::field("totalDays", &ReportPastoralCareEntity::totalDays),
                                record::field("averageAttendancesPerDay", &ReportPastoralCareEntity::averageAttendancesPerDay),
                                record::field("attendancesByDayOfWeek", &ReportPastoralCareEntity::attendancesByDayOfWeek),
                                record::field("attendancesByAttendant", &ReportPastoralCareEntity::attendancesByAttendant),
                                record::field("attendancesByParticipant", &ReportPastoralCareEntity::attendancesByParticipant),
                                record::field("attendancesByQuarter", &ReportPastoralCareEntity::attendancesByQuarter),
                                record::field("attendancesByWeek", &ReportPastoralCareEntity::attendancesByWeek),
                                record::field("trendAnalysis", &ReportPastoralCareEntity::trendAnalysis),
                                record::field("growthStats", &ReportPastoralCareEntity::growthStats),
                                record::field("attendancesByGender", &ReportPastoralCareEntity::attendancesByGender),
                                record::field("attendancesByAgeGroup", &ReportPastoralCareEntity::attendancesByAgeGroup),
                                record::field("attendancesByMaritalStatus", &ReportPastoralCareEntity::attendancesByMaritalStatus),
                                record::field("attendancesBySchooling", &ReportPastoralCareEntity::attendancesBySchooling),
                                record::field("participantDetails", &ReportPastoralCareEntity::participantDetails),
                                record::field("attendantDetails", &ReportPastoralCareEntity::attendantDetails),
                                record::field("monthlySeasonality", &ReportPastoralCareEntity::monthlySeasonality),
                                record::field("frequencyAnalysis", &ReportPastoralCareEntity::frequencyAnalysis),
                                record::field("demographicSummary", &ReportPastoralCareEntity::demographicSummary));
    }
    QString toString() const { return record::textOf(*this); }
    // Goes through the nested parts too, so comparing two large reports costs time in proportion
    // to their lists and maps.
    bool operator==(const ReportPastoralCareEntity& other) const { return record::equal(*this, other); }
};
// Relies on hashes for the nested records, lists and maps, which is why the small types above
// define qHash as well.
inline size_t qHash(const ReportPastoralCareEntity& r, size_t seed = 0) { return record::hashOf(r, seed); }

}  // namespace velmar
