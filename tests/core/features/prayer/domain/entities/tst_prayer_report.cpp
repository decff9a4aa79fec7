/*
 * Checks that a prayer report survives reading and writing back, that malformed reports are
 * refused, and that a written prayer leaves out its requester's token. The report is read from the
 * stored sample, written with toMap() and read again, and the two results must match in equality
 * and hash. Missing counts are tolerated, while missing parts and wrong types are not.
 */
#include "tests/support/test_support.h"

#include "core/features/prayer/domain/entities/prayer.h"
#include "core/features/prayer/domain/entities/report_prayer_entity.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestPrayerReport : public QObject {
    Q_OBJECT
private slots:
    void reportReadsAndWritesBack() {
        const ReportPrayerEntity r = ReportPrayerEntity::fromMap(test::FixtureStore().message("prayer/v1/report"));
        QCOMPARE(r.summary.totalPrayed, 7);  // sent as 7.0
        QCOMPARE(r.timeline.size(), 3);
        QCOMPARE(r.timeline[0].month, QStringLiteral("out/26"));
        const ReportPrayerEntity again = ReportPrayerEntity::fromMap(r.toMap());
        QVERIFY(again == r);
        QCOMPARE(qHash(again), qHash(r));
        QVERIFY(r.summary.toString().startsWith("ReportPrayerSummaryEntity(totalPrayers: 12"));
        // An empty summary is valid and its counts are 0.
        QCOMPARE(ReportPrayerSummaryEntity::fromMap(Json::object()).uniqueUsers, 0);
    }

    void bothPartsAreRequired_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("no timeline") << QByteArray(R"({"summary": {}})");
        QTest::newRow("null summary") << QByteArray(R"({"summary": null, "timeline": []})");
        // A count sent as text is refused, not converted, although the decimal 7.0 above is
        // accepted.
        QTest::newRow("a text count") << QByteArray(R"({"summary": {"totalPrayers": "3"}, "timeline": []})");
        QTest::newRow("a number month") << QByteArray(R"({"summary": {}, "timeline": [{"month": 11}]})");
    }
    void bothPartsAreRequired() {
        QFETCH(QByteArray, payload);
        QVERIFY_THROWS_EXCEPTION(std::exception, ReportPrayerEntity::fromMap(Json::parse(payload.toStdString())));
    }

    void writtenRequesterCarriesNoTokens() {
        const Prayer p = Prayer::fromMap(Json{{"user", Json{{"_id", "u1"}, {"accessToken", "a"}}}, {"church", "c1"}});
        // The key may remain, but its value must be null even though a token was read in.
        QVERIFY(p.toMap()["user"]["accessToken"].is_null());
    }
};

VELMAR_TEST_MAIN(TestPrayerReport)
#include "tst_prayer_report.moc"
