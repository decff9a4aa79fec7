#pragma once

#include "core/features/adminPanel/domain/entities/admin_dashboard_entity.h"

#include <QString>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace velmar::adminpanel {

// The Portuguese label of a service code; any other code (or a non-text) as it comes.
QString getDisplayName(const QString& code);

// A comparison card's badge: none without a previous value of at least 1; otherwise the trend
// ("up", "flat", "down") and the absolute growth with one decimal and "%".
struct GrowthBadge {
    QString trend;
    QString text;
};
std::optional<GrowthBadge> growthBadge(const QString& current, const std::optional<QString>& previous);

// One decimal, decimal point (2.36 -> "2.4").
QString oneDecimal(double value);

// The daily line charts. points: [y]; labels: the day/month under every labelStep-th point;
// tooltips: per point; yMax: the largest value + 1 (the active-users variant leaves it to the
// chart: NaN).
QVariantMap lineChartData(const IntMap& byDay, const QString& unit, bool fixedAxis);

// The bar charts: bars [{label, value, tooltip}], yMax 1.2 x the largest value, and
// noEntryText when the entry list is empty or all zero ("" shows nothing at all).
enum class BarVariant { Agent, SubscriptionValue, ChurchStatus, PaymentStatus, Age };
QVariantMap barChartData(BarVariant variant, const IntMap& counts);
QVariantMap statusBarChartData(BarVariant variant, const Json& byStatus);

// A pie: slices [{label, value, title, colorIndex}], legend ["Masculino: 3", ...], and the
// no-data text when no value is above 0 ("" when the map is empty: nothing shows).
QVariantMap pieChartData(const IntMap& counts, int paletteSize);

// Feedback chips and details.
QString feedbackTypeColorRole(const QString& type);      // "red", "blue", "green" or "primary"
QString feedbackStatusColorRole(const QString& status);  // "orange", "blue", "green" or "secondary"
QString priorityColorRole(const QVariant& priority);     // green..purple, else "tertiary"
// "dd/MM/yyyy HH:mm" in local time for an ISO-8601 text; any other text as it comes.
QString formatDate(const QVariant& value);

// One recent-feedback item as the pages show it (fallback texts, chips, info rows).
QVariantMap feedbackView(const Json& item);

}  // namespace velmar::adminpanel
