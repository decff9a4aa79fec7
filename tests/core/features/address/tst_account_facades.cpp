/*
 * Runs the user and address facades against a sample service and checks both directions: the
 * request each operation sends and the way replies become results or failures. The operations
 * table is driven by row names: callOf maps a name to a ready call, the row supplies the expected
 * method, path, query, body keys and reply, and one shared test compares them with what the
 * gateway recorded. Smaller tests then look at body values, list shapes and refusals. The gateway
 * is reset before each row, so the counts of recorded requests start afresh.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/apis/api.h"
#include "core/features/apis/address_api.h"
#include "core/features/apis/user_api.h"
#include "core/shared/domain/failure.h"

#include <functional>

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
using Call = std::function<void()>;

// Serves as the address in replies and as the starting record for address.update. It has only four
// keys, so the update row also shows how fields that were never sent are written.
const Json kAddress = {{"_id", "a1"}, {"postalCode", "01310-100"}, {"road", "Avenida Paulista"}, {"city", "São Paulo"}};

// The operations under test, by row name; each runs one call to its end.
Call callOf(const QString& name) {
    // The table is built on the first call and kept for later ones. Its keys must match the row
    // names of operations_data, since the data tag is what gets looked up.
    static const QHash<QString, Call> calls = {
        {"user.findById", [] { test::await(Api::user().findById("u 1")); }},
        {"user.update",
         [] {
             // Only three fields are set. In the expected body the other optional ones appear as
             // "=null", apart from owner, createdAt and updatedAt, which are written with a value
             // even when left alone.
             User u;
             u.id = "u1";
             u.name = "Ana";
             u.accessToken = "acc";
             test::await(Api::user().update(u));
         }},
        {"user.requestMyData", [] { test::await(Api::user().requestMyData({"personalInformation", "devices"})); }},
        {"user.deleteAccount", [] { test::await(Api::user().deleteAccount()); }},
        {"address.findById", [] { test::await(Api::address().findById("a1")); }},
        {"address.findByChurchId", [] { test::await(Api::address().findByChurchId("c1")); }},
        {"address.consultByPostalCode", [] { test::await(Api::address().consultByPostalCode("01310100")); }},
        {"address.listByPeople", [] { test::await(Api::address().listByPeople("p1")); }},
        {"address.listByUser", [] { test::await(Api::address().listByUser("u1")); }},
        {"address.insert",
         [] {
             // The postal code is given with dot and dash, and the number as a text, so that
             // bodiesCarryTheValues can check that neither is reformatted on the way out.
             NewAddress a;
             a.postalCode = "01.310-100";
             a.road = "Avenida Paulista";
             a.number = "S/N";
             a.isAddressVisibleToChurch = false;
             test::await(Api::address().insert(a));
         }},
        {"address.update",
         [] { test::await(Api::address().update(Address::fromMap(kAddress).copyWith({.nickname = QString("Casa")}))); }},
        {"address.delete", [] { test::await(Api::address().remove("a1")); }},
    };
    // An unknown name yields an empty std::function, and calling that throws
    // std::bad_function_call, so a new row without an entry above fails instead of passing
    // silently.
    return calls.value(name);
}

// Reduces a body to its key names so a row can state the whole shape in one line. For example
// {"name": "Ana", "phone": null} becomes "name,phone=null". Order is kept, so moving a field
// changes the result. Values are not compared here.
QString keysOf(const Json& body) {
    // A null body gives "", which is what the rows without a body expect. A body that is neither
    // null nor an object is dumped whole, so it shows up in the failed comparison.
    if (!body.is_object()) return body.is_null() ? QString() : QString::fromStdString(body.dump());
    QStringList keys;
    for (auto it = body.begin(); it != body.end(); ++it)
        keys << QString::fromStdString(it.key()) + (it.value().is_null() ? "=null" : "");
    return keys.join(',');
}
}  // namespace

class TestAccountFacades : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() { m_service.reset(); }

    void operations_data() {
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("query");
        QTest::addColumn<QString>("body");  // keys in order, "=null" for nulls
        QTest::addColumn<GatewayReply>("reply");
        const auto one = GatewayReply::envelope(kAddress);
        const auto list = GatewayReply::envelope(Json{{"items", Json::array({kAddress})}, {"totalCount", 1}});
        const auto user = GatewayReply::envelope(Json{{"_id", "u1"}, {"name", "Ana"}});
        const auto yes = GatewayReply::envelope(true);

        // The id "u 1" contains a space to prove that query values are percent-encoded: it is
        // expected as u%201.
        QTest::newRow("user.findById") << "GET" << "users/v1/find" << "origin=app&id=u%201" << "" << user;
        QTest::newRow("user.update")
            << "PUT" << "users/v1/update" << "origin=app"
            << "name,status=null,email=null,phone=null,nickname=null,username=null,birthday=null,customerId=null,"
               "paymentId=null,documentNumber=null,documentType=null,gender=null,biography=null,maritalStatus=null,"
               "bloodType=null,schooling=null,occupation=null,avatar=null,id,owner,createdAt,updatedAt,accessToken,"
               "refreshToken=null,visibility=null,permission=null,isEmailVerified=null"
            << user;
        QTest::newRow("user.requestMyData") << "POST" << "users/v1/request-my-data" << "origin=app" << "selectedData"
                                            << GatewayReply::envelope(Json::object());
        QTest::newRow("user.deleteAccount") << "DELETE" << "users/v1/delete-account" << "origin=app" << "" << yes;
        QTest::newRow("address.findById") << "GET" << "address/v1/find" << "origin=app&id=a1" << "" << one;
        QTest::newRow("address.findByChurchId") << "GET" << "address/v1/find-by-church" << "origin=app&id=c1" << ""
                                                << one;
        // This lookup sends its argument as "cep", not as "id" like the other single-address
        // reads.
        QTest::newRow("address.consultByPostalCode") << "GET" << "address/v1/consult" << "origin=app&cep=01310100"
                                                     << "" << one;
        // Listing by people asks for a page, so skip and limit are in the query and the reply
        // wraps its items with a count. Listing by user sends neither, and its row replies with a
        // bare list.
        QTest::newRow("address.listByPeople") << "GET" << "address/v1/list-by-people"
                                              << "origin=app&id=p1&skip=0&limit=60" << "" << list;
        QTest::newRow("address.listByUser") << "GET" << "address/v1/list-by-user" << "origin=app&id=u1" << ""
                                            << GatewayReply::envelope(Json::array({kAddress}));
        // Fields left unset on a new address, such as the city or latitude, still appear here
        // without "=null", so they are sent as non-null values.
        QTest::newRow("address.insert")
            << "POST" << "address/v1/insert" << "origin=app"
            << "postalCode,road,neighborhood,city,state,country,number,complement,referencePoint,latitude,longitude,"
               "nickname,isAddressVisibleToChurch"
            << one;
        // The record is parsed from kAddress and copied with a nickname. The city was given and
        // nickname was set, while state, country, type and value were not given yet are written
        // non-null. Number and neighborhood, also not given, go out as null.
        QTest::newRow("address.update")
            << "PUT" << "address/v1/update" << "origin=app"
            << "postalCode,road,neighborhood=null,city,state,country,number=null,nickname,type,value,id,owner,"
               "complement=null,referencePoint=null,createdAt,updatedAt,latitude=null,longitude=null,"
               "formattedAddress=null,isAddressVisibleToChurch=null"
            << one;
        QTest::newRow("address.delete") << "DELETE" << "address/v1/delete" << "origin=app&id=a1" << "" << yes;
    }
    void operations() {
        // The row name doubles as the operation to run, which ties each expectation to its entry
        // in callOf.
        const QString operation = QString::fromLatin1(QTest::currentDataTag());
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QString, query);
        QFETCH(QString, body);
        QFETCH(GatewayReply, reply);
        m_gw.reply(method.toStdString(), path.toStdString(), reply);
        callOf(operation)();
        const auto requests = m_gw.requestsTo(path.toStdString());
        // Exactly one request must reach the path; a repeated call would fail here even if its
        // content were right.
        QCOMPARE(requests.size(), size_t(1));
        QCOMPARE(QString::fromStdString(requests[0].method), method);
        QCOMPARE(QString::fromStdString(requests[0].query), query);
        QCOMPARE(keysOf(requests[0].json()), body);
    }

    // The operations rows compare key names only, so the values are checked here: the postal code
    // keeps its punctuation, false is sent as a boolean and not dropped, and the requested
    // categories keep their order.
    void bodiesCarryTheValues() {
        m_gw.reply("POST", "address/v1/insert", GatewayReply::envelope(kAddress));
        callOf("address.insert")();
        const Json sent = m_gw.lastRequest().json();
        QVERIFY(sent["postalCode"] == Json("01.310-100"));
        QVERIFY(sent["number"] == Json("S/N"));
        QVERIFY(sent["isAddressVisibleToChurch"] == Json(false));

        m_gw.reply("POST", "users/v1/request-my-data", GatewayReply::envelope(Json::object()));
        callOf("user.requestMyData")();
        QVERIFY(m_gw.lastRequest().json()["selectedData"] == Json::array({"personalInformation", "devices"}));
    }

    void listShapes_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<int>("count");  // -1: fails
        // A bare list and a page with "items" are both accepted. An object without "items" fails
        // even though its totalCount is 0, so a malformed reply is not mistaken for an empty list.
        QTest::newRow("plain list") << GatewayReply::envelope(Json::array({kAddress, kAddress})) << 2;
        QTest::newRow("empty list") << GatewayReply::envelope(Json::array()) << 0;
        QTest::newRow("empty page") << GatewayReply::envelope(Json{{"items", Json::array()}, {"totalCount", 0}}) << 0;
        QTest::newRow("object without items") << GatewayReply::envelope(Json{{"totalCount", 0}}) << -1;
        QTest::newRow("refused") << GatewayReply::failure("Sem acesso") << -1;
    }
    void listShapes() {
        QFETCH(GatewayReply, reply);
        QFETCH(int, count);
        m_gw.reply("GET", "address/v1/list-by-user", reply);
        auto call = Api::address().listByUser("u1");
        // Both branches move the call, and only one of them runs, so it is consumed once.
        if (count < 0) QVERIFY(!test::failureOf(std::move(call)).isEmpty());
        else QCOMPARE(test::await(std::move(call)).size(), count);
    }

    void lookupRefusalIsTheServiceText() {
        m_gw.reply("GET", "address/v1/consult", GatewayReply::failure("CEP não encontrado"));
        // The service's own wording must reach the caller unchanged, with nothing put before or
        // after it.
        QCOMPARE(test::failureOf(Api::address().consultByPostalCode("00000000")), "CEP não encontrado");
    }

    // A "no" from the service is a failure, never a deleted account.
    void deleteAccountAnswers_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("true") << GatewayReply::envelope(true) << true;
        // An empty 204 counts as success just like an explicit true, so the absence of a body is
        // not read as a refusal.
        QTest::newRow("empty 204") << GatewayReply::empty(204) << true;
        QTest::newRow("false") << GatewayReply::envelope(false) << false;
        QTest::newRow("error") << GatewayReply::failure("Conta com saldo") << false;
    }
    void deleteAccountAnswers() {
        QFETCH(GatewayReply, reply);
        QFETCH(bool, deleted);
        m_gw.reply("DELETE", "users/v1/delete-account", reply);
        auto call = Api::user().deleteAccount();
        // On success the awaited value itself must be true; on refusal the call has to fail with a
        // text, not return false.
        if (deleted) QVERIFY(test::await(std::move(call)));
        else QVERIFY(!test::failureOf(std::move(call)).isEmpty());
    }

private:
};

VELMAR_TEST_MAIN(TestAccountFacades)
#include "tst_account_facades.moc"

