#pragma once

#include "core/features/prayer/domain/entities/report_prayer_entity.h"
#include "dashboard/ui/shell/church_report_page.h"

#include <optional>

namespace velmar::dashboard {

// "Relatórios" of the prayer module: the church's prayer report for a period (by default from
// the first day of the previous month to now), four count cards and the monthly lines.
class ReportsPrayerPageController : public ChurchReportPage {
    Q_OBJECT
    QML_ELEMENT
    // [{label, value, icon, tone}] in card order; tone: "plain", "green" or "orange".
    Q_PROPERTY(QVariantList cards READ cards NOTIFY reportChanged)
    // The monthly card shows only for a non-empty timeline.
    Q_PROPERTY(bool showsTimeline READ showsTimeline NOTIFY reportChanged)
    // The timeline's month texts, in the report's order.
    Q_PROPERTY(QStringList months READ months NOTIFY reportChanged)
    // [{name, values, color}]: total (blue), prayed (green), open (orange). A QVariant, so QML
    // reads a plain array.
    Q_PROPERTY(QVariant series READ series NOTIFY reportChanged)
public:
    explicit ReportsPrayerPageController(QObject* parent = nullptr);

    QVariantList cards() const;
    bool showsTimeline() const { return m_report && !m_report->timeline.isEmpty(); }
    QStringList months() const;
    QVariantList series() const;
    // The tooltip of month i: each line's value as a real number ("12.0"), one a line.
    Q_INVOKABLE QString tooltipAt(int index) const;
    // The bottom label at position x: the month of entry floor(x), "" outside the timeline.
    Q_INVOKABLE QString monthLabel(double x) const;

protected:
    QCoro::Task<Apply> fetch(QDateTime start, QDateTime end) override;

private:
    std::optional<ReportPrayerEntity> m_report;
};

}  // namespace velmar::dashboard
