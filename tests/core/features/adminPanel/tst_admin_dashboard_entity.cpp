/*
 * Checks how the dashboard reply is read into AdminDashboardEntity and written back. Single JSON
 * values go through the two lenient number readers; whole replies, from the shared fixtures or
 * written inline, go through fromMap. A part the reply lacks stays unset, a value that is no
 * number becomes zero, and a part of the wrong JSON kind makes the reading throw. The last slot
 * writes a full reply out, reads it again and compares the two texts.
 */
#include "tests/support/test_support.h"

#include "core/features/adminPanel/domain/entities/admin_dashboard_entity.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

namespace {
// The message of a dashboard fixture (the endpoint is a POST).
Json dashboardFixture(const std::string& caseName = {}) {
    return Json::parse(test::FixtureStore().reply("admin_panel/v1/dashboard", caseName, "POST").body)["message"];
}
}  // namespace

class TestAdminDashboardEntity : public QObject {
    Q_OBJECT
private slots:
    void lenientNumbers_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<qint64>("asInt");
        QTest::addColumn<double>("asDouble");
        QTest::newRow("null") << QByteArray("null") << qint64(0) << 0.0;
        QTest::newRow("integer") << QByteArray("12") << qint64(12) << 12.0;
        QTest::newRow("integer text") << QByteArray(R"("12")") << qint64(12) << 12.0;
        // Integer reading takes whole-number text, so "12.5" gives 0, while the real numbers 12.9
        // and -3.7 are cut towards zero to 12 and -3.
        QTest::newRow("decimal text") << QByteArray(R"("12.5")") << qint64(0) << 12.5;
        QTest::newRow("real") << QByteArray("12.9") << qint64(12) << 12.9;
        QTest::newRow("negative real") << QByteArray("-3.7") << qint64(-3) << -3.7;
        QTest::newRow("word") << QByteArray(R"("doze")") << qint64(0) << 0.0;
        QTest::newRow("boolean") << QByteArray("true") << qint64(0) << 0.0;
        // 1e300 is far above the 64-bit limit of about 9.2e18, where a plain C++ cast would be
        // undefined, so the integer reading must answer 0.
        QTest::newRow("huge real") << QByteArray("1e300") << qint64(0) << 1e300;
    }
    void lenientNumbers() {
        QFETCH(QByteArray, value);
        QFETCH(qint64, asInt);
        QFETCH(double, asDouble);
        const Json v = Json::parse(value.toStdString());
        QCOMPARE(admin_stats::safeToInt(v), asInt);
        QCOMPARE(admin_stats::safeToDouble(v), asDouble);
    }

    void generalOnlyReply() {
        const AdminDashboardEntity d = AdminDashboardEntity::fromMap(dashboardFixture("generalonly"));
        QVERIFY(d.general);
        QCOMPARE(d.general->totalChurches, qint64(12));
        QCOMPARE(d.general->totalUsers, qint64(7));
        QCOMPARE(d.general->totalPeople, qint64(0));
        QVERIFY(d.general->todayStats.isEmpty());
        QVERIFY(!d.byPeriod && !d.demographic && !d.subscriptions && !d.feedback && !d.recipientId && !d.ai);
    }

    void listsAndMapsKeepOrderOrFallBack() {
        const Json reply = Json::parse(R"({
            "general": {"todayStats": {"users": null, "churches": "3"}},
            "byPeriod": {},
            "feedback": {"recentFeedbacks": [{"title": "a"}, 3]},
            "ai": {"averagePerUser": true, "averagePerChurch": "2.5"}})");
        const AdminDashboardEntity d = AdminDashboardEntity::fromMap(reply);
        QCOMPARE(d.general->todayStats, (IntMap{{QStringLiteral("users"), 0}, {QStringLiteral("churches"), 3}}));
        // An empty object still creates the part: its day counts are empty, but the nested
        // activeUsersByDay stays unset.
        QVERIFY(d.byPeriod && d.byPeriod->churchesByDay.isEmpty() && !d.byPeriod->activeUsersByDay);
        // One item that is no object, here the 3, empties the whole list, so the valid first entry
        // goes too.
        QVERIFY(d.feedback->recentFeedbacks.isEmpty());
        QCOMPARE(d.ai->averagePerUser, 0.0);
        QCOMPARE(d.ai->averagePerChurch, 2.5);
    }

    void wrongKindsFailTheReading_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("part as list") << QByteArray(R"({"general": []})");
        QTest::newRow("map as list") << QByteArray(R"({"general": {"todayStats": [1, 2]}})");
        // Here the list itself has the wrong kind, which throws; a bad item inside a proper list
        // does not.
        QTest::newRow("list as map") << QByteArray(R"({"feedback": {"recentFeedbacks": {}}})");
        QTest::newRow("nested part as text") << QByteArray(R"({"byPeriod": {"activeUsersByDay": "x"}})");
        QTest::newRow("message as list") << QByteArray("[]");
    }
    void wrongKindsFailTheReading() {
        QFETCH(QByteArray, payload);
        QVERIFY_THROWS_EXCEPTION(std::exception, AdminDashboardEntity::fromMap(Json::parse(payload.toStdString())));
    }

    void toMapReadsBackTheSame() {
        const AdminDashboardEntity d = AdminDashboardEntity::fromMap(dashboardFixture());
        QVERIFY(d.general && d.byPeriod && d.byPeriod->activeUsersByDay && d.demographic && d.subscriptions && d.feedback &&
                d.recipientId && d.ai);
        QCOMPARE(d.feedback->recentFeedbacks.size(), 7);
        const Json once = d.toMap();
        // Compares the texts of two rounds, so key order counts as well as values.
        QCOMPARE(AdminDashboardEntity::fromMap(once).toMap().dump(), once.dump());
        // Unset parts are written as explicit nulls in this order, not left out.
        QCOMPARE(AdminDashboardEntity{}.toMap().dump(),
                 std::string(R"({"general":null,"byPeriod":null,"demographic":null,"subscriptions":null,"feedback":null,"recipientId":null,"ai":null})"));
    }
};

VELMAR_TEST_MAIN(TestAdminDashboardEntity)
#include "tst_admin_dashboard_entity.moc"
