#pragma once

#include "core/shared/utils/json_readers.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace velmar {

// Counts keyed by a code or a date, in the order of the reply.
using IntMap = QList<std::pair<QString, qint64>>;

// The lenient readers of the platform statistics: numbers of any JSON type never fail.
namespace admin_stats {
qint64 safeToInt(const Json& value);
double safeToDouble(const Json& value);
// `value` must be null or an object (the caller checks the kind).
IntMap safeMapFrom(const Json* value);
Json safeMapFromDynamic(const Json* value);
QList<Json> safeListFrom(const Json* value);
// The count under `key`, 0 when it is missing.
qint64 valueOf(const IntMap& map, const QString& key);
}  // namespace admin_stats

struct GeneralStatsEntity {
    qint64 totalChurches = 0;
    qint64 totalUsers = 0;
    qint64 totalPeople = 0;
    IntMap churchesByDocumentType;
    Json churchesByStatus = Json::object();  // status -> {"total": n}
    qint64 totalActiveSubscriptions = 0;
    IntMap todayStats;
    IntMap yesterdayStats;
    IntMap last7DaysStats;
    IntMap previous7DaysStats;

    static GeneralStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

struct ActiveUsersByDayEntity {
    IntMap totalTokens;
    IntMap uniqueUsers;

    static ActiveUsersByDayEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

// Daily series; keys are dates that sort as text ("yyyy-MM-dd").
struct PeriodStatsEntity {
    IntMap churchesByDay;
    IntMap usersByDay;
    IntMap peopleByDay;
    IntMap loginsByDay;
    std::optional<ActiveUsersByDayEntity> activeUsersByDay;

    static PeriodStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

struct DemographicStatsEntity {
    IntMap gender;
    IntMap ageRanges;

    static DemographicStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

struct SubscriptionStatsEntity {
    qint64 totalSubscriptions = 0;
    IntMap byStatus;
    IntMap byValueRange;

    static SubscriptionStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

struct FeedbackStatsEntity {
    qint64 totalFeedbacks = 0;
    QList<Json> recentFeedbacks;  // the reports as sent, newest first as the service orders them

    static FeedbackStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

struct RecipientIdStatsEntity {
    qint64 withRecipientId = 0;
    qint64 withoutRecipientId = 0;
    qint64 withRecipientIdPF = 0;
    qint64 withRecipientIdPJ = 0;
    qint64 withoutRecipientIdPF = 0;
    qint64 withoutRecipientIdPJ = 0;
    Json byStatus = Json::object();  // status -> {"total": n}

    static RecipientIdStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

struct AIStatsEntity {
    qint64 totalInteractions = 0;
    IntMap byAgent;
    double averagePerUser = 0.0;
    double averagePerChurch = 0.0;
    qint64 totalUniqueUsers = 0;
    qint64 totalUniqueChurches = 0;
    QList<Json> topUsers;
    QList<Json> topChurches;

    static AIStatsEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

// The platform statistics of the administration panel; a part is none when its key is
// missing or null. A part, map or list of the wrong JSON kind fails the whole reading.
struct AdminDashboardEntity {
    std::optional<GeneralStatsEntity> general;
    std::optional<PeriodStatsEntity> byPeriod;
    std::optional<DemographicStatsEntity> demographic;
    std::optional<SubscriptionStatsEntity> subscriptions;
    std::optional<FeedbackStatsEntity> feedback;
    std::optional<RecipientIdStatsEntity> recipientId;
    std::optional<AIStatsEntity> ai;

    static AdminDashboardEntity fromMap(const Json& map);
    Json toMap() const;
    QString toJson() const;
};

}  // namespace velmar
