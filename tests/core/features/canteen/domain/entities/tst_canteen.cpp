/*
 * Parses hand-written JSON into Canteen records and checks what they hold, what they write and
 * what a copy changes. The first slot follows a record from Json::parse through fromMap and toMap,
 * then through toJson back to an equal record. The second edits a record through copyWith and
 * compares the result with its source. The slots share no state.
 */
#include "tests/support/test_support.h"

#include "core/features/canteen/domain/entities/canteen.h"

using namespace velmar;

// The canteen record: fallback keys, defaults, the round trip and copyWith.
class TestCanteen : public QObject {
    Q_OBJECT
private slots:
    void keysDefaultsAndTheRoundTrip() {
        const Canteen c = Canteen::fromMap(Json::parse(R"({"_id": "c1", "id": "c0", "_owner": "u", "title": "Cantina",
                                                           "_createdDate": "d"})"));
        // Both id keys are given with different values, so "c0" shows that "_id" only counts when
        // "id" is missing.
        QCOMPARE(c.id, std::optional<QString>("c0"));
        QCOMPARE(c.owner, QStringLiteral("u"));
        QCOMPARE(c.createdAt, QStringLiteral("d"));
        QVERIFY(!c.visibility && !c.acceptingOrder);
        QVERIFY(!c.logo);
        // The dump is compared as text, so the order of the keys is part of the check.
        QCOMPARE(QString::fromStdString(c.toMap().dump()),
                 R"({"title":"Cantina","description":"","church":"","logo":null,"visibility":false,)"
                 R"("acceptingOrder":false,"id":"c0","owner":"u","createdAt":"d","updatedAt":""})");
        QCOMPARE(Canteen::fromMap(Json::parse(c.toJson().toStdString())), c);
        QVERIFY(c.toString().startsWith(QStringLiteral("Canteen(title: Cantina, ")));
        QVERIFY(c.toString().endsWith(QStringLiteral(", updatedAt: )")));
        QVERIFY_THROWS_EXCEPTION(std::exception, Canteen::fromMap(Json::parse(R"({"visibility": "true"})")));
        QVERIFY_THROWS_EXCEPTION(std::exception, Canteen::fromMap(Json::parse(R"({"title": 1})")));
    }

    // A cleared logo is "" (not null); the stored fields always come from the copied record.
    void copyWithKeepsTheStoredFields() {
        const Canteen c = Canteen::fromMap(Json::parse(R"({"_id": "c1", "church": "ibe", "_owner": "u", "logo": "l.png",
                                                           "_updatedAt": "t"})"));
        // An optional holding QString() is still a given value, which is how clearing the logo
        // differs from leaving it out.
        const Canteen edited = c.copyWith({.acceptingOrder = true, .logo = QString(), .title = QStringLiteral("Nova")});
        QCOMPARE(edited.logo, std::optional<QString>(QString()));
        QVERIFY(edited.toMap()["logo"] == Json(""));
        QCOMPARE(edited.title, QStringLiteral("Nova"));
        QVERIFY(edited.acceptingOrder);
        QCOMPARE(edited.church, c.church);
        QCOMPARE(edited.id, c.id);
        QCOMPARE(edited.owner, c.owner);
        QCOMPARE(edited.updatedAt, c.updatedAt);
        QCOMPARE(c.copyWith({}), c);
        QCOMPARE(qHash(c.copyWith({})), qHash(c));
        // One differing timestamp is enough to make two records unequal.
        Canteen later = c;
        later.updatedAt = QStringLiteral("t2");
        QVERIFY(!(later == c));
    }
};

VELMAR_TEST_MAIN(TestCanteen)
#include "tst_canteen.moc"
