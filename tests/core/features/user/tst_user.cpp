/*
 * Checks how a User is read from JSON, written back, printed, compared and copied. The
 * table-driven tests parse a small JSON text, pass it to User::fromMap and look at one outcome: a
 * key of toMap(), a thrown DataFormatError, or the summary text. The other tests cover key order,
 * the treatment of tokens in text, and the functions that copy a user with changes. The test
 * object holds no state, so the tests do not depend on their order.
 */
#include "tests/support/test_support.h"

#include "core/features/user/domain/entities/user.h"
#include "core/shared/domain/failure.h"

using namespace velmar;

class TestUser : public QObject {
    Q_OBJECT
private slots:
    // The field column names the key in toMap(), not the one in the input. Several input spellings
    // lead to one output key, and where two are present the table fixes the preference: with both
    // "id" and "_id" given, "a" from "id" is kept and "b" is dropped.
    void tolerantKeys_data() {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("expected");  // "<absent>" for none
        QTest::newRow("only _id") << R"({"_id":"a"})" << "id" << "a";
        QTest::newRow("id wins over _id") << R"({"id":"a","_id":"b"})" << "id" << "a";
        QTest::newRow("no id: empty") << R"({})" << "id" << "";
        QTest::newRow("_owner") << R"({"_owner":"o"})" << "owner" << "o";
        QTest::newRow("_createdDate last") << R"({"_createdDate":"2024-01-02"})" << "createdAt" << "2024-01-02";
        QTest::newRow("_createdAt before _createdDate")
            << R"({"_createdAt":"x","_createdDate":"y"})" << "createdAt" << "x";
        QTest::newRow("_updatedDate") << R"({"_updatedDate":"u"})" << "updatedAt" << "u";
        QTest::newRow("no name: empty") << R"({})" << "name" << "";
        // Name and email treat null differently: a null or missing name becomes empty text, while
        // a null or missing email stays null. An email of "" is kept as it is, so "empty" and
        // "absent" remain distinct.
        QTest::newRow("null name: empty") << R"({"name":null})" << "name" << "";
        QTest::newRow("no email: absent") << R"({})" << "email" << "<absent>";
        QTest::newRow("null email: absent") << R"({"email":null})" << "email" << "<absent>";
        QTest::newRow("empty email kept") << R"({"email":""})" << "email" << "";
    }
    void tolerantKeys() {
        QFETCH(QString, map);
        QFETCH(QString, field);
        QFETCH(QString, expected);
        const User u = User::fromMap(Json::parse(map.toStdString()));
        const Json out = u.toMap();
        // The lookup is on a const Json, where a missing key is undefined behaviour. It relies on
        // toMap() writing unset fields as null instead of leaving them out.
        const Json& value = out[field.toStdString()];
        QCOMPARE(value.is_null() ? QString("<absent>") : QString::fromStdString(value.get<std::string>()), expected);
    }

    // Tolerance ends at missing and null values: nothing is converted from another kind. The text
    // "true" does not become a boolean, and the number 5 does not become an id.
    void wrongKindFails_data() {
        QTest::addColumn<QString>("map");
        QTest::newRow("number for text") << R"({"email":12})";
        QTest::newRow("object for name") << R"({"name":{}})";
        QTest::newRow("text for boolean") << R"({"visibility":"true"})";
        QTest::newRow("number for id") << R"({"_id":5})";
        QTest::newRow("not a map") << R"(["a"])";
    }
    void wrongKindFails() {
        QFETCH(QString, map);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, User::fromMap(Json::parse(map.toStdString())));
    }

    void toMapHasAllKeysInOrder() {
        const User u = User::fromMap(Json::parse(R"({"_id":"u1","name":"Ana","isEmailVerified":true})"));
        QStringList keys;
        // Kept in a local because items() only refers to the map; a temporary could be destroyed
        // before the loop reads it.
        const Json map = u.toMap();
        for (const auto& [k, v] : map.items()) keys << QString::fromStdString(k);
        QCOMPARE(keys, QString("name,status,email,phone,nickname,username,birthday,customerId,paymentId,"
                               "documentNumber,documentType,gender,biography,maritalStatus,bloodType,schooling,"
                               "occupation,avatar,id,owner,createdAt,updatedAt,accessToken,refreshToken,"
                               "visibility,permission,isEmailVerified")
                           .split(','));
        QVERIFY(u.toMap()["accessToken"].is_null());
        QVERIFY(u.toMap()["refreshToken"].is_null());
        // Round trip.
        QCOMPARE(User::fromMap(u.toMap()), u);
    }

    void textFormHidesTokens() {
        User u;
        u.name = "Ana";
        u.id = "u1";
        // Both token values contain "secret", so the one search further down covers them both.
        u.accessToken = "secret-access";
        u.refreshToken = "secret-refresh";
        const QString text = u.toString();
        QVERIFY(text.startsWith("User(name: Ana, status: null, email: null"));
        QVERIFY(text.endsWith("visibility: null, permission: null, isEmailVerified: null)"));
        QVERIFY(!text.contains("secret"));
        QVERIFY(!text.contains("accessToken"));
    }

    void readableSummary_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("expected");
        QTest::newRow("name only") << R"({"name":"Ana"})" << "Ana";
        QTest::newRow("empty parts skipped") << R"({"name":"Ana","nickname":"","email":"ana@x.com"})"
                                             << "Ana | Email: ana@x.com";
        QTest::newRow("empty name skipped too") << R"({"name":"","email":"ana@x.com"})" << "Email: ana@x.com";
        // Phone, document and birthday are reformatted and follow a tab; gender and occupation are
        // copied plainly. The date turns from year-first 1990-05-06 into day-first 06/05/1990.
        QTest::newRow("masked parts")
            << R"({"name":"Ana","phone":"11987654321","documentNumber":"12345678909","birthday":"1990-05-06","gender":"Feminino","occupation":"Professora"})"
            << "Ana | Telefone: \t(11) 98765 4321 | Documento: \t123.456.789-09 | Nascimento: \t06/05/1990 | "
               "Gênero: Feminino | Ocupação: Professora";
    }
    void readableSummary() {
        QFETCH(QString, json);
        QFETCH(QString, expected);
        QCOMPARE(User::fromMap(Json::parse(json.toStdString())).toReadableString(), expected);
    }

    void equalityAndCopy() {
        User a = User::fromMap(Json::parse(R"({"_id":"u1","name":"Ana"})")).withTokens("t", "r1");
        User b = a.withTokens("t", "r2");
        QVERIFY(a != b);  // differ only in the refresh token
        QCOMPARE(a, b.withTokens("t", "r1"));
        QCOMPARE(qHash(a), qHash(b.withTokens("t", "r1")));
        // Only the fields set in Changes are replaced. Name and refresh token are left unset here
        // and must carry over from a.
        User::Changes changes;
        changes.nickname = "Aninha";
        changes.visibility = false;
        const User c = a.copyWith(changes);
        QCOMPARE(*c.nickname, "Aninha");
        QCOMPARE(*c.visibility, false);
        QCOMPARE(c.name, "Ana");
        QCOMPARE(*c.refreshToken, "r1");
    }
};

VELMAR_TEST_MAIN(TestUser)
#include "tst_user.moc"
