#pragma once

#include "core/features/donationDetail/domain/entities/statistics_donation_church.h"
#include "core/shared/presenter/state/page_controller.h"
#include "dashboard/ui/shell/own_route.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// "Relatórios" of the donation module: the church's statistics loaded once, and what each
// panel draws from them. Values and labels are worked out here; the page only lays them out.
class ReportsDonationPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The statistics arrived (until then the loading cards show).
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    // [{label, value, icon}] of the four count cards.
    Q_PROPERTY(QVariantList countCards READ countCards NOTIFY loadedChanged)
    // The type pie in shares of the count (on, the start) or of the amount.
    Q_PROPERTY(bool typeShowPercentage READ typeShowPercentage WRITE setTypeShowPercentage NOTIFY typeChanged)
    // [{label, value, color, title}] per type row; [{label, color}] for the legend.
    Q_PROPERTY(QVariantList pieSlices READ pieSlices NOTIFY typeChanged)
    Q_PROPERTY(QVariantList legend READ legend NOTIFY loadedChanged)
    // The method bars in shares of the count (on, the start) or as amounts.
    Q_PROPERTY(bool methodShowPercentage READ methodShowPercentage NOTIFY methodChanged)
    // [{label, value (0..1), text}] per method row.
    Q_PROPERTY(QVariantList bars READ bars NOTIFY methodChanged)
    // 0 valorTransacionado (the start), 1 valorMedio, 2 numeroDoacoes.
    Q_PROPERTY(int metric READ metric WRITE setMetric NOTIFY metricChanged)
    Q_PROPERTY(QStringList metricLabels READ metricLabels CONSTANT)
    // The month labels and the plotted values of the chosen metric.
    Q_PROPERTY(QStringList months READ months NOTIFY loadedChanged)
    Q_PROPERTY(QVariantList lineValues READ lineValues NOTIFY metricChanged)

public:
    explicit ReportsDonationPageState(QObject* parent = nullptr);

    bool loaded() const { return m_statistics.has_value(); }
    QVariantList countCards() const;
    bool typeShowPercentage() const { return m_typePercent; }
    void setTypeShowPercentage(bool on);
    QVariantList pieSlices() const;
    QVariantList legend() const;
    bool methodShowPercentage() const { return m_methodPercent; }
    QVariantList bars() const;
    int metric() const { return m_metric; }
    void setMetric(int metric);
    QStringList metricLabels() const;
    QStringList months() const;
    QVariantList lineValues() const;

    // The loaded statistics (tests set them directly).
    void setStatistics(const StatisticsDonationChurch& statistics);
    // Either segment of the method toggle flips it, the selected one too.
    Q_INVOKABLE void flipMethodPercentage();
    // A value of the line chart's axis or tooltip: money for the two amounts, else a whole number.
    Q_INVOKABLE QString valueLabel(double value) const;
    // "37.5%": a share with one decimal and a point.
    static QString percentText(double share);
    // The pie's colour of row i.
    static QString paletteColor(int i);

    // The one load at creation; a failure shows the dialog, then the page is left.
    Q_INVOKABLE void initState();

signals:
    void loadedChanged();
    void typeChanged();
    void methodChanged();
    void metricChanged();

private:
    const OwnRoute m_ownRoute;
    std::optional<StatisticsDonationChurch> m_statistics;
    bool m_typePercent = true;
    bool m_methodPercent = true;
    int m_metric = 0;
};

}  // namespace velmar::dashboard
