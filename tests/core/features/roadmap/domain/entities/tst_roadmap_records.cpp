/*
 * Checks how roadmap items and feedback are read from JSON and written back. A table of module
 * lists feeds one slot, where the flag in the row picks between a round trip and an expected
 * Failure. The other slots read small maps written in place, then check fields, printed text and
 * written keys.
 */
#include "tests/support/test_support.h"

#include "core/features/feedback/domain/entities/feedback_item.h"
#include "core/features/roadmap/domain/entities/roadmap_entity.h"
#include "core/shared/domain/failure.h"
#include "tests/support/record_checks.h"

using namespace velmar;

// Roadmap items, whose module list the service must send, and the stored feedback.
class TestRoadmapRecords : public QObject {
    Q_OBJECT
private slots:
    void modulesAreRequired_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<bool>("reads");
        QTest::newRow("list") << QByteArray(R"({"modules": ["Escalas", "Kids"]})") << true;
        // An empty list still counts as sent. The rows after it must fail: no key, null, a bare
        // text, and a list holding a number.
        QTest::newRow("empty list") << QByteArray(R"({"modules": []})") << true;
        QTest::newRow("absent") << QByteArray(R"({"name": "x"})") << false;
        QTest::newRow("null") << QByteArray(R"({"modules": null})") << false;
        QTest::newRow("a text") << QByteArray(R"({"modules": "Escalas"})") << false;
        QTest::newRow("not texts") << QByteArray(R"({"modules": [1]})") << false;
    }
    void modulesAreRequired() {
        QFETCH(QByteArray, item);
        QFETCH(bool, reads);
        const Json map = Json::parse(item.toStdString());
        if (reads) QVERIFY(test::roundTrips<RoadmapEntity>(map));
        else QVERIFY_THROWS_EXCEPTION(Failure, RoadmapEntity::fromMap(map));
    }

    void readsAnItem() {
        const RoadmapEntity r = RoadmapEntity::fromMap(
            Json{{"_id", "rm-1"}, {"name", "Células"}, {"modules", {"Células"}}, {"status", "pre_launch"}, {"prevision", "2027"}});
        QCOMPARE(r.id, QStringLiteral("rm-1"));
        // No description was sent, so it reads as empty text, and toString prints nothing after
        // its colon.
        QCOMPARE(r.description, QString());
        QCOMPARE(r.toString(), QStringLiteral("RoadmapEntity(name: Células, subtitle: , description: , modules: [Células], "
                                              "status: pre_launch, prevision: 2027, id: rm-1, createdAt: , updatedAt: )"));
        // Walking the written map pins the order of the keys as well as their names. The id was
        // read from "_id" but is written as "id", after "prevision".
        QStringList keys;
        const Json written = r.toMap();
        for (auto it = written.begin(); it != written.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"name", "subtitle", "description", "modules", "status", "prevision", "id", "createdAt",
                                    "updatedAt"}));
        // The modules compare in order.
        QVERIFY(!(RoadmapEntity::fromMap(Json{{"modules", {"a", "b"}}}) == RoadmapEntity::fromMap(Json{{"modules", {"b", "a"}}})));
    }

    void feedbackPriority() {
        QCOMPARE(FeedbackEntity::fromMap(Json{{"priority", 3.0}}).priority, 3);
        // A priority no int holds is none, never a converted overflow.
        QCOMPARE(FeedbackEntity::fromMap(Json{{"priority", 1e300}}).priority, 0);
        // 4294967297 is 2^32 + 1, so cutting it to 32 bits would give a believable 1. Expecting 0
        // proves that the range is checked before the conversion.
        QCOMPARE(FeedbackEntity::fromMap(Json{{"priority", 4294967297LL}}).priority, 0);
        const FeedbackEntity bare = FeedbackEntity::fromMap(Json::object());
        QCOMPARE(bare.priority, 0);
        QVERIFY(!bare.observation);
        QVERIFY(bare.toMap()["observation"].is_null());
    }
};

VELMAR_TEST_MAIN(TestRoadmapRecords)
#include "tst_roadmap_records.moc"
