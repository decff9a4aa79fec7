#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <utility>

namespace velmar::church_home {

// The kinds of people-analytics panel, in layout order.
enum class AnalyticsWidgetTypeEnum { totalPeople, genderDistribution, ageGroupDistribution };
QString analyticsWidgetName(AnalyticsWidgetTypeEnum type);
// The share of a row a panel takes: 2 for the age groups, 1 for the others.
int analyticsWidgetWeight(AnalyticsWidgetTypeEnum type);

// The panels to show, in display order; process-wide and empty until something fills it.
QList<AnalyticsWidgetTypeEnum>& selectedWidgets();

struct AnalyticsData {
    int total = 0;
    int members = 0;
    int visitors = 0;
    int frequentAttendees = 0;
    QList<std::pair<QString, int>> sexes;      // code -> count, in order
    QList<std::pair<QString, int>> ageGroups;  // code -> count, in insertion order
};

// The one provider of the panels' figures (fixed sample figures).
class AnalyticsDataProvider {
public:
    static const AnalyticsDataProvider& instance();
    const AnalyticsData& data() const { return m_data; }

private:
    AnalyticsDataProvider();
    AnalyticsData m_data;
};

// Panels per row for the area's width: 3 from 621, 2 from 520, else 1.
int panelsPerRow(double width);
// The selection cut into consecutive rows of panelsPerRow entries.
QList<QList<AnalyticsWidgetTypeEnum>> analyticsRows(const QList<AnalyticsWidgetTypeEnum>& selection, double width);

QString translateAgeGroup(const QString& code);
QString genderLabel(const QString& code);
// "blue", "pink", "grey"; "black" for an unknown code.
QString genderColor(const QString& code);
// The label, ": " and the count as a decimal number ("Feminino: 160.0").
QString genderSectionTitle(const QString& code, double count);
// The bar chart's top: the largest count plus 10; 0 without entries.
double ageGroupMaxY(const QList<std::pair<QString, int>>& groups);

// The analytics area for QML.
class ChurchAnalytics : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // {total, members, visitors, frequentAttendees} of the provider.
    Q_PROPERTY(QVariant totals READ totals CONSTANT)
    // [{code, label, color, value, title}] per sex code.
    Q_PROPERTY(QVariantList sexes READ sexes CONSTANT)
    // [{code, label, value}] per age group, plus maxY in ageGroupMaxY.
    Q_PROPERTY(QVariantList ageGroups READ ageGroups CONSTANT)
    Q_PROPERTY(double ageGroupMaxY READ maxY CONSTANT)
public:
    explicit ChurchAnalytics(QObject* parent = nullptr) : QObject(parent) {}

    QVariantMap totals() const;
    QVariantList sexes() const;
    QVariantList ageGroups() const;
    double maxY() const;

    // [[{type, weight}]] rows of the selected panels for the width.
    Q_INVOKABLE QVariantList rows(double width) const;
    Q_INVOKABLE QString ageGroupLabel(const QString& code) const { return translateAgeGroup(code); }
};

}  // namespace velmar::church_home
