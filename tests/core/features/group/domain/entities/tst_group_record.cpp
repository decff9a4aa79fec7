/*
 * Reads groups from inline JSON and from one sample reply, and checks which parts are required,
 * what is written back and which labels are shown. Reading and writing are deliberately not
 * symmetric: session tokens held by a group's people must not reach the map.
 */
#include "tests/support/test_support.h"

#include "core/features/group/domain/entities/group.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestGroupRecord : public QObject {
    Q_OBJECT
private slots:
    void minimalGroup() {
        const Group g = Group::fromMap(Json{{"church", Json{{"_id", "ibe-001"}}}, {"moderators", Json::array()},
                                            {"participants", Json::array()}, {"_id", "gr-1"}, {"_owner", "u1"},
                                            {"_createdDate", "2026-09-01"}});
        // Absent texts read as empty, whereas the cover, contact and two switches on the next line
        // stay unset, which keeps "not given" apart from false.
        QVERIFY(g.title.isEmpty() && g.type.isEmpty() && g.visibilityStatus.isEmpty() && g.updatedAt.isEmpty());
        QVERIFY(!g.cover && !g.groupContact && !g.automaticApproval && !g.canMembersSendMessages);
        QCOMPARE(g.id, std::optional<QString>("gr-1"));
        QCOMPARE(g.owner, QStringLiteral("u1"));
        QCOMPARE(g.createdAt, QStringLiteral("2026-09-01"));
    }

    // The church and both people lists are required, and null does not stand in for a list.
    // Optional fields may be left out but must have the right kind when given.
    void requiredPartsAndKinds_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("no moderators") << QByteArray(R"({"church": {}, "participants": []})");
        QTest::newRow("null participants") << QByteArray(R"({"church": {}, "moderators": [], "participants": null})");
        QTest::newRow("no church") << QByteArray(R"({"moderators": [], "participants": []})");
        // A finance transaction accepts its church by id; a group needs the whole object.
        QTest::newRow("church as id") << QByteArray(R"({"church": "ibe-001", "moderators": [], "participants": []})");
        QTest::newRow("number title") << QByteArray(R"({"church": {}, "moderators": [], "participants": [], "title": 3})");
        QTest::newRow("text switch")
            << QByteArray(R"({"church": {}, "moderators": [], "participants": [], "automaticApproval": "yes"})");
    }
    void requiredPartsAndKinds() {
        QFETCH(QByteArray, payload);
        QVERIFY_THROWS_EXCEPTION(std::exception, Group::fromMap(Json::parse(payload.toStdString())));
    }

    void writesPersonsWholeWithoutSessions() {
        // The store and its reply are temporaries that last until the end of this statement, which
        // is long enough for fromMap to build the group from them.
        Group g = Group::fromMap(test::FixtureStore().message("group/v1/dashboard-list")["items"][0]);
        QCOMPARE(g.moderators.size(), 1);
        QCOMPARE(g.participants[1].name, QStringLiteral("João Alves"));
        // Tokens are set first, so the nulls checked below show that toMap left them out and not
        // that there were none to write.
        g.moderators[0] = g.moderators[0].withTokens(QStringLiteral("access-secret"), QStringLiteral("refresh-secret"));
        const Json map = g.toMap();
        QVERIFY(map["moderators"][0]["accessToken"].is_null());
        QVERIFY(map["moderators"][0]["refreshToken"].is_null());
        QVERIFY(map["moderators"][0]["name"] == Json("Ana Souza"));
        QVERIFY(map["church"].is_object());
        // The comparison starts from the written map and not from g, because g still holds the
        // tokens that the map has dropped.
        const Group again = Group::fromMap(Group::fromMap(map).toMap());
        QCOMPARE(again, Group::fromMap(map));
        QVERIFY(g.toString().startsWith("Group(title: Célula Centro, description: Encontros às quartas, cover: "));
    }

    void labels_data() {
        QTest::addColumn<QString>("visibility");
        QTest::addColumn<QString>("subscription");
        QTest::addColumn<QString>("visibilityLabel");
        QTest::addColumn<QString>("subscriptionLabel");
        QTest::newRow("private closed") << "private" << "closed" << "Privado" << "Fechado";
        QTest::newRow("unlisted open") << "unlisted" << "open" << "Não listado" << "Aberto";
        // Values that match no entry fall back to a default label: "other" as a subscription reads
        // as "Aberto", and an empty visibility as "Público".
        QTest::newRow("outside the lists") << "" << "other" << "Público" << "Aberto";
    }
    void labels() {
        QFETCH(QString, visibility);
        QFETCH(QString, subscription);
        QFETCH(QString, visibilityLabel);
        QFETCH(QString, subscriptionLabel);
        QCOMPARE(Group::visibilityLabel(visibility), visibilityLabel);
        QCOMPARE(Group::subscriptionLabel(subscription), subscriptionLabel);
    }
};

VELMAR_TEST_MAIN(TestGroupRecord)
#include "tst_group_record.moc"
