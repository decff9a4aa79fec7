/*
 * Converts the platform statistics between JSON and nested records. AdminDashboardEntity::fromMap
 * passes each section to partAt, which calls that section's own fromMap. Fields are then read
 * through admin_read, which rejects a map or list of the wrong kind, and admin_stats, which turns
 * odd numbers into 0 instead of failing. A missing or null section becomes none, and a missing or
 * null map or list becomes empty. toMap walks the same tree the other way, and toJson dumps its
 * result.
 */
#include "core/features/adminPanel/domain/entities/admin_dashboard_entity.h"

#include "core/shared/domain/failure.h"

#include <cmath>
#include <limits>

namespace velmar {

namespace admin_stats {

namespace {
// Cuts towards zero, so 3.9 gives 3 and -3.9 gives -3. NaN and the infinities give 0.
qint64 truncatedOrZero(double d) {
    if (!std::isfinite(d)) return 0;
    const double t = std::trunc(d);
    // Casting a double outside the qint64 range is undefined behaviour. The bound sits a little
    // below the real limit of about 9.22e18, so the cast below always fits.
    if (t >= 9.2e18 || t <= -9.2e18) return 0;
    return static_cast<qint64>(t);
}
}  // namespace

// Picks the conversion by the stored JSON kind: 7.9 gives 7 and " 42 " gives 42, but the text
// "7.9" gives 0 because toLongLong accepts no fraction. Booleans, null, arrays and objects also
// give 0.
qint64 safeToInt(const Json& value) {
    if (value.is_number_integer()) {
        // is_number_integer is true for unsigned values too. One above the signed maximum, such as
        // 9223372036854775808, would turn negative in the conversion below, so it becomes 0.
        if (value.is_number_unsigned() && value.get<quint64>() > quint64(std::numeric_limits<qint64>::max())) return 0;
        return value.get<qint64>();
    }
    if (value.is_number_float()) return truncatedOrZero(value.get<double>());
    if (value.is_string()) {
        bool ok = false;
        const qint64 n = json::toQString(value.get_ref<const std::string&>()).trimmed().toLongLong(&ok, 10);
        return ok ? n : 0;
    }
    return 0;
}

double safeToDouble(const Json& value) {
    if (value.is_number()) return value.get<double>();
    if (value.is_string()) {
        bool ok = false;
        const double d = json::toQString(value.get_ref<const std::string&>()).trimmed().toDouble(&ok);
        return ok && std::isfinite(d) ? d : 0.0;
    }
    return 0.0;
}

// An entry whose value cannot be read keeps its key with a count of 0: {"a": "12", "b": null}
// gives a = 12 and b = 0.
IntMap safeMapFrom(const Json* value) {
    IntMap out;
    if (!value || !value->is_object()) return out;
    for (auto it = value->begin(); it != value->end(); ++it)
        out.append({json::toQString(it.key()), safeToInt(it.value())});
    return out;
}

// Copies the object without converting its nested values. The result is an object in either case,
// so toMap writes {} rather than null when the key was absent.
Json safeMapFromDynamic(const Json* value) {
    if (!value || !value->is_object()) return Json::object();
    return *value;
}

QList<Json> safeListFrom(const Json* value) {
    QList<Json> out;
    if (!value || !value->is_array()) return out;
    for (const Json& element : *value) {
        // One element of another kind discards the whole list, including those already collected:
        // [{...}, 5] gives an empty list.
        if (!element.is_object()) return {};
        out.append(element);
    }
    return out;
}

// Scans from the front and returns the first match. A result of 0 does not tell a missing key from
// a stored zero.
qint64 valueOf(const IntMap& map, const QString& key) {
    for (const auto& [k, v] : map)
        if (k == key) return v;
    return 0;
}

}  // namespace admin_stats

namespace admin_read {

// The value under a map-typed key: none for missing or null, a failure for another kind.
const Json* objectAt(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (value && !value->is_object()) json::throw_wrong_kind({key});
    return value;
}
// The same contract as objectAt, but for arrays.
const Json* arrayAt(const Json& map, const char* key) {
    const Json* value = json::find(map, {key});
    if (value && !value->is_array()) json::throw_wrong_kind({key});
    return value;
}
// Needs no kind check, unlike the map and list readers: safeToInt accepts any JSON value, so a bad
// count becomes 0 and never fails the reply.
qint64 intAt(const Json& map, const char* key) {
    const auto it = map.find(key);
    return it == map.end() ? 0 : admin_stats::safeToInt(*it);
}
double doubleAt(const Json& map, const char* key) {
    const auto it = map.find(key);
    return it == map.end() ? 0.0 : admin_stats::safeToDouble(*it);
}
// objectAt runs first and throws on a wrong kind; safeMapFrom alone would quietly return an empty
// map.
IntMap intMapAt(const Json& map, const char* key) { return admin_stats::safeMapFrom(objectAt(map, key)); }
Json objectMapAt(const Json& map, const char* key) { return admin_stats::safeMapFromDynamic(objectAt(map, key)); }
QList<Json> listAt(const Json& map, const char* key) { return admin_stats::safeListFrom(arrayAt(map, key)); }

// Starting from an object makes an empty map come out as {} rather than null. If a key occurs
// twice, its last count wins.
Json write(const IntMap& map) {
    Json out = Json::object();
    for (const auto& [k, v] : map) out[json::toStd(k)] = v;
    return out;
}
Json write(const QList<Json>& list) {
    Json out = Json::array();
    for (const Json& e : list) out.push_back(e);
    return out;
}
// An empty object still yields a part, filled with zeros and empty maps; only a missing or null
// key yields none. A failure inside T::fromMap is not caught, so it ends the reading of the whole
// dashboard.
template <typename T>
std::optional<T> partAt(const Json& map, const char* key) {
    const Json* value = objectAt(map, key);
    if (!value) return std::nullopt;
    return T::fromMap(*value);
}
// A part that is none is written as null, which partAt reads back as none.
template <typename T>
Json write(const std::optional<T>& part) {
    return part ? part->toMap() : Json(nullptr);
}
// Works for any record whose toMap returns Json; the toJson methods below all go through it.
template <typename T>
QString textOf(const T& record) {
    return json::toQString(record.toMap().dump());
}

}  // namespace admin_read

// partAt has already made sure of an object, so the check here matters for direct callers. Missing
// counts become 0.
GeneralStatsEntity GeneralStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "general");
    GeneralStatsEntity g;
    g.totalChurches = admin_read::intAt(map, "totalChurches");
    g.totalUsers = admin_read::intAt(map, "totalUsers");
    g.totalPeople = admin_read::intAt(map, "totalPeople");
    g.churchesByDocumentType = admin_read::intMapAt(map, "churchesByDocumentType");
    // Kept as raw JSON because its values are objects such as {"total": 3}; intMapAt would turn
    // each of them into 0.
    g.churchesByStatus = admin_read::objectMapAt(map, "churchesByStatus");
    g.totalActiveSubscriptions = admin_read::intAt(map, "totalActiveSubscriptions");
    g.todayStats = admin_read::intMapAt(map, "todayStats");
    g.yesterdayStats = admin_read::intMapAt(map, "yesterdayStats");
    g.last7DaysStats = admin_read::intMapAt(map, "last7DaysStats");
    g.previous7DaysStats = admin_read::intMapAt(map, "previous7DaysStats");
    return g;
}

