/*
 * Checks the testimony report record and the users nested in a written testimony. The statistics
 * are read from a stored message, written and read again, and an empty map must give a complete
 * record of zeros and empty texts. Malformed numbers and periods must throw instead of being
 * adjusted.
 */
#include "tests/support/test_support.h"

#include "core/features/testimony/domain/entities/testimony.h"
#include "core/features/testimony/domain/entities/testimony_statistics.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestTestimonyStatistics : public QObject {
    Q_OBJECT
private slots:
    void readsInTheOrderSent() {
        const TestimonyStatistics s = TestimonyStatistics::fromMap(test::FixtureStore().message("testimony/v1/report"));
        QCOMPARE(s.total, 12);
        // Entries keep the order in which they were sent, so they can be checked by index as well
        // as by key.
        QCOMPARE(s.byCategory.entries[0].first, QStringLiteral("work"));
        QCOMPARE(s.byCategory.entries[1].second, 3);
        QCOMPARE(s.byCategoryAndPeriod.periods.first(), QStringLiteral("2026-07"));
        // The data is keyed first by month and then by category.
        QCOMPARE(s.byCategoryAndPeriod.data.value("2026-11")->value("others"), std::optional<qint64>(2));
        QCOMPARE(s.period.start, QStringLiteral("2026-06-01T00:00:00.000"));
        QVERIFY(TestimonyStatistics::fromMap(s.toMap()) == s);

        const TestimonyStatistics empty = TestimonyStatistics::fromMap(Json::object());
        QCOMPARE(empty.total, 0);
        QVERIFY(empty.byCategory.isEmpty() && empty.byCategoryAndPeriod.periods.isEmpty());
        QCOMPARE(empty.lastUpdate, QString());
        // The nested objects are written even when nothing was read into them, so the written
        // shape stays the same for an empty report.
        QCOMPARE(empty.toMap().dump(), std::string(R"({"total":0,"validated":0,"notValidated":0,"byCategory":{},)"
                                                   R"("byCategoryAndPeriod":{"periods":[],"data":{}},)"
                                                   R"("period":{"start":"","end":""},"lastUpdate":""})"));
    }

    void integersAreStrict_data() {
        QTest::addColumn<QByteArray>("payload");
        // A float is refused even when its value is whole, so 3.0 fails here where other records
        // would read 3.
        QTest::newRow("3.0 total") << QByteArray(R"({"total": 3.0})");
        QTest::newRow("text category count") << QByteArray(R"({"byCategory": {"work": "1"}})");
        QTest::newRow("number period") << QByteArray(R"({"byCategoryAndPeriod": {"periods": [202510]}})");
        QTest::newRow("fraction in a month") << QByteArray(R"({"byCategoryAndPeriod": {"data": {"2025-10": {"work": 1.5}}}})");
    }
    void integersAreStrict() {
        QFETCH(QByteArray, payload);
        QVERIFY_THROWS_EXCEPTION(std::exception, TestimonyStatistics::fromMap(Json::parse(payload.toStdString())));
    }

    void writtenUsersCarryNoTokens() {
        const Json user{{"_id", "u1"}, {"accessToken", "a"}, {"refreshToken", "r"}};
        const Testimony t = Testimony::fromMap(Json{{"user", user}, {"validatedBy", user}, {"church", "c1"}});
        const Json map = t.toMap();
        // The map is const, and nlohmann's const operator[] requires the key to exist. The token
        // key must therefore still be written, holding null in place of "a".
        QVERIFY(map["user"]["accessToken"].is_null());
        QVERIFY(map["validatedBy"]["refreshToken"].is_null());
    }
};

VELMAR_TEST_MAIN(TestTestimonyStatistics)
#include "tst_testimony_statistics.moc"
