#pragma once

#include "core/features/testimony/domain/entities/testimony_statistics.h"
#include "dashboard/ui/shell/church_report_page.h"

#include <optional>

namespace velmar::dashboard {

// The testimony report's first period: the first day of the month six months back to the last
// day of the current month, both at 00:00.
std::pair<QDateTime, QDateTime> defaultTestimonyPeriod(const QDateTime& now);

// "Relatórios" of the testimony module: three counts, the share of each category and the
// monthly totals of a period.
class ReportsTestimonyPageController : public ChurchReportPage {
    Q_OBJECT
    QML_ELEMENT
    // [{label, value, icon, tone}]; tone "plain", "green" or "amber".
    Q_PROPERTY(QVariantList cards READ cards NOTIFY reportChanged)
    // [{key, label, count, share, title, color}] per category in the order received; share in %.
    // A QVariant, so QML reads a plain array.
    Q_PROPERTY(QVariant categories READ categories NOTIFY reportChanged)
    // The counts add up to 0: the pie shows its empty state instead of undefined shares.
    Q_PROPERTY(bool pieEmpty READ pieEmpty NOTIFY reportChanged)
    // The month keys of the period ("2025-10"); the card shows only when there is one.
    Q_PROPERTY(QStringList months READ months NOTIFY reportChanged)
    // Each month's total over every category (0 for a month without data).
    Q_PROPERTY(QVariantList monthTotals READ monthTotals NOTIFY reportChanged)
    // The largest monthly total times 1.1: the top of the value axis.
    Q_PROPERTY(double monthTop READ monthTop NOTIFY reportChanged)
    // Every monthly total is 0: the line shows its empty state.
    Q_PROPERTY(bool lineEmpty READ lineEmpty NOTIFY reportChanged)
public:
    explicit ReportsTestimonyPageController(QObject* parent = nullptr);

    QVariantList cards() const;
    QVariantList categories() const;
    bool pieEmpty() const;
    QStringList months() const { return m_report ? m_report->byCategoryAndPeriod.periods : QStringList(); }
    QVariantList monthTotals() const;
    double monthTop() const;
    bool lineEmpty() const { return monthTop() <= 0; }
    // The month label at position x: the key of floor(x) as "MMM/yy" in Portuguese; "" outside.
    Q_INVOKABLE QString monthLabel(double x) const;

protected:
    QCoro::Task<Apply> fetch(QDateTime start, QDateTime end) override;
    std::pair<QDateTime, QDateTime> defaultPeriod(const QDateTime& now) const override;

private:
    QList<qint64> totals() const;
    std::optional<TestimonyStatistics> m_report;
};

}  // namespace velmar::dashboard