Json GeneralStatsEntity::toMap() const {
    return Json{{"totalChurches", totalChurches},
                {"totalUsers", totalUsers},
                {"totalPeople", totalPeople},
                {"churchesByDocumentType", admin_read::write(churchesByDocumentType)},
                {"churchesByStatus", churchesByStatus},
                {"totalActiveSubscriptions", totalActiveSubscriptions},
                {"todayStats", admin_read::write(todayStats)},
                {"yesterdayStats", admin_read::write(yesterdayStats)},
                {"last7DaysStats", admin_read::write(last7DaysStats)},
                {"previous7DaysStats", admin_read::write(previous7DaysStats)}};
}

QString GeneralStatsEntity::toJson() const { return admin_read::textOf(*this); }

ActiveUsersByDayEntity ActiveUsersByDayEntity::fromMap(const Json& map) {
    json::requireObject(map, "activeUsersByDay");
    // The values fill the members in declaration order. Both have the same type, so swapping them
    // here or in the struct would still compile and mix up the two series.
    return {admin_read::intMapAt(map, "totalTokens"), admin_read::intMapAt(map, "uniqueUsers")};
}

Json ActiveUsersByDayEntity::toMap() const {
    return Json{{"totalTokens", admin_read::write(totalTokens)}, {"uniqueUsers", admin_read::write(uniqueUsers)}};
}

