/*
 * Checks how a notification is read from plain or underscored keys, which kinds are refused, and
 * that it survives being written and read again. Key precedence and failures use inline payloads;
 * the round trip walks the items of a stored list reply and then looks closely at the first one.
 * The entity needs no service, only the fixture store.
 */
#include "tests/support/test_support.h"

#include "core/features/_notification/domain/entities/notification_entity.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestNotificationEntity : public QObject {
    Q_OBJECT
private slots:
    // The plain keys win; the service's underscored keys stand in when they are missing.
    void readsPlainOrUnderscoredKeys_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("createdAt");
        QTest::addColumn<QString>("updatedAt");
        // The value "x" marks a key that has to lose. If it showed up in a result, an underscored
        // key would have been preferred over its plain counterpart.
        QTest::newRow("plain") << QByteArray(R"({"id":"n1","_id":"x","owner":"o","_owner":"x","createdAt":"c","_createdDate":"x","updatedAt":"u"})")
                               << "n1" << "o" << "c" << "u";
        QTest::newRow("underscored") << QByteArray(R"({"_id":"n2","_owner":"o2","_createdDate":"c2","_updatedDate":"u2"})")
                                     << "n2" << "o2" << "c2" << "u2";
        // Two underscored spellings of the creation time can arrive together: "_createdAt" gives
        // "c3" and the "x" of "_createdDate" is ignored. The payload has no owner under either
        // key, hence the empty text.
        QTest::newRow("_createdAt before _createdDate")
            << QByteArray(R"({"_id":"n3","_createdAt":"c3","_createdDate":"x","_updatedAt":"u3"})") << "n3" << "" << "c3" << "u3";
        QTest::newRow("missing") << QByteArray("{}") << "" << "" << "" << "";
    }
    void readsPlainOrUnderscoredKeys() {
        QFETCH(QByteArray, payload);
        QFETCH(QString, id);
        QFETCH(QString, owner);
        QFETCH(QString, createdAt);
        QFETCH(QString, updatedAt);
        const NotificationEntity n = NotificationEntity::fromMap(Json::parse(payload.toStdString()));
        // Only the id is optional here; owner and the two times are plain texts, so a missing one
        // is already "" without a fallback.
        QCOMPARE(n.id.value_or(QString()), id);
        QCOMPARE(n.owner, owner);
        QCOMPARE(n.createdAt, createdAt);
        QCOMPARE(n.updatedAt, updatedAt);
        // Missing times and owner are written back as empty texts, not null.
        const Json map = n.toMap();
        QVERIFY(map["owner"].is_string());
        QVERIFY(map["createdAt"].is_string());
        QVERIFY(map["updatedAt"].is_string());
    }

    // A user given as a bare id is refused, not wrapped in an otherwise empty user. The title row
    // applies the same strictness to a plain text field.
    void userAndChurchMustBeObjects_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("user as an id") << QByteArray(R"({"user":"user-ana"})");
        QTest::newRow("church as a number") << QByteArray(R"({"church":7})");
        QTest::newRow("title as a number") << QByteArray(R"({"title":7})");
    }
    void userAndChurchMustBeObjects() {
        QFETCH(QByteArray, payload);
        QVERIFY_THROWS_EXCEPTION(std::exception, NotificationEntity::fromMap(Json::parse(payload.toStdString())));
    }

    void roundTripsAndPrintsInFieldOrder() {
        const Json items = test::FixtureStore().message("notification/v1/list")["items"];
        // Each stored item is read, written and read again, so a field lost by toMap shows up as
        // an inequality. Equal entities must also hash alike, or lookups in a QHash or QSet would
        // miss them.
        for (const Json& item : items) {
            const NotificationEntity n = NotificationEntity::fromMap(item);
            const NotificationEntity again = NotificationEntity::fromMap(n.toMap());
            QCOMPARE(again, n);
            QCOMPARE(qHash(again), qHash(n));
        }
        const NotificationEntity first = NotificationEntity::fromMap(items[0]);
        // The pointer-like check comes first because user may be unset; reading the name without
        // it would be invalid.
        QVERIFY(first.user && first.user->name == QStringLiteral("Ana Souza"));
        QVERIFY(!first.church);
        // A missing church is still written, as null, so the key stays in the map.
        QVERIFY(first.toMap()["church"].is_null());
        // The start and the end of the text are pinned separately, which fixes the first and last
        // fields without repeating the whole record.
        QVERIFY(first.toString().startsWith(QStringLiteral("NotificationEntity(title: Aviso 1, description: ")));
        QVERIFY(first.toString().endsWith(QStringLiteral(", updatedAt: 2026-12-01T12:00:00Z)")));
    }
};

VELMAR_TEST_MAIN(TestNotificationEntity)
#include "tst_notification_entity.moc"
