/*
 * Checks the admin dashboard at two levels. The rule tests pass small count lists or parsed JSON
 * to free functions that return plain variant maps, then read labels, tooltips and axis limits
 * back out of those maps. The load tests run a page controller against a sample gateway: a load
 * posts a request, the reply arrives through the event loop, and the sections or the error text
 * are read once loading has ended. The tests share one running service, which is reset before each
 * of them.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "dashboard/features/adminPanel/admin_panel_page_controller.h"
#include "dashboard/features/adminPanel/admin_panel_rules.h"

#include <QSignalSpy>
#include <QTimeZone>

using namespace velmar;
using namespace velmar::adminpanel;
using velmar::test::GatewayReply;

namespace {
// Appends the pairs in the order given and merges nothing, so a test decides the exact order in
// which the chart functions see their entries.
IntMap adminCounts(std::initializer_list<std::pair<const char*, qint64>> entries) {
    IntMap out;
    for (const auto& [k, v] : entries) out.append({QString::fromLatin1(k), v});
    return out;
}
// Reads the labels in bar order, so one comparison covers which entries became bars and how they
// are sorted. A chart without "bars" gives an empty list rather than a failure here.
QStringList adminLabels(const QVariantMap& chart) {
    QStringList out;
    for (const QVariant& b : chart.value("bars").toList()) out << b.toMap().value("label").toString();
    return out;
}
}  // namespace

class TestAdminPanel : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // Qt Test calls this before every test function and also before every data row, so a reply
    // that one test replaces is not carried into the next by accident.
    void init() { m_service.reset(); }

    void growthBadges_data() {
        QTest::addColumn<QString>("current");
        QTest::addColumn<QString>("previous");
        QTest::addColumn<QString>("trend");  // "" for no badge
        QTest::addColumn<QString>("text");
        // The change is measured against the previous value: (3 - 2) / 2 = 50.0%.
        QTest::newRow("3 over 2") << "3" << "2" << "up" << "50.0%";
        // (1 - 3) / 3 is -66.7%, but the text has no sign; the direction is carried by the trend
        // alone.
        QTest::newRow("1 over 3") << "1" << "3" << "down" << "66.7%";
        QTest::newRow("2 over 2") << "2" << "2" << "flat" << "0.0%";
        // A previous value of zero leaves nothing to divide by, so the expected result is no badge
        // at all rather than an endless percentage.
        QTest::newRow("5 over 0") << "5" << "0" << "" << "";
    }
    void growthBadges() {
        QFETCH(QString, current);
        QFETCH(QString, previous);
        QFETCH(QString, trend);
        QFETCH(QString, text);
        const std::optional<GrowthBadge> badge = growthBadge(current, previous);
        QCOMPARE(badge.has_value(), !trend.isEmpty());
        // The fields may be read only when there is a badge; for the "5 over 0" row the
        // has_value() comparison above is the whole test.
        if (badge) {
            QCOMPARE(badge->trend, trend);
            QCOMPARE(badge->text, text);
        }
    }

    void barEntryLists() {
        // The zero count of "tobin" produces no bar, and the remaining names are capitalised for
        // display while their order is kept.
        const QVariantMap agents = barChartData(BarVariant::Agent, adminCounts({{"nerio", 10}, {"tobin", 0}, {"corvel", 5}}));
        QCOMPARE(adminLabels(agents), (QStringList{"Nerio", "Corvel"}));
        QCOMPARE(agents.value("bars").toList().at(0).toMap().value("tooltip").toString(), QStringLiteral("Nerio\n10"));

        // The range keys count cents, so "0-99" reads as R$ 0,00 to R$ 0,99. The axis ends a fifth
        // above the tallest bar: 3 * 1.2 = 3.6.
        const QVariantMap values = barChartData(BarVariant::SubscriptionValue, adminCounts({{"0-99", 3}, {"500+", 0}}));
        QCOMPARE(adminLabels(values), QStringList{"R$ 0,00 - R$ 0,99"});
        QCOMPARE(values.value("yMax").toDouble(), 3.6);
        QCOMPARE(values.value("bars").toList().at(0).toMap().value("tooltip").toString(),
                 QStringLiteral("R$ 0,00 - R$ 0,99\n3 assinaturas"));

        // Status charts drop their bars only when every total is zero. The text for an empty chart
        // depends on the variant: church status has none, payment status has a sentence.
        const Json zero = Json::parse(R"({"active": {"total": 0}, "blocked": {"total": 0}})");
        QVERIFY(statusBarChartData(BarVariant::ChurchStatus, zero).value("bars").toList().isEmpty());
        QCOMPARE(statusBarChartData(BarVariant::ChurchStatus, zero).value("noEntryText").toString(), QString());
        // One total above zero is enough to keep the zero bar beside it. "odd" holds a bare number
        // instead of an object with a total, and it adds no bar.
        const QVariantMap some = statusBarChartData(BarVariant::ChurchStatus, Json::parse(R"({"active": {"total": 0}, "blocked": {"total": 2}, "odd": 4})"));
        QCOMPARE(adminLabels(some), (QStringList{"Ativo", "Bloqueado"}));  // the first is a zero-height bar
        QCOMPARE(statusBarChartData(BarVariant::PaymentStatus, zero).value("noEntryText").toString(),
                 QStringLiteral("Nenhum pagamento encontrado"));

        // An age range is shown as it is on the axis; the unit "anos" appears only in the tooltip.
        const QVariantMap ages = barChartData(BarVariant::Age, adminCounts({{"18-25", 4}}));
        QCOMPARE(adminLabels(ages), QStringList{"18-25"});
        QCOMPARE(ages.value("bars").toList().at(0).toMap().value("tooltip").toString(), QStringLiteral("18-25 anos\n4 usuários"));
        QVERIFY(!barChartData(BarVariant::Agent, {}).value("show").toBool());
    }

    void pieSlicesAndLegend() {
        // Shares are taken of the sum, 3 + 1 = 4, which gives 75.0% and 25.0%. The zero entry is
        // left out of both the slices and the legend, so the two lists stay in step.
        const QVariantMap pie = pieChartData(adminCounts({{"male", 3}, {"female", 1}, {"not_informed", 0}}), 3);
        const QVariantList slices = pie.value("slices").toList();
        QCOMPARE(slices.size(), 2);
        QCOMPARE(slices.at(0).toMap().value("title").toString(), QStringLiteral("75.0%"));
        QCOMPARE(slices.at(1).toMap().value("title").toString(), QStringLiteral("25.0%"));
        QCOMPARE(pie.value("legend").toStringList(), (QStringList{"Masculino: 3", "Feminino: 1"}));
        QCOMPARE(pieChartData(adminCounts({{"x", 0}}), 2).value("noDataText").toString(), QStringLiteral("Nenhum dado disponível"));
    }

    void dailySeriesLabels() {
        IntMap days;
        // The days are appended newest first, and each value equals its distance from 1 March.
        // After sorting, index and value must therefore agree, which makes a wrong order visible
        // in the tooltip check for index 4.
        for (int i = 30; i >= 0; --i) days.append({QDate(2026, 3, 1).addDays(i).toString(Qt::ISODate), i});
        const QVariantMap line = lineChartData(days, QStringLiteral("Igrejas"), true);
        const QStringList labels = line.value("labels").toStringList();
        QStringList shownAt;
        for (int i = 0; i < labels.size(); ++i)
            if (!labels.at(i).isEmpty()) shownAt << QString::number(i);
        // Only every seventh of the 31 days has a label; the others keep an empty string, so the
        // label list stays as long as the series.
        QCOMPARE(shownAt, (QStringList{"0", "7", "14", "21", "28"}));
        QCOMPARE(labels.at(0), QStringLiteral("1/3"));  // keys sorted as text
        QCOMPARE(line.value("yMax").toDouble(), 31.0);
        QCOMPARE(line.value("tooltips").toList().at(4).toString(), QStringLiteral("5/3/2026\n4 Igrejas"));
        // A key that is not a date still keeps its point: the label is empty and the tooltip loses
        // its date line.
        const QVariantMap odd = lineChartData(adminCounts({{"semana", 2}}), QStringLiteral("Usuários"), true);
        QCOMPARE(odd.value("labels").toStringList(), QStringList{QString()});
        QCOMPARE(odd.value("tooltips").toList().at(0).toString(), QStringLiteral("2 Usuários"));
    }

    void feedbackDetails() {
        // The record mixes cases on purpose: an empty observation, no title, a lower-case type
        // that is shown unchanged, and a priority sent as text instead of a number.
        const Json item = Json::parse(R"({"type": "question", "status": "resolved", "priority": "3", "observation": "",
            "_createdDate": "2025-03-05T14:07:00.000Z", "updatedAt": "2025-03-05T14:07:00.000Z", "id": "x"})");
        const QVariantMap v = feedbackView(item);
        QCOMPARE(v.value("title").toString(), QStringLiteral("Sem título"));
        QCOMPARE(v.value("description").toString(), QStringLiteral("Sem descrição"));
        QCOMPARE(v.value("typeLabel").toString(), QStringLiteral("question"));
        QCOMPARE(v.value("typeColor").toString(), QStringLiteral("primary"));
        QCOMPARE(v.value("statusLabel").toString(), QStringLiteral("Resolvido"));
        QCOMPARE(v.value("priorityLabel").toString(), QStringLiteral("Prioridade 3"));
        QCOMPARE(v.value("priorityColor").toString(), QStringLiteral("orange"));
        const QVariantList rows = v.value("infoRows").toList();
        QCOMPARE(rows.size(), 1);  // the same update time and no "_id" add no row
        // The expected text goes through the machine's own time zone, so the check holds wherever
        // the test runs.
        const QString local = QDateTime(QDate(2025, 3, 5), QTime(14, 7), QTimeZone::utc()).toLocalTime().toString("dd/MM/yyyy HH:mm");
        QCOMPARE(rows.at(0).toMap().value("value").toString(), local);
        QCOMPARE(priorityColorRole(5), QStringLiteral("purple"));
        // The colour role accepts a number as well as text, and a word that is no number falls
        // back to "tertiary".
        QCOMPARE(priorityColorRole(QStringLiteral("alta")), QStringLiteral("tertiary"));
        QCOMPARE(formatDate(QStringLiteral("ontem")), QStringLiteral("ontem"));
    }

    void loadSendsTheRangeAndBuildsSections() {
        // A fixed clock is passed in so that the request body can be compared as a whole string.
        // The range starts 30 days before 16 December, on 16 November, and the local time keeps
        // its milliseconds.
        const QDateTime now(QDate(2026, 12, 16), QTime(9, 0, 0, 123));
        AdminPanelPageController page([now] { return now; });
        page.initState();
        // Loading must already be on when initState() returns, before any reply has been handled.
        QVERIFY(page.isLoading());
        QTRY_VERIFY(page.hasData());
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().body),
                 QStringLiteral(R"({"startDate":"2026-11-16","endDate":"2026-12-16","userLocalDateTime":"2026-12-16T09:00:00.123"})"));
        const QVariantMap s = page.sections();
        QCOMPARE(s.value("recentFeedbacks").toList().size(), 5);
        QCOMPARE(s.value("ai").toList().at(3).toMap().value("value").toString(), QStringLiteral("2.4"));
        QCOMPARE(s.value("growth").toList().at(0).toMap().value("badge").toString(), QStringLiteral("50.0%"));
        QCOMPARE(s.value("growth").toList().at(2).toMap().value("previousLine").toString(), QString());
        QCOMPARE(page.feedbackAt(6).value("title").toString(), QStringLiteral("Sem título"));
    }

    // A refusal replaces the sections by the error; the newest of two loads decides.
    void failureShowsTheErrorAndNewestWins() {
        AdminPanelPageController page;
        page.initState();
        QTRY_VERIFY(page.hasData());
        m_gw.reply("POST", "admin_panel/v1/dashboard", m_fixtures.reply("admin_panel/v1/dashboard", "forbidden", "POST"));
        page.loadDashboardData();
        QTRY_VERIFY(!page.isLoading());
        QVERIFY(!page.errorMessage().isEmpty());
        QVERIFY(page.hasData());  // kept behind the error view

        // The reply to the older load is held back for 300 ms, so that it arrives after the answer
        // to the newer one.
        m_gw.reply("POST", "admin_panel/v1/dashboard", GatewayReply::delayed(m_fixtures.reply("admin_panel/v1/dashboard", "wrongkind", "POST"), 300));
        page.loadDashboardData();
        // Gives the first request time to reach the gateway and pick up the delayed reply before
        // that reply is replaced by the next line.
        QTest::qWait(50);
        m_gw.reply("POST", "admin_panel/v1/dashboard", m_fixtures.reply("admin_panel/v1/dashboard", "generalonly", "POST"));
        page.loadDashboardData();
        QTRY_VERIFY(!page.isLoading());
        // Waits past the 300 ms delay. Without this the checks would run before the late reply
        // came in and could not show that it is ignored.
        QTest::qWait(400);
        QCOMPARE(page.errorMessage(), QString());
        QVERIFY(!page.sections().contains("ai"));
        QCOMPARE(page.sections().value("overview").toList().at(0).toMap().value("value").toString(), QStringLiteral("12"));
    }
};

VELMAR_TEST_MAIN(TestAdminPanel)
#include "tst_admin_panel.moc"