QString ActiveUsersByDayEntity::toJson() const { return admin_read::textOf(*this); }

PeriodStatsEntity PeriodStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "byPeriod");
    PeriodStatsEntity p;
    p.churchesByDay = admin_read::intMapAt(map, "churchesByDay");
    p.usersByDay = admin_read::intMapAt(map, "usersByDay");
    p.peopleByDay = admin_read::intMapAt(map, "peopleByDay");
    p.loginsByDay = admin_read::intMapAt(map, "loginsByDay");
    // A nested part, so it can be none while the daily maps beside it are merely empty.
    p.activeUsersByDay = admin_read::partAt<ActiveUsersByDayEntity>(map, "activeUsersByDay");
    return p;
}

Json PeriodStatsEntity::toMap() const {
    return Json{{"churchesByDay", admin_read::write(churchesByDay)},
                {"usersByDay", admin_read::write(usersByDay)},
                {"peopleByDay", admin_read::write(peopleByDay)},
                {"loginsByDay", admin_read::write(loginsByDay)},
                {"activeUsersByDay", admin_read::write(activeUsersByDay)}};
}

QString PeriodStatsEntity::toJson() const { return admin_read::textOf(*this); }

DemographicStatsEntity DemographicStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "demographic");
    return {admin_read::intMapAt(map, "gender"), admin_read::intMapAt(map, "ageRanges")};
}

Json DemographicStatsEntity::toMap() const { return Json{{"gender", admin_read::write(gender)}, {"ageRanges", admin_read::write(ageRanges)}}; }

QString DemographicStatsEntity::toJson() const { return admin_read::textOf(*this); }

SubscriptionStatsEntity SubscriptionStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "subscriptions");
    // Filled by position: the count first, then the two maps in the order the struct declares
    // them.
    return {admin_read::intAt(map, "totalSubscriptions"), admin_read::intMapAt(map, "byStatus"), admin_read::intMapAt(map, "byValueRange")};
}

Json SubscriptionStatsEntity::toMap() const {
    return Json{{"totalSubscriptions", totalSubscriptions}, {"byStatus", admin_read::write(byStatus)}, {"byValueRange", admin_read::write(byValueRange)}};
}

QString SubscriptionStatsEntity::toJson() const { return admin_read::textOf(*this); }

FeedbackStatsEntity FeedbackStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "feedback");
    // The total is read apart from the list, so it keeps its value even when listAt returns
    // nothing.
    return {admin_read::intAt(map, "totalFeedbacks"), admin_read::listAt(map, "recentFeedbacks")};
}

Json FeedbackStatsEntity::toMap() const {
    return Json{{"totalFeedbacks", totalFeedbacks}, {"recentFeedbacks", admin_read::write(recentFeedbacks)}};
}

QString FeedbackStatsEntity::toJson() const { return admin_read::textOf(*this); }

// Each count is read on its own; nothing here checks that the PF and PJ figures add up to the
// totals.
RecipientIdStatsEntity RecipientIdStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "recipientId");
    RecipientIdStatsEntity r;
    r.withRecipientId = admin_read::intAt(map, "withRecipientId");
    r.withoutRecipientId = admin_read::intAt(map, "withoutRecipientId");
    r.withRecipientIdPF = admin_read::intAt(map, "withRecipientIdPF");
    r.withRecipientIdPJ = admin_read::intAt(map, "withRecipientIdPJ");
    r.withoutRecipientIdPF = admin_read::intAt(map, "withoutRecipientIdPF");
    r.withoutRecipientIdPJ = admin_read::intAt(map, "withoutRecipientIdPJ");
    // Raw JSON for the same reason as churchesByStatus: the values are objects, not counts.
    r.byStatus = admin_read::objectMapAt(map, "byStatus");
    return r;
}

