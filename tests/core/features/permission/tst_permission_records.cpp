/*
 * Checks the permission records, the converters for list and save replies, and the display items
 * built from modules and users. JSON goes through fromMap() into records whose nested flags are
 * then tested by writing back, comparing and hashing. The converters take the whole reply and look
 * under "message", so those tests wrap stored samples in that envelope first. PermissionItem is
 * built on top of Module and User and must not carry the user's tokens into its JSON.
 */
#include "tests/support/test_support.h"

#include "core/features/permission/data/usecase/permission_use_cases.h"
#include "core/features/permission/domain/entities/permission_item.h"
#include "core/features/permission/domain/entities/permission_records.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestPermissionRecords : public QObject {
    Q_OBJECT
private slots:
    void readsFlagsAndIds() {
        // UPDATE is sent as null and ADD and DELETE are not sent; they read as false, so a right
        // is granted only by an explicit true. A null name becomes an empty text.
        const PermissionResource r = PermissionResource::fromMap(
            Json::parse(R"({"_id": "m1", "name": null, "permission": {"READ": true, "UPDATE": null}})"));
        QCOMPARE(r.id, QStringLiteral("m1"));
        QVERIFY(r.name.isEmpty() && r.resource.isEmpty());
        QVERIFY(r.permission.READ && !r.permission.ADD && !r.permission.UPDATE && !r.permission.DELETE);
        // Writing fills in the four flags and the empty texts, so the output is complete even
        // though the input was sparse. The exact text also fixes the order of the keys.
        QCOMPARE(r.toMap().dump(), std::string(R"({"name":"","id":"m1","resource":"","permission":{"READ":true,"ADD":false,"UPDATE":false,"DELETE":false}})"));
        QCOMPARE(PermissionResource::fromMap(r.toMap()), r);
        QCOMPARE(r.toString(), QStringLiteral("PermissionResource(name: , id: m1, resource: , permission: "
                                              "PermissionData(READ: true, ADD: false, UPDATE: false, DELETE: false))"));
    }

    void wrongKindsFail_data() {
        QTest::addColumn<QByteArray>("payload");
        // Null is tolerated as a flag but a text is not, so "sim" is rejected instead of being
        // taken as true.
        QTest::newRow("text flag") << QByteArray(R"({"permission": {"READ": "sim"}})");
        // The permission object itself is required, although each flag inside it may be missing.
        QTest::newRow("no permission") << QByteArray(R"({"name": "Eventos"})");
        QTest::newRow("permission as list") << QByteArray(R"({"permission": []})");
        QTest::newRow("numeric name") << QByteArray(R"({"name": 3, "permission": {}})");
    }
    void wrongKindsFail() {
        QFETCH(QByteArray, payload);
        // Accepts any standard exception, so these rows fix that the read fails, not with which
        // message.
        QVERIFY_THROWS_EXCEPTION(std::exception, PermissionResource::fromMap(Json::parse(payload.toStdString())));
    }

    void equalityAndHashGoDeep() {
        const PermissionPeople a = PermissionPeople::fromMap(test::FixtureStore().message("permission/v1/list-users-by-module")["items"][0]);
        // Goes through a written map to get an equal but separate object, which is changed below.
        PermissionPeople b = PermissionPeople::fromMap(a.toMap());
        QCOMPARE(b, a);
        QCOMPARE(qHash(b), qHash(a));
        // Flips one flag two levels down; comparing only the outer fields would still call the two
        // equal.
        b.permission.permission.DELETE = !b.permission.permission.DELETE;
        QVERIFY(!(b == a));
    }

    void listRepliesBareOrAsItems() {
        const test::FixtureStore store;
        using Shape = ListOrItemsOf<PermissionResource>;
        // The same modules may arrive as a bare list or under "items". Both forms must yield the
        // same records, which the comparison below confirms.
        const QList<PermissionResource> bare = Shape::convert(Json{{"message", store.message("permission/v1/list-modules-by-user")}});
        const QList<PermissionResource> paged = Shape::convert(Json{{"message", store.message("permission/v1/list-modules-by-user", "items")}});
        QCOMPARE(bare.size(), 3);
        QCOMPARE(paged, bare);
        QVERIFY_THROWS_EXCEPTION(std::exception, Shape::convert(Json{{"message", store.message("permission/v1/list-modules-by-user", "mistyped")}}));
    }

    void saveReplies_data() {
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<QString>("msg");  // "-" for none
        QTest::newRow("with msg") << QByteArray(R"({"message": {"msg": "Feito"}})") << "Feito";
        QTest::newRow("without msg") << QByteArray(R"({"message": {}})") << "-";
        QTest::newRow("without message") << QByteArray(R"({"error": false})") << "-";
    }
    void saveReplies() {
        QFETCH(QByteArray, reply);
        QFETCH(QString, msg);
        // A missing text and a missing message both give nullopt and are not errors; "-" stands
        // for that in the table.
        const std::optional<QString> got = OptionalMsg::convert(Json::parse(reply.toStdString()));
        QCOMPARE(got.value_or(QStringLiteral("-")), msg);
    }
    void unreadableSaveRepliesFail() {
        // A null reply, or a message that is a text and not an object, cannot be read and throws,
        // unlike a message that is merely absent.
        QVERIFY_THROWS_EXCEPTION(std::exception, OptionalMsg::convert(Json()));
        QVERIFY_THROWS_EXCEPTION(std::exception, OptionalMsg::convert(Json::parse(R"({"message": "ok"})")));
    }

    void itemsOfModulesAndUsers() {
        Module m;
        m.title = QStringLiteral("Eventos");
        m.id = QStringLiteral("mod-events");
        // An item for a module has no icon, permission or user, so code using those optionals must
        // test them first.
        const PermissionItem mod = PermissionItem::ofModule(m);
        QCOMPARE(mod.subtitle, QStringLiteral("Ver pessoas com essa autorização"));
        QVERIFY(mod.icon.isEmpty() && !mod.permission && !mod.user);
        QCOMPARE(mod.id, QStringLiteral("mod-events"));

        // A permission of "-1" marks the administrator and selects the subtitle; the user with "2"
        // below gets the ordinary one.
        User admin = User::fromMap(Json{{"_id", "user-ana"}, {"name", "Ana"}, {"permission", "-1"}});
        // Adds a token on purpose, so that the search in the item's JSON below would find it if it
        // were copied.
        admin = admin.withTokens(QStringLiteral("access-secret"), std::nullopt);
        const PermissionItem a = PermissionItem::ofUser(admin);
        QVERIFY(a.isAdministrator());
        QCOMPARE(a.subtitle, QStringLiteral("Administrador"));
        QCOMPARE(a.icon, QStringLiteral("EvaIcons.personOutline"));
        QVERIFY(!a.toJson().contains(QStringLiteral("access-secret")));
        // Holds because the item no longer has the token; otherwise the written and read copy
        // would differ from it.
        QCOMPARE(PermissionItem::fromMap(a.toMap()), a);
        const PermissionItem other = PermissionItem::ofUser(User::fromMap(Json{{"_id", "u-1"}, {"permission", "2"}}));
        QCOMPARE(other.subtitle, QStringLiteral("Ver permissões da pessoa"));
    }
};

VELMAR_TEST_MAIN(TestPermissionRecords)
#include "tst_permission_records.moc"
