/*
 * Checks how a Donation is read from Json, written back, compared and copied. The tests go through
 * fromMap, and most then look at single fields or send the record through toMap and fromMap again,
 * so a change to a key name must be made on both sides. Tables of rows feed the church and failure
 * tests; the other slots build their input in place and share nothing.
 */
#include "tests/support/test_support.h"

#include "core/features/donation/domain/entities/donation.h"

using namespace velmar;

// The donation option: both shapes of its church, its key fallbacks, strict kinds, the edit copy.
class TestDonation : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls the slot named after a test plus "_data" first, then runs the test once for
    // each row. The column names must match the QFETCH names below, types included.
    void churchReadsAsIdOrObject_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("a bare id") << R"({"church": "c1"})" << "c1" << "";
        QTest::newRow("an object") << R"({"church": {"_id": "c2", "name": "IBE"}})" << "c2" << "IBE";
        // Absent and null give the same result: a church that is there but has an empty id and
        // name, so callers need no null check.
        QTest::newRow("absent") << "{}" << "" << "";
        QTest::newRow("null") << R"({"church": null})" << "" << "";
    }
    void churchReadsAsIdOrObject() {
        QFETCH(QString, json);
        QFETCH(QString, id);
        QFETCH(QString, name);
        const Donation d = Donation::fromMap(Json::parse(json.toStdString()));
        QCOMPARE(d.church.id, id);
        QCOMPARE(d.church.name, name);
    }

    void defaultsAndFallbacks() {
        const Donation d = Donation::fromMap(Json{{"_id", "d1"}, {"_owner", "u1"}, {"_createdDate", "c"}, {"_updatedAt", "u"}});
        QCOMPARE(d.id, std::optional<QString>("d1"));
        QCOMPARE(d.owner, QStringLiteral("u1"));
        QCOMPARE(d.createdAt, QStringLiteral("c"));
        QCOMPARE(d.updatedAt, QStringLiteral("u"));
        QVERIFY(!d.visibility);
        QVERIFY(d.paymentMethods.isEmpty());
        QVERIFY(!d.cover);
        QVERIFY(d.toMap().at("cover").is_null());
        // With both keys present the plain one wins: "a" from "id", not "b" from "_id".
        QCOMPARE(Donation::fromMap(Json{{"id", "a"}, {"_id", "b"}}).id, std::optional<QString>("a"));
        // "_createdDate" is a later fallback than "_createdAt", hence "x" and not "y".
        QCOMPARE(Donation::fromMap(Json{{"_createdAt", "x"}, {"_createdDate", "y"}}).createdAt, QStringLiteral("x"));
    }

    void snapshotRoundTripsInKeyOrder() {
        const Json sent{{"_id", "d1"}, {"title", "Dízimo"}, {"description", "Devolva"}, {"cover", "https://x/c.jpg"},
                        {"church", {{"_id", "c1"}, {"name", "IBE"}}}, {"paymentMethods", {"pix", "cash"}},
                        {"visibility", true}, {"_owner", "u1"}};
        const Donation d = Donation::fromMap(sent);
        const Json map = d.toMap();
        // The keys are collected in iteration order, which is the order they are written in;
        // sorted keys would fail here, since "title" comes before "description".
        QStringList keys;
        for (auto it = map.begin(); it != map.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"title", "description", "cover", "church", "paymentMethods", "visibility", "id", "owner",
                                    "createdAt", "updatedAt"}));
        QCOMPARE(Donation::fromMap(map), d);
        // Equal records must hash alike, or lookups in a QHash or QSet would miss them.
        QCOMPARE(qHash(Donation::fromMap(map)), qHash(d));
        QCOMPARE(d.paymentMethods, QStringList({"pix", "cash"}));  // unknown methods pass through
        QVERIFY(d.toString().startsWith(QStringLiteral("Donation(title: Dízimo, description: Devolva, cover: https://x/c.jpg, church: Church(")));
        QVERIFY(d.toString().endsWith(QStringLiteral(", id: d1, owner: u1, createdAt: , updatedAt: )")));
    }

    void methodOrderMatters() {
        // The inner braces hold two plain texts, so they make a Json list and not a key with its
        // value.
        const Donation a = Donation::fromMap(Json{{"paymentMethods", {"pix", "boleto"}}});
        const Donation b = Donation::fromMap(Json{{"paymentMethods", {"boleto", "pix"}}});
        QVERIFY(a != b);
    }

    void wrongKindsFail_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("title a number") << R"({"title": 3})";
        QTest::newRow("methods not a list") << R"({"paymentMethods": "pix"})";
        // One bad element fails the whole record; "pix" is not kept on its own.
        QTest::newRow("a method not a text") << R"({"paymentMethods": ["pix", 2]})";
        QTest::newRow("visibility as text") << R"({"visibility": "true"})";
        QTest::newRow("church a list") << R"({"church": []})";
        QTest::newRow("not an object") << R"([])";
    }
    void wrongKindsFail() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(std::exception, Donation::fromMap(Json::parse(json.toStdString())));
    }

    void copyWithKeepsTheIdentity() {
        const Donation d = Donation::fromMap(Json{{"_id", "d1"}, {"church", "c1"}, {"_owner", "u"}, {"title", "t"},
                                                  {"cover", "https://x/c.jpg"}, {"_createdDate", "c"}});
        // The cover is passed as an empty optional, which clears it. That differs from leaving it
        // out, as the last check of this test does with {}, which keeps the old cover.
        const Donation e = d.copyWith({.title = QStringLiteral("Oferta"), .cover = std::optional<QString>(),
                                       .paymentMethods = QStringList{"boleto"}, .visibility = true});
        QCOMPARE(e.title, QStringLiteral("Oferta"));
        QVERIFY(!e.cover);
        QCOMPARE(e.paymentMethods, QStringList{"boleto"});
        QVERIFY(e.visibility);
        QCOMPARE(e.id, d.id);
        QCOMPARE(e.owner, d.owner);
        QCOMPARE(e.createdAt, d.createdAt);
        QCOMPARE(e.church, d.church);
        // The church that knows only its id goes out as a whole church object with that id.
        QVERIFY(e.toMap().at("church") == Church::fromMap(Json{{"id", "c1"}}).toMap());
        QCOMPARE(d.copyWith({}).cover, d.cover);
    }
};

VELMAR_TEST_MAIN(TestDonation)
#include "tst_donation.moc"
