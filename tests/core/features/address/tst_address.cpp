/*
 * Exercises the address record and the personal data report as plain values, without a service.
 * Address is checked for its defaults, key fallbacks, refused kinds, printable forms, copying and
 * equality. The report is parsed from one mixed reply whose sections are filled, empty, null or
 * absent, and is then written and read again. Inputs of the wrong kind must end in DataFormatError
 * in both records.
 */
#include "tests/support/test_support.h"

#include "core/features/address/domain/entities/address.h"
#include "core/features/user/domain/entities/personal_data_user.h"
#include "core/shared/domain/failure.h"

using namespace velmar;

namespace {
// Leaves id, country and complement unset; the tests add what they need, for example the
// complement before the long printed form.
Address sampleAddress() {
    Address a;
    a.postalCode = "13010-000";
    a.road = "Rua A";
    a.number = "10";
    a.neighborhood = "Centro";
    a.city = "Campinas";
    a.state = "SP";
    return a;
}
}  // namespace

class TestAddress : public QObject {
    Q_OBJECT
private slots:
    void emptyMapGivesEmptyTextsAndNulls() {
        const Address a = Address::fromMap(Json::object());
        // Missing fields fall into two groups: nickname, owner and createdAt become empty texts,
        // whereas id, number, neighborhood, latitude and the visibility flag stay unset. The
        // distinction shows in the map, where id is null and nickname is "".
        QCOMPARE(*a.nickname, QString(""));
        QCOMPARE(*a.owner, QString(""));
        QCOMPARE(*a.createdAt, QString(""));
        QVERIFY(!a.id && !a.number && !a.neighborhood && !a.latitude && !a.isAddressVisibleToChurch);
        const Json map = a.toMap();
        // The map always carries its full set of keys, here 20 for an address read from nothing,
        // and begins with postalCode.
        QCOMPARE(map.size(), size_t(20));
        QCOMPARE(map.begin().key(), std::string("postalCode"));
        QVERIFY(map["id"].is_null());
        QVERIFY(map["nickname"] == Json(""));
        QCOMPARE(Address::fromMap(map), a);
        QCOMPARE(qHash(Address::fromMap(map)), qHash(a));
    }

