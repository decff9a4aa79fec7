/*
 * Checks how a ministry is read from underscored keys, which wrong kinds it refuses, and how an
 * edited copy keeps the stored values that were not edited. The edited copy is also written and
 * read back, which ties copyWith, toMap, fromMap, equality and hashing together.
 */
#include "tests/support/test_support.h"

#include "core/features/ministry/domain/entities/ministry.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestMinistryRecord : public QObject {
    Q_OBJECT
private slots:
    void underscoredKeysAndDefaults() {
        const Ministry m = Ministry::fromMap(Json{{"_id", "mi-3"}, {"title", "Jovens"}});
        QCOMPARE(m.id, std::optional<QString>("mi-3"));
        QVERIFY(m.owner.isEmpty() && m.createdAt.isEmpty() && m.updatedAt.isEmpty() && m.content.isEmpty());
        QVERIFY(!m.visibility);
        // Subtitle and address stay unset when missing, unlike owner, times and content, which
        // become empty texts.
        QVERIFY(!m.subtitle && !m.address);
        QVERIFY(m.toMap()["address"].is_null());
        QCOMPARE(Ministry::fromMap(Json{{"_createdDate", "2026-10-02"}}).createdAt, QStringLiteral("2026-10-02"));
    }

    void wrongKindsFailTheRead_data() {
        QTest::addColumn<QByteArray>("payload");
        // An object is refused for the church here, although a journey track reads that same
        // shape.
        QTest::newRow("church object") << QByteArray(R"({"church": {"_id": "ibe-001"}})");
        QTest::newRow("text visibility") << QByteArray(R"({"visibility": "true"})");
        QTest::newRow("text address") << QByteArray(R"({"address": "Rua"})");
    }
    void wrongKindsFailTheRead() {
        QFETCH(QByteArray, payload);
        QVERIFY_THROWS_EXCEPTION(std::exception, Ministry::fromMap(Json::parse(payload.toStdString())));
    }

    void copyWithKeepsWhatThePageDoesNotEdit() {
        const Json items = test::FixtureStore().message("ministry/v1/dashboard-list")["items"];
        const Ministry stored = Ministry::fromMap(items[1]);
        // Designated initialisers must follow the declaration order of the struct's fields, so
        // content has to stand before title.
        const Ministry edited = stored.copyWith({.content = "Novo", .title = "Oração", .visibility = true});
        QCOMPARE(edited.address, stored.address);
        QCOMPARE(edited.id, stored.id);
        QCOMPARE(edited.createdAt, stored.createdAt);
        QCOMPARE(edited.church, stored.church);
        QCOMPARE(edited.title, QStringLiteral("Oração"));
        // The edited copy, not the stored record, makes the round trip, so values set by copyWith
        // are shown to survive writing too.
        const Ministry again = Ministry::fromMap(edited.toMap());
        QCOMPARE(again, edited);
        QCOMPARE(qHash(again), qHash(edited));
        QVERIFY(!(again == stored));
        QVERIFY(stored.toString().startsWith("Ministry(title: Intercessão, subtitle: null, content: , image: null"));
    }
};

VELMAR_TEST_MAIN(TestMinistryRecord)
#include "tst_ministry_record.moc"
