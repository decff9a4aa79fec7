/*
 * Builds ExploreEntity from inline JSON and checks what is read, written back and refused. The
 * duration rows go through one parse each, while a single short item is parsed once and then
 * probed for its keys, defaults, text form and round trip. No service or fixture takes part.
 */
#include "tests/support/test_support.h"

#include "core/features/_explore/domain/entities/explore_entity.h"
#include "core/shared/domain/failure.h"
#include "tests/support/record_checks.h"

using namespace velmar;

// Feed items as the service sends them.
class TestExploreRecords : public QObject {
    Q_OBJECT
private slots:
    // The fraction is dropped, not rounded: 12.8 gives 12. Absent and null both give 0, so the
    // entity can't tell a missing duration from a zero one.
    void duration_data() {
        QTest::addColumn<QByteArray>("item");
        QTest::addColumn<qint64>("duration");
        QTest::newRow("whole seconds") << QByteArray(R"({"duration": 15})") << qint64(15);
        QTest::newRow("cut toward zero") << QByteArray(R"({"duration": 12.8})") << qint64(12);
        QTest::newRow("absent") << QByteArray(R"({})") << qint64(0);
        QTest::newRow("null") << QByteArray(R"({"duration": null})") << qint64(0);
    }
    void duration() {
        QFETCH(QByteArray, item);
        QFETCH(qint64, duration);
        QCOMPARE(ExploreEntity::fromMap(Json::parse(item.toStdString())).duration, duration);
    }

    void readsAnItem() {
        const ExploreEntity e = ExploreEntity::fromMap(
            Json{{"_id", "x1"}, {"_owner", "u"}, {"_createdAt", "2026"}, {"type", "short"}, {"title", "Novo"}});
        QCOMPARE(e.id, std::optional<QString>("x1"));
        QVERIFY(!e.owner && !e.createdAt);  // only the identifier has an underscore variant
        QCOMPARE(e.cover, QString());
        QCOMPARE(ExploreEntity::fromMap(Json{{"_id", "x1"}, {"id", "x2"}}).id, std::optional<QString>("x2"));
        // The value came in as "_id" but goes out as "id".
        QVERIFY(e.toMap()["id"] == Json("x1"));
        QVERIFY(test::roundTrips<ExploreEntity>(e.toMap()));
        QVERIFY(e.toString().startsWith("ExploreEntity(title: Novo, cover: , type: short"));
        // A number in quotes is not converted: "15" fails although 15 is accepted.
        QVERIFY_THROWS_EXCEPTION(Failure, ExploreEntity::fromMap(Json{{"duration", "15"}}));
        QVERIFY_THROWS_EXCEPTION(Failure, ExploreEntity::fromMap(Json{{"title", 1}}));
    }
};

VELMAR_TEST_MAIN(TestExploreRecords)
#include "tst_explore_records.moc"
