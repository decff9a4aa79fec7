/*
 * Turns the people-analytics figures into the lists and maps that QML draws, and lays the chosen
 * panels out in rows. ChurchAnalytics holds no data: the figures come from the one
 * AnalyticsDataProvider, and the panels from the process-wide list behind selectedWidgets. The
 * figures are set once in the provider's constructor, which is why their properties can be
 * constant. Rows are worked out anew on each call, and nothing signals a change of the selection,
 * so QML has to call rows again after one.
 */
#include "dashboard/features/church/home/church_analytics.h"

#include <algorithm>

namespace velmar::church_home {

// These strings reach QML as "type" in rows(), so renaming one changes what the panels are matched
// by.
QString analyticsWidgetName(AnalyticsWidgetTypeEnum type) {
    switch (type) {
    case AnalyticsWidgetTypeEnum::totalPeople: return QStringLiteral("totalPeople");
    case AnalyticsWidgetTypeEnum::genderDistribution: return QStringLiteral("genderDistribution");
    case AnalyticsWidgetTypeEnum::ageGroupDistribution: return QStringLiteral("ageGroupDistribution");
    }
    // Reached only by a value outside the enumerators; leaving out a default lets the compiler
    // warn when a new kind has no case.
    return {};
}

// A row holding all three kinds weighs 1 + 1 + 2 = 4, which leaves half of it to the age groups.
int analyticsWidgetWeight(AnalyticsWidgetTypeEnum type) {
    return type == AnalyticsWidgetTypeEnum::ageGroupDistribution ? 2 : 1;
}

// The reference is mutable: callers fill or edit the one list in place, and every later rows()
// call sees the result.
QList<AnalyticsWidgetTypeEnum>& selectedWidgets() {
    static QList<AnalyticsWidgetTypeEnum> selection;
    return selection;
}

// The local static is built on the first call, and the language makes that initialisation happen
// once even with several threads.
const AnalyticsDataProvider& AnalyticsDataProvider::instance() {
    static const AnalyticsDataProvider provider;
    return provider;
}

AnalyticsDataProvider::AnalyticsDataProvider() {
    // Members, visitors and frequent attendees add up to the total, 300 + 150 + 50 = 500, and the
    // sexes below add up to the 300 members. No code checks this, so change the figures together.
    m_data.total = 500;
    m_data.members = 300;
    m_data.visitors = 150;
    m_data.frequentAttendees = 50;
    m_data.sexes = {{QStringLiteral("MALE"), 120}, {QStringLiteral("FEMALE"), 160}, {QStringLiteral("NOT_SPECIFIED"), 20}};
    m_data.ageGroups = {{QStringLiteral("CHILD"), 0},       {QStringLiteral("TEENAGER"), 5}, {QStringLiteral("YOUNG_ADULT"), 100},
                        {QStringLiteral("ADULT"), 60},      {QStringLiteral("SENIOR"), 2}};
}

// The widest limit has to be tested first, or a width of 700 would stop at 2. The result is at
// least 1, which analyticsRows relies on to advance its loop.
int panelsPerRow(double width) {
    if (width >= 621) return 3;
    if (width >= 520) return 2;
    return 1;
}

QList<QList<AnalyticsWidgetTypeEnum>> analyticsRows(const QList<AnalyticsWidgetTypeEnum>& selection, double width) {
    const int perRow = panelsPerRow(width);
    QList<QList<AnalyticsWidgetTypeEnum>> rows;
    // mid stops at the end of the list, so the last row may be shorter: three panels at width 600
    // give a row of two and a row of one. An empty selection gives no rows.
    for (qsizetype i = 0; i < selection.size(); i += perRow) rows.append(selection.mid(i, perRow));
    return rows;
}

// Codes are compared exactly, including case; one that is not listed still gets a readable label.
QString translateAgeGroup(const QString& code) {
    if (code == u"CHILD") return QStringLiteral("Crianças (1-11)");
    if (code == u"TEENAGER") return QStringLiteral("Adolescentes (12-17)");
    if (code == u"YOUNG_ADULT") return QStringLiteral("Jovens (18-29)");
    if (code == u"ADULT") return QStringLiteral("Adultos (30-64)");
    if (code == u"SENIOR") return QStringLiteral("Melhor Idade (65+)");
    return QStringLiteral("Faixa Etária Desconhecida");
}

QString genderLabel(const QString& code) {
    if (code == u"MALE") return QStringLiteral("Masculino");
    if (code == u"FEMALE") return QStringLiteral("Feminino");
    if (code == u"NOT_SPECIFIED") return QStringLiteral("Não Informado");
    return QStringLiteral("Desconhecido");
}

// Uses the same codes as genderLabel, so a new code needs a case in both or it shows as unknown
// and black.
QString genderColor(const QString& code) {
    if (code == u"MALE") return QStringLiteral("blue");
    if (code == u"FEMALE") return QStringLiteral("pink");
    if (code == u"NOT_SPECIFIED") return QStringLiteral("grey");
    return QStringLiteral("black");
}

// QString::number ignores the system locale, so the decimal separator is a point even on a
// Portuguese system.
QString genderSectionTitle(const QString& code, double count) {
    return genderLabel(code) + QStringLiteral(": ") + QString::number(count, 'f', 1);
}

double ageGroupMaxY(const QList<std::pair<QString, int>>& groups) {
    // first() below needs at least one entry.
    if (groups.isEmpty()) return 0;
    int largest = groups.first().second;
    for (const auto& [code, count] : groups) largest = std::max(largest, count);
    // The sample groups peak at 100, so the top is 110; when every count is 0 it is still 10, and
    // the axis keeps a height.
    return largest + 10;
}

QVariantMap ChurchAnalytics::totals() const {
    const AnalyticsData& d = AnalyticsDataProvider::instance().data();
    return {{QStringLiteral("total"), d.total},
            {QStringLiteral("members"), d.members},
            {QStringLiteral("visitors"), d.visitors},
            {QStringLiteral("frequentAttendees"), d.frequentAttendees}};
}

QVariantList ChurchAnalytics::sexes() const {
    QVariantList out;
    for (const auto& [code, count] : AnalyticsDataProvider::instance().data().sexes)
        out.append(QVariantMap{{QStringLiteral("code"), code},
                               {QStringLiteral("label"), genderLabel(code)},
                               {QStringLiteral("color"), genderColor(code)},
                               {QStringLiteral("value"), count},
                               {QStringLiteral("title"), genderSectionTitle(code, count)}});
    return out;
}

// Entries keep the provider's order, which is the order of the bars from the youngest group to the
// oldest.
QVariantList ChurchAnalytics::ageGroups() const {
    QVariantList out;
    for (const auto& [code, count] : AnalyticsDataProvider::instance().data().ageGroups)
        out.append(QVariantMap{{QStringLiteral("code"), code},
                               {QStringLiteral("label"), translateAgeGroup(code)},
                               {QStringLiteral("value"), count}});
    return out;
}

double ChurchAnalytics::maxY() const { return ageGroupMaxY(AnalyticsDataProvider::instance().data().ageGroups); }

QVariantList ChurchAnalytics::rows(double width) const {
    QVariantList out;
    for (const auto& row : analyticsRows(selectedWidgets(), width)) {
        QVariantList panels;
        for (AnalyticsWidgetTypeEnum type : row)
            panels.append(QVariantMap{{QStringLiteral("type"), analyticsWidgetName(type)},
                                      {QStringLiteral("weight"), analyticsWidgetWeight(type)}});
        // The explicit QVariant keeps the row nested: appending the bare list would pick the
        // overload that joins two lists and flatten all rows into one.
        out.append(QVariant(panels));
    }
    return out;
}

}  // namespace velmar::church_home

#include "moc_church_analytics.cpp"
