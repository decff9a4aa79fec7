#pragma once

#include "core/features/pastoralCare/domain/entities/report_pastoral_care_entity.h"
#include "dashboard/ui/shell/church_report_page.h"

#include <optional>

namespace velmar::dashboard {

// "Relatórios" of the pastoral-care module: the church's report for a period (by default from
// the first day of the previous month to now) as metric cards, detailed indicators and six
// charts that share one highlighted index.
class ReportsPastoralCarePageController : public ChurchReportPage {
    Q_OBJECT
    QML_ELEMENT
    // The bar or slice highlighted in every chart; -1 for none.
    Q_PROPERTY(int touchedIndex READ touchedIndex WRITE setTouchedIndex NOTIFY touchedIndexChanged)
    // [{label, value, icon, tone}]; tone: "primary", "secondary", "tertiary" or "error".
    Q_PROPERTY(QVariantList metrics READ metrics NOTIFY reportChanged)
    // [{label, value, caption}] of "Estatísticas Detalhadas"; empty without growth figures.
    Q_PROPERTY(QVariantList details READ details NOTIFY reportChanged)
    // Which sections show, by their key: "reasons", "monthly", "weekday", "trend", "trendEmpty",
    // "ageEmpty", "gender", "age", in screen order.
    Q_PROPERTY(QStringList sections READ sections NOTIFY reportChanged)
    // [{label, value, title, color}] and [{text, color}] of the two pies.
    Q_PROPERTY(QVariantList reasonSlices READ reasonSlices NOTIFY reportChanged)
    Q_PROPERTY(QVariantList reasonLegend READ reasonLegend NOTIFY reportChanged)
    Q_PROPERTY(QVariantList genderSlices READ genderSlices NOTIFY reportChanged)
    Q_PROPERTY(QVariantList genderLegend READ genderLegend NOTIFY reportChanged)
    // {labels, values, top, interval} of the bar and line charts.
    Q_PROPERTY(QVariantMap monthly READ monthly NOTIFY reportChanged)
    Q_PROPERTY(QVariantMap weekday READ weekday NOTIFY reportChanged)
    Q_PROPERTY(QVariantMap ageGroups READ ageGroups NOTIFY reportChanged)
    Q_PROPERTY(QVariantMap trend READ trend NOTIFY reportChanged)
public:
    explicit ReportsPastoralCarePageController(QObject* parent = nullptr);

    int touchedIndex() const { return m_touched; }
    void setTouchedIndex(int index);
    QVariantList metrics() const;
    QVariantList details() const;
    QStringList sections() const;
    QVariantList reasonSlices() const;
    QVariantList reasonLegend() const;
    QVariantList genderSlices() const;
    QVariantList genderLegend() const;
    QVariantMap monthly() const;
    QVariantMap weekday() const;
    QVariantMap ageGroups() const;
    QVariantMap trend() const;
    // The tooltip of a chart ("monthly", "weekday", "age", "trend") at a position.
    Q_INVOKABLE QString tooltipAt(const QString& chart, int index) const;
    // The bottom label of a chart at position x (x cut to a whole number); "" outside.
    Q_INVOKABLE QString labelAt(const QString& chart, double x) const;

signals:
    void touchedIndexChanged();

protected:
    QCoro::Task<Apply> fetch(QDateTime start, QDateTime end) override;

private:
    QStringList labelsOf(const QString& chart) const;
    std::optional<ReportPastoralCareEntity> m_report;
    int m_touched = -1;
};

}  // namespace velmar::dashboard
