/*
 * Checks the pastoral-care report at two levels. The chart tests parse small JSON reports and pass
 * them to the care_charts functions, which return bars, slices, lines and legends without a
 * request. The page tests set the service's reply first, then call initState and wait for
 * reportChanged before they read sections, metrics and details. Expected numbers are small enough
 * to work out by hand from the JSON beside them.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/pastoralCare/pastoral_care_report_charts.h"
#include "dashboard/features/pastoralCare/reports_pastoral_care_page_controller.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::dashboard;
using Json = nlohmann::ordered_json;

namespace {
// Parses through the entity's own fromMap, so a case can give just the keys it needs and also
// shows how the charts treat the missing ones.
std::optional<ReportPastoralCareEntity> careReport(const Json& map) { return ReportPastoralCareEntity::fromMap(map); }

QStringList sliceTitles(const QList<care_charts::Slice>& slices) {
    QStringList out;
    for (const auto& s : slices) out << s.title;
    return out;
}
}  // namespace

// The report's chart models from the cases they must draw, which sections show, and the page's
// period and indicators.
class TestPastoralCareReports : public QObject, private test::UsesSampleService {
    Q_OBJECT

private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void barScales_data() {
        QTest::addColumn<Json>("months");
        QTest::addColumn<double>("top");
        QTest::addColumn<double>("interval");
        // The top is the largest value plus a fifth, and the interval is a fifth of the top: 10
        // gives 12, and 12 / 5 = 2.4.
        QTest::newRow("Jan 4, Fev 10") << Json{{"Jan", 4}, {"Fev", 10}} << 12.0 << 2.4;
        // The scale keeps a top of 1 rather than collapsing to 0.
        QTest::newRow("all zero") << Json{{"Jan", 0}, {"Fev", 0}} << 1.0 << 1.0;
        // No months at all must scale like all zeros, with no maximum to take from an empty map.
        QTest::newRow("empty") << Json::object() << 1.0 << 1.0;
    }
    void barScales() {
        QFETCH(Json, months);
        QFETCH(double, top);
        QFETCH(double, interval);
        const auto bars = care_charts::monthlyBars(careReport({{"attendancesByMonth", months}, {"attendancesByDayOfWeek", months}}));
        QCOMPARE(bars.top, top);
        QVERIFY(qFuzzyCompare(bars.interval, interval));
        QCOMPARE(care_charts::weekdayBars(careReport({{"attendancesByDayOfWeek", months}})).top, top);
        // Index 1 is "Fev" because ordered_json keeps insertion order; a sorted map would put
        // "Fev" before "Jan". The zero case expects the plural, "0 atendimentos".
        if (months.size() == 2) QCOMPARE(care_charts::tooltip(bars, 1), QStringLiteral("Fev\n%1 atendimentos").arg(months.at("Fev").get<int>()));
        // Index 5 is past the last bar in each case; the tooltip must then be an empty label and
        // an empty text around the line break, not an out-of-range read.
        QCOMPARE(care_charts::tooltip(bars, 5), QStringLiteral("\n"));
    }

    void ageGroups() {
        // One group is enough to get all nine labels: the bars follow a fixed list of groups, not
        // the keys of the report.
        const auto report = careReport({{"attendancesByAgeGroup", {{"0-11", 5}}}});
        const auto bars = care_charts::ageGroupBars(report);
        QCOMPARE(bars.labels.size(), 9);
        QCOMPARE(bars.labels.first(), QStringLiteral("0-11"));
        QCOMPARE(bars.labels.last(), QStringLiteral("Não informado"));
        // Same scale rule as the months: 5 plus a fifth is 6, and 6 / 5 = 1.2.
        QCOMPARE(bars.top, 6.0);
        QVERIFY(qFuzzyCompare(bars.interval, 1.2));
        QVERIFY(care_charts::hasAgeGroupData(report));
        const auto none = careReport({{"attendancesByAgeGroup", Json::object()}});
        QCOMPARE(care_charts::ageGroupBars(none).top, 1.0);
        QVERIFY(!care_charts::hasAgeGroupData(none));
    }

    void pies() {
        // Shares are of the total: 3 of 8 is 37.5% and 5 of 8 is 62.5%. The gender counts are
        // divided by their own total of 4, not by the 8.
        auto report = careReport({{"totalAttendances", 8}, {"attendancesByReason", {{"family", 3}, {"work", 5}}},
                                  {"attendancesByGender", {{"male", 1}, {"female", 2}, {"notInformed", 1}, {"total", 4}}}});
        const auto reasons = care_charts::reasonSlices(report);
        QCOMPARE(reasons.size(), 11);  // all eleven by position; the zero ones draw nothing
        QCOMPARE(reasons.at(0).title, QStringLiteral("37.5%"));
        QCOMPARE(reasons.at(1).title, QStringLiteral("62.5%"));
        QCOMPARE(reasons.at(0).color, QStringLiteral("#F44336"));
        QCOMPARE(reasons.at(2).share, 0.0);
        const auto legend = care_charts::reasonLegend(report);
        // The eleven reasons, zero counts included, plus the closing total.
        QCOMPARE(legend.size(), 12);
        QCOMPARE(legend.at(0).text, QStringLiteral("Família: 3"));
        QCOMPARE(legend.at(9).text, QStringLiteral("Recuperação: 0"));
        QCOMPARE(legend.last().text, QStringLiteral("Total: 8"));
        QCOMPARE(sliceTitles(care_charts::genderSlices(report)), (QStringList{"25.0%", "50.0%", "25.0%"}));

        // A total of 0 gives no slices, which also avoids dividing by it, while the legends keep
        // their entries and show zeros.
        report = careReport({{"totalAttendances", 0}, {"attendancesByGender", {{"total", 0}}}});
        QVERIFY(care_charts::reasonSlices(report).isEmpty());
        QCOMPARE(care_charts::reasonLegend(report).last().text, QStringLiteral("Total: 0"));
        QVERIFY(care_charts::genderSlices(report).isEmpty());
        QCOMPARE(care_charts::genderLegend(report).size(), 4);
        // With no report at all the slices are empty as well, so a caller need not test the
        // optional first.
        QVERIFY(care_charts::reasonSlices(std::nullopt).isEmpty());
    }

    void trend() {
        const auto report = careReport({{"trendAnalysis", Json::array({{{"month", "a"}, {"count", 2}}, {{"month", "b"}, {"count", 5}},
                                                                        {{"month", "c"}, {"count", 1}}, {{"month", "d"}, {"count", 4}}})}});
        // Labels keep the order of the array. The interval comes from the largest count, 5: 6 / 5
        // = 1.2.
        const auto line = care_charts::trendLine(report);
        QCOMPARE(line.labels, (QStringList{"a", "b", "c", "d"}));
        QVERIFY(qFuzzyCompare(line.interval, 1.2));
        QCOMPARE(care_charts::tooltip(line, 3), QStringLiteral("d\n4 atendimentos"));
        // A count of 1 takes the singular, unlike the 4 above.
        QCOMPARE(care_charts::tooltip(line, 2), QStringLiteral("c\n1 atendimento"));
        QVERIFY(care_charts::hasTrendData(report));
        // A point whose count is 0 is not data: the check looks at the counts, not at whether the
        // array has entries.
        QVERIFY(!care_charts::hasTrendData(careReport({{"trendAnalysis", Json::array({{{"month", "a"}, {"count", 0}}})}})));
    }

    // Expected lists are in display order. In these cases a trend section is present either way,
    // as "trend" or "trendEmpty", and gender shows even with a total of 0.
    void sectionsShown_data() {
        QTest::addColumn<Json>("report");
        QTest::addColumn<QStringList>("sections");
        // A group is present but its count is 0, which selects "ageEmpty" above gender; a count of
        // 2 selects "age" below it.
        const Json ages0 = {{"0-11", 0}};
        QTest::newRow("nothing but the reasons") << Json{{"attendancesByReason", {{"family", 2}}}} << QStringList{"trendEmpty"};
        // The empty weekday map adds no "weekday" section, and the reasons pie appears although
        // the report has no reason counts.
        QTest::newRow("months bring the pie and the bars")
            << Json{{"attendancesByMonth", {{"Jan", 1}}}, {"attendancesByDayOfWeek", Json::object()}}
            << QStringList{"reasons", "monthly", "trendEmpty"};
        QTest::newRow("empty ages above gender")
            << Json{{"attendancesByAgeGroup", ages0}, {"attendancesByGender", {{"total", 0}}}}
            << QStringList{"trendEmpty", "ageEmpty", "gender"};
        QTest::newRow("ages below gender")
            << Json{{"attendancesByDayOfWeek", {{"Seg", 1}}}, {"trendAnalysis", Json::array({{{"month", "a"}, {"count", 1}}})},
                    {"attendancesByAgeGroup", {{"65+", 2}}}, {"attendancesByGender", {{"total", 0}}}}
            << QStringList{"weekday", "trend", "gender", "age"};
    }
    void sectionsShown() {
        QFETCH(Json, report);
        QFETCH(QStringList, sections);
        // Set before initState, which sends the request.
        m_gw.reply("GET", "pastoral_care/v1/report", test::GatewayReply::envelope(report));
        ReportsPastoralCarePageController page;
        QSignalSpy changed(&page, &ReportsPastoralCarePageController::reportChanged);
        page.initState();
        QVERIFY(changed.wait());
        QCOMPARE(page.sections(), sections);
        QCOMPARE(page.metrics().size(), 1);  // no growth figures: the total only
        QVERIFY(page.details().isEmpty());
    }

    void periodAndIndicators() {
        m_gw.reply("GET", "pastoral_care/v1/report", m_fixtures.reply("pastoral_care/v1/report"));
        ReportsPastoralCarePageController page;
        // The clock must be fixed before initState, which works out the period from it: 15 March
        // gives 1 February, the first day of the previous month, up to the day itself.
        page.setClock([] { return QDateTime(QDate(2025, 3, 15), QTime(10, 0)); });
        QSignalSpy changed(&page, &ReportsPastoralCarePageController::reportChanged);
        page.initState();
        // Read before the reply is awaited: the period comes from the clock, not from the report.
        QCOMPARE(page.periodText(), QStringLiteral("01/02/2025 - 15/03/2025"));
        QVERIFY(changed.wait());
        const auto asked = m_gw.requestsTo("pastoral_care/v1/report").back();  // a copy: the list is a temporary
        // The query carries ISO dates, while the page text shows the same days as dd/MM/yyyy.
        QCOMPARE(asked.param("startDate"), std::string("2025-02-01"));
        QCOMPARE(asked.param("endDate"), std::string("2025-03-15"));
        QCOMPARE(asked.param("churchId"), std::string("ibe-001"));
        QCOMPARE(page.metrics().size(), 4);
        QCOMPARE(page.metrics().at(1).toMap().value("value").toString(), QStringLiteral("0.6"));
        const QVariantMap reason = page.details().at(0).toMap();
        QCOMPARE(reason.value("value").toString(), QStringLiteral("Recuperação de Dependência"));
        QCOMPARE(reason.value("caption").toString(), QStringLiteral("6 atendimentos"));
        QCOMPARE(page.details().at(3).toMap().value("caption").toString(), QStringLiteral("Período analisado"));
        page.setTouchedIndex(2);
        QCOMPARE(page.touchedIndex(), 2);
        // A negative index is stored as -1, so -5 does not survive as such and replaces the
        // earlier 2.
        page.setTouchedIndex(-5);
        QCOMPARE(page.touchedIndex(), -1);
    }
};

VELMAR_TEST_MAIN(TestPastoralCareReports)
#include "tst_pastoral_care_reports.moc"
