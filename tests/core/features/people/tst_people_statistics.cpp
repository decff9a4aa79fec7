/*
 * Checks how the church statistics reply is read, which deviations make it fail, and how the
 * result compares, hashes and writes back. Most cases start from the stored sample reply;
 * statisticsWith() swaps or removes one top-level part, so a rejected row points at that part
 * alone. Small records are also read directly to show where a count is forgiving and where it is
 * strict. Several checks compare dumped text, because the order of keys is part of what must
 * survive.
 */
#include "tests/support/test_support.h"

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/record_checks.h"
#include "core/features/people/domain/entities/statistics_people_church.h"
#include "core/shared/domain/failure.h"

using namespace velmar;

namespace {
// The sample reply with one part replaced (or removed, for a null value).
Json statisticsWith(const char* key, const Json& value) {
    Json map = test::FixtureStore().message("peoples/v1/statistics");
    // A null value means "take this part out", so this helper cannot produce a part that is
    // present but null.
    if (value.is_null()) map.erase(key);
    else map[key] = value;
    return map;
}

// Only a Failure counts as a rejection; an exception of another type would escape and fail the
// test.
bool statisticsRead(const Json& map) {
    try {
        StatisticsPeopleChurch::fromMap(map);
        return true;
    } catch (const Failure&) {
        return false;
    }
}
}  // namespace

class TestPeopleStatistics : public QObject {
    Q_OBJECT
private slots:
    void maritalStatusesSitBesideTheTotal() {
        const Json sent{{"totalCount", 10}, {"single", 4}, {"married", 6}};
        const MaritalStatusPeopleChurch m = MaritalStatusPeopleChurch::fromMap(sent);
        QCOMPARE(m.totalCount, 10);
        // totalCount is lifted out and whatever remains becomes the statuses, so status names need
        // no fixed list. Comparing dumps also fixes their order.
        QCOMPARE(m.statuses.dump(), (Json{{"single", 4}, {"married", 6}}).dump());
        QCOMPARE(m.toMap().dump(), sent.dump());
        QCOMPARE(MaritalStatusPeopleChurch::fromMap(m.toMap()), m);
    }

    void countsAreTruncatedOrZero() {
        // Plain counts are lenient: 7.9 is cut to 7, and both a null and a missing key give 0.
        const RolesStatisticsPeopleChurch r = RolesStatisticsPeopleChurch::fromMap(Json{{"totalMembers", 7.9}, {"totalVisitors", nullptr}});
        QCOMPARE(r.totalMembers, 7);
        QCOMPARE(r.totalVisitors, 0);
        QCOMPARE(r.totalAttendees, 0);
        // Chart values are cut one by one, so 3 and 1.5 become 3 and 1.
        const MonthlyGrowthData d = MonthlyGrowthData::fromMap(Json{{"values", {3, 1.5}}});
        QCOMPARE(d.values.dump(), Json::array({3, 1}).dump());
        QVERIFY(d.label.isEmpty());
        const MonthlyGrowth g = MonthlyGrowth::fromMap(Json::object());
        // An empty growth object is valid and gives empty lists; it is the absence of the whole
        // part that the sample-based rows reject.
        QVERIFY(g.data.isEmpty() && g.labels.isEmpty());
    }

    void replyMustHoldEveryPart_data() {
        // Key and value travel as bytes, and the value is parsed as JSON when the row runs.
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("reads");
        // Replacing genders with a single count still reads, which shows that swapping a part does
        // not itself cause the rejections below.
        QTest::newRow("the sample") << QByteArray("genders") << QByteArray(R"({"maleCount":1})") << true;
        // The text "null" parses to a null value, which makes statisticsWith() erase the part.
        // Each of the six names thus gets a row with that part missing.
        for (const char* part : {"genders", "roles", "ageGroups", "maritalStatus", "newUsers", "monthlyGrowth"})
            QTest::newRow(QByteArray("no ").append(part).constData()) << QByteArray(part) << QByteArray("null") << false;
        QTest::newRow("roles as a list") << QByteArray("roles") << QByteArray("[]") << false;
        QTest::newRow("newUsers as an object") << QByteArray("newUsers") << QByteArray("{}") << false;
        QTest::newRow("age groups missing") << QByteArray("ageGroups") << QByteArray(R"({"totalCount":3})") << false;
        // Age groups are stricter than the role counts: 2.5 is rejected here, whereas 7.9 members
        // were cut to 7.
        QTest::newRow("age group decimal") << QByteArray("ageGroups") << QByteArray(R"({"groups":{"18-29":2.5}})") << false;
        QTest::newRow("age group text") << QByteArray("ageGroups") << QByteArray(R"({"groups":{"18-29":"2"}})") << false;
        QTest::newRow("marital decimal") << QByteArray("maritalStatus") << QByteArray(R"({"totalCount":3,"single":1.5})") << false;
        // The marital total is as strict as the statuses beside it, so 3.5 fails instead of
        // becoming 3.
        QTest::newRow("marital total decimal") << QByteArray("maritalStatus") << QByteArray(R"({"totalCount":3.5})") << false;
        QTest::newRow("growth labels as text") << QByteArray("monthlyGrowth") << QByteArray(R"({"labels":"jan"})") << false;
        QTest::newRow("growth value text") << QByteArray("monthlyGrowth") << QByteArray(R"({"data":[{"values":["1"]}]})") << false;
    }
    void replyMustHoldEveryPart() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        QFETCH(bool, reads);
        QCOMPARE(statisticsRead(statisticsWith(key.constData(), Json::parse(value.toStdString()))), reads);
    }

    void sameFiguresAreEqualAndHashAlike() {
        const Json sample = test::FixtureStore().message("peoples/v1/statistics");
        const StatisticsPeopleChurch a = StatisticsPeopleChurch::fromMap(sample);
        // Dumping and parsing again builds a separate value, so equality cannot rest on the two
        // sharing the same data.
        const StatisticsPeopleChurch b = StatisticsPeopleChurch::fromMap(Json::parse(sample.dump()));
        QCOMPARE(a, b);
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(test::roundTrips<StatisticsPeopleChurch>(sample));
        QCOMPARE(a.toMap()["maritalStatus"].dump(), sample["maritalStatus"].dump());
        QVERIFY(a.toString().startsWith("StatisticsPeopleChurch(genders: GendersStatisticsPeopleChurch(totalCount: 52, "));
        QVERIFY(a.toString().contains("MonthlyGrowthData(label: Membros, values: [2,1,3"));
        // The order of the age groups is the service's, and it counts.
        Json reordered = sample;
        // Both sides hold the same groups and counts and differ in sequence alone, so the
        // inequality can come from nothing else.
        reordered["ageGroups"]["groups"] = Json{{"60+", 6}, {"0-12", 6}};
        Json first = sample;
        first["ageGroups"]["groups"] = Json{{"0-12", 6}, {"60+", 6}};
        QVERIFY(StatisticsPeopleChurch::fromMap(reordered) != StatisticsPeopleChurch::fromMap(first));
        // "60+" stays first as sent; a container that sorts its keys would put "0-12" ahead of it.
        QCOMPARE(StatisticsPeopleChurch::fromMap(reordered).ageGroups.groups.begin().key(), std::string("60+"));
    }
};

VELMAR_TEST_MAIN(TestPeopleStatistics)
#include "tst_people_statistics.moc"