    void alternativeKeys_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("createdAt");
        QTest::newRow("_id only") << R"({"_id":"x"})" << "x" << "";
        QTest::newRow("id wins") << R"({"id":"a","_id":"b"})" << "a" << "";
        // A null counts as missing, so the search goes on to the underscored key instead of
        // stopping at the first key present.
        QTest::newRow("null id falls to _id") << R"({"id":null,"_id":"b"})" << "b" << "";
        QTest::newRow("_createdDate") << R"({"_createdDate":"d"})" << "" << "d";
        QTest::newRow("createdAt wins") << R"({"createdAt":"c","_createdAt":"x","_createdDate":"y"})" << "" << "c";
    }
    void alternativeKeys() {
        QFETCH(QString, json);
        QFETCH(QString, id);
        QFETCH(QString, createdAt);
        const Address a = Address::fromMap(Json::parse(json.toStdString()));
        QCOMPARE(a.id.value_or(""), id);
        QCOMPARE(*a.createdAt, createdAt);
        QVERIFY(!a.toMap().contains("_id"));
    }

    void wrongKindsFail_data() {
        QTest::addColumn<QString>("json");
        // Coordinates and house numbers are held as texts, so JSON numbers are refused and not
        // converted.
        QTest::newRow("numeric latitude") << R"({"latitude":-22.9})";
        QTest::newRow("numeric number") << R"({"number":10})";
        QTest::newRow("text visibility") << R"({"isAddressVisibleToChurch":"yes"})";
        QTest::newRow("not an object") << R"([1])";
    }
    void wrongKindsFail() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, Address::fromMap(Json::parse(json.toStdString())));
    }

    void textForms() {
        Address a = sampleAddress();
        QCOMPARE(a.toBasic(), "Rua A, 10");
        QCOMPARE(a.complementar(), "Centro, Campinas, - SP");
        QCOMPARE(a.full(), "13010-000, Rua A, 10, Centro, Campinas, SP");
        a.complement = "Sala 2";
        // This form regroups the postal code as two, three and three digits, so 13010-000 is
        // printed as 13.010-000, after a tab. The other forms above print it as stored or leave it
        // out.
        QCOMPARE(a.toReadableString(), "Rua A, Nº 10, Sala 2, Centro, Campinas/SP, CEP: \t13.010-000");

        Address b;
        b.road = "Rua A";
        // A number made of spaces counts as absent for toBasic, which prints only the road, while
        // the longer form further down still prints it.
        b.number = "   ";
        b.neighborhood = "Centro";
        b.state = "SP";
        QCOMPARE(b.toBasic(), "Rua A");
        // Without a city its part is skipped, but the dash before the state stays.
        QCOMPARE(b.complementar(), "Centro, - SP");
        QCOMPARE(Address().full(), "");
        b.city = "Campinas";
        b.state = "";
        // Seven digits are one short of a full code, so no punctuation is added.
        b.postalCode = "1301000";
        QCOMPARE(b.complementar(), "Centro, Campinas");
        // The city without a state is left out; a short code is printed as stored.
        QCOMPARE(b.toReadableString(), "Rua A, Nº    , Centro, CEP: \t1301000");
    }

    void copyWithAndEquality() {
        Address a = sampleAddress();
        a.id = "a1";
        QCOMPARE(a.copyWith({}), a);
        // An empty text is a value to store, not a request to keep the old one: latitude goes from
        // unset to "".
        const Address moved = a.copyWith({.latitude = QString("")});
        QCOMPARE(*moved.latitude, QString(""));
        QCOMPARE(moved.copyWith({.latitude = std::nullopt}).id, a.id);
        Address hidden = a;
        // An unset visibility and an explicit false are different states, so the two addresses are
        // unequal.
        hidden.isAddressVisibleToChurch = false;
        QVERIFY(hidden != a);
        QVERIFY(a.toString().startsWith("Address(postalCode: 13010-000, road: Rua A, neighborhood: Centro"));
        QVERIFY(a.toString().contains("latitude: null"));
    }

    void personalDataReply() {
        // The sections differ on purpose. An empty object gives a present list with count 0 and no
        // items, while null and a missing key both leave the section unset.
        const Json reply = Json::parse(R"({
            "personalInformation": {"name": "Ana"},
            "addresses": {},
            "contributions": null,
            "devices": {"count": 2, "items": [{"model": "X"}]}
        })");
        const PersonalDataUser report = PersonalDataUser::fromJson(reply);
        QCOMPARE(*report.personalInformation->name, "Ana");
        // Only the name was sent, yet all nine keys are written, the others such as id being null.
        QCOMPARE(report.personalInformation->toMap().size(), size_t(9));
        QVERIFY(report.personalInformation->toMap()["id"].is_null());
        QVERIFY(!report.additionalInformation);
        QCOMPARE(report.list(PersonalDataCategory::addresses)->count, qint64(0));
        QVERIFY(report.list(PersonalDataCategory::addresses)->items.isEmpty());
        QVERIFY(!report.list(PersonalDataCategory::contributions));
        QCOMPARE(report.list(PersonalDataCategory::devices)->items.size(), 1);
        // The record survives the trip through a navigation.
        QVERIFY(PersonalDataUser::fromMap(report.toMap()).toMap() == report.toMap());
        QVERIFY(!PersonalDataUser::fromJson(Json::object()).personalInformation);
        QCOMPARE(toString(PersonalDataCategory::chats), "PersonalDataCategory.chats");
    }

    // An empty object is fine as a whole category but not as its items, which must be a list. The
    // count must be a number: "1" is refused, not converted.
    void personalDataWrongKinds_data() {
        QTest::addColumn<QString>("json");
        QTest::newRow("count as text") << R"({"posts":{"count":"1"}})";
        QTest::newRow("items not a list") << R"({"posts":{"items":{}}})";
        QTest::newRow("category not an object") << R"({"posts":[]})";
        QTest::newRow("field not a text") << R"({"contactInformation":{"phone":11}})";
    }
    void personalDataWrongKinds() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, PersonalDataUser::fromJson(Json::parse(json.toStdString())));
    }
};

VELMAR_TEST_MAIN(TestAddress)
#include "tst_address.moc"

