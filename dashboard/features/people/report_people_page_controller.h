#pragma once

#include "dashboard/features/people/people_report_charts.h"

#include "core/features/people/domain/entities/statistics_people_church.h"
#include "core/shared/presenter/state/page_controller.h"
#include "dashboard/ui/shell/own_route.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace velmar::people {

// "Relatórios" of the people module: the church's people figures, loaded once when the page
// opens; a failed load shows the dialog and then leaves, when the page stands on its own route. Shares, tops, palettes and tooltip
// lines are computed here; the page only draws them.
class ReportPeoplePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The statistics have arrived: the export action and the cards show.
    Q_PROPERTY(bool loaded READ loaded NOTIFY statisticsChanged)
    // The four count cards: [{label, value, icon}]; every value 0 before the statistics.
    Q_PROPERTY(QVariantList counts READ counts NOTIFY statisticsChanged)
    // The pies: [{value, title, color, badge?: {icon, color}}] and their legends [{color, text}]
    // (color "" for the neutral square).
    Q_PROPERTY(QVariantList genderSlices READ genderSlices NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantList genderLegend READ genderLegend NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantList ageSlices READ ageSlices NOTIFY statisticsChanged)
    Q_PROPERTY(QVariantList ageLegend READ ageLegend NOTIFY statisticsChanged)
    // The slice under the pointer of each pie; -1 for none.
    Q_PROPERTY(int genderTouched READ genderTouched WRITE setGenderTouched NOTIFY genderTouchedChanged)
    Q_PROPERTY(int ageTouched READ ageTouched WRITE setAgeTouched NOTIFY ageTouchedChanged)
    // "%" selected on the marital card (true at the start) and on the growth card.
    Q_PROPERTY(bool maritalPercent READ maritalPercent NOTIFY maritalChanged)
    Q_PROPERTY(bool growthPercent READ growthPercent NOTIFY growthChanged)
    // {labels, values, tooltips, top} of the marital bars.
    Q_PROPERTY(QVariant marital READ marital NOTIFY maritalChanged)
    // {hasData, labels, series: [{name, color, values}], top, interval} of the growth lines.
    Q_PROPERTY(QVariant growth READ growth NOTIFY growthChanged)
    // The recent people: [{name, role (label, "" for an unknown role), date ("dd/MM/yyyy - HH:mm"
    // local, "" when unreadable)}].
    Q_PROPERTY(QVariantList recent READ recent NOTIFY statisticsChanged)
    // The people assistant's agent identifier (a deployment setting).
    Q_PROPERTY(QString assistantAgent READ assistantAgent CONSTANT)
    // Shown inside the church's home: no back control, a wider gap before the title.
    Q_PROPERTY(bool atChurchRoot READ atChurchRoot CONSTANT)
public:
    explicit ReportPeoplePageController(QObject* parent = nullptr);

    bool atChurchRoot() const { return m_atChurchRoot; }

    bool loaded() const { return m_statistics.has_value(); }
    QVariantList counts() const;
    QVariantList genderSlices() const;
    QVariantList genderLegend() const;
    QVariantList ageSlices() const;
    QVariantList ageLegend() const;
    int genderTouched() const { return m_genderTouched; }
    void setGenderTouched(int index);
    int ageTouched() const { return m_ageTouched; }
    void setAgeTouched(int index);
    bool maritalPercent() const { return m_maritalPercent; }
    bool growthPercent() const { return m_growthPercent; }
    QVariant marital() const;
    QVariant growth() const;
    QVariantList recent() const;
    QString assistantAgent() const;
    const std::optional<StatisticsPeopleChurch>& statistics() const { return m_statistics; }

    // The page opened: the one statistics request.
    Q_INVOKABLE void initState();
    // "%" (true) or "#" (false) on the marital card; the selected one changes nothing.
    Q_INVOKABLE void chooseMaritalPercent(bool percent);
    // Either button of the growth card flips its view, the selected one too.
    Q_INVOKABLE void flipGrowthPercent();
    // The growth chart's shared tooltip at a month; "" for none (-1).
    Q_INVOKABLE QString growthTooltip(int month) const;
    // The growth chart's left label for an axis value, and its bottom label at x ("" outside).
    Q_INVOKABLE QString growthAxisLabel(double value) const;
    Q_INVOKABLE QString growthMonthLabel(double x) const;
    // The recent person at `index` opens its details page, looked up by its user id.
    Q_INVOKABLE void openRecent(int index);

signals:
    void statisticsChanged();
    void genderTouchedChanged();
    void ageTouchedChanged();
    void maritalChanged();
    void growthChanged();

private:
    const bool m_atChurchRoot;
    const dashboard::OwnRoute m_ownRoute{QStringLiteral("ReportPeoplePage")};
    std::optional<StatisticsPeopleChurch> m_statistics;
    int m_genderTouched = -1;
    int m_ageTouched = -1;
    bool m_maritalPercent = true;
    bool m_growthPercent = true;
};

}  // namespace velmar::people