Json RecipientIdStatsEntity::toMap() const {
    return Json{{"withRecipientId", withRecipientId},
                {"withoutRecipientId", withoutRecipientId},
                {"withRecipientIdPF", withRecipientIdPF},
                {"withRecipientIdPJ", withRecipientIdPJ},
                {"withoutRecipientIdPF", withoutRecipientIdPF},
                {"withoutRecipientIdPJ", withoutRecipientIdPJ},
                {"byStatus", byStatus}};
}

QString RecipientIdStatsEntity::toJson() const { return admin_read::textOf(*this); }

AIStatsEntity AIStatsEntity::fromMap(const Json& map) {
    json::requireObject(map, "ai");
    AIStatsEntity a;
    a.totalInteractions = admin_read::intAt(map, "totalInteractions");
    a.byAgent = admin_read::intMapAt(map, "byAgent");
    // The averages go through doubleAt to keep their fraction: 2.5 stays 2.5, where intAt would
    // cut it to 2.
    a.averagePerUser = admin_read::doubleAt(map, "averagePerUser");
    a.averagePerChurch = admin_read::doubleAt(map, "averagePerChurch");
    a.totalUniqueUsers = admin_read::intAt(map, "totalUniqueUsers");
    a.totalUniqueChurches = admin_read::intAt(map, "totalUniqueChurches");
    a.topUsers = admin_read::listAt(map, "topUsers");
    a.topChurches = admin_read::listAt(map, "topChurches");
    return a;
}

Json AIStatsEntity::toMap() const {
    return Json{{"totalInteractions", totalInteractions},
                {"byAgent", admin_read::write(byAgent)},
                {"averagePerUser", averagePerUser},
                {"averagePerChurch", averagePerChurch},
                {"totalUniqueUsers", totalUniqueUsers},
                {"totalUniqueChurches", totalUniqueChurches},
                {"topUsers", admin_read::write(topUsers)},
                {"topChurches", admin_read::write(topChurches)}};
}

QString AIStatsEntity::toJson() const { return admin_read::textOf(*this); }

// Sections are independent of each other. {"general": {"totalUsers": "15"}, "ai": null} gives a
// general part with totalUsers 15 and its other counts 0, and none for the remaining six;
// "feedback": [] would fail the whole reading.
AdminDashboardEntity AdminDashboardEntity::fromMap(const Json& map) {
    json::requireObject(map, "message");
    AdminDashboardEntity d;
    d.general = admin_read::partAt<GeneralStatsEntity>(map, "general");
    d.byPeriod = admin_read::partAt<PeriodStatsEntity>(map, "byPeriod");
    d.demographic = admin_read::partAt<DemographicStatsEntity>(map, "demographic");
    d.subscriptions = admin_read::partAt<SubscriptionStatsEntity>(map, "subscriptions");
    d.feedback = admin_read::partAt<FeedbackStatsEntity>(map, "feedback");
    d.recipientId = admin_read::partAt<RecipientIdStatsEntity>(map, "recipientId");
    d.ai = admin_read::partAt<AIStatsEntity>(map, "ai");
    return d;
}

// All seven keys are written, with null for a section that is none, so the result can be passed to
// fromMap again.
Json AdminDashboardEntity::toMap() const {
    return Json{{"general", admin_read::write(general)},
                {"byPeriod", admin_read::write(byPeriod)},
                {"demographic", admin_read::write(demographic)},
                {"subscriptions", admin_read::write(subscriptions)},
                {"feedback", admin_read::write(feedback)},
                {"recipientId", admin_read::write(recipientId)},
                {"ai", admin_read::write(ai)}};
}

QString AdminDashboardEntity::toJson() const { return admin_read::textOf(*this); }

}  // namespace velmar
