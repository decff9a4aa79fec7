/*
 * Reads charges and payments from stored fixtures or inline JSON and checks what comes out: field
 * values, defaults, failures, text form, equality and hash. Wrong input has to make the whole read
 * throw, so chargeReadFails turns an exception into a value a test can verify. Fixtures come from
 * one store held by the test object, and several tests change a copy of a fixture to show which
 * differences count. Several text form rows cut one field out of a longer text, so they depend on
 * field order as well as on field content.
 */
#include "tests/support/test_support.h"

#include "core/features/payment/domain/entities/balance_entity.h"
#include "core/features/payment/domain/entities/charge_entity.h"
#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operations_params.h"
#include "core/features/payment/domain/entities/payment_entity.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/record_checks.h"

using namespace velmar;

namespace {
// Reports whether reading the charge throws a std::exception. Callers parse the JSON before the
// call, so text that isn't valid JSON throws outside this try and isn't mistaken for a refused
// charge.
bool chargeReadFails(const Json& map) {
    try {
        ChargeEntity::fromMap(map);
    } catch (const std::exception&) {
        return true;
    }
    return false;
}
}  // namespace

// The charge behind a receivable with its transaction tree, and the one text form, equality and
// hash every payment record shares.
class TestChargeRecords : public QObject {
    Q_OBJECT
    test::FixtureStore fixtures;

private slots:
    void chargesReadTheirFixtures_data() {
        QTest::addColumn<QString>("caseName");
        QTest::addColumn<QString>("id");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<bool>("payer");
        QTest::addColumn<bool>("card");
        // An empty list and an absent one must stay apart: the boleto charge has a split list of
        // size 0, while the charge without payer has none and is shown as -1.
        QTest::addColumn<int>("splits");  // -1: no split list at all
        QTest::newRow("card, payer and split") << "" << "ch_1" << qint64(15789) << true << true << 2;
        QTest::newRow("boleto by _id, empty split") << "boleto" << "ch_2" << qint64(5000) << true << false << 0;
        QTest::newRow("card without payer") << "nopayer" << "ch_3" << qint64(10000) << false << true << -1;
    }
    void chargesReadTheirFixtures() {
        QFETCH(QString, caseName);
        QFETCH(QString, id);
        QFETCH(qint64, amount);
        QFETCH(bool, payer);
        QFETCH(bool, card);
        QFETCH(int, splits);
        const Json map = fixtures.message("church/v1/charge", caseName.toStdString());
        const ChargeEntity charge = ChargeEntity::fromMap(map);
        QCOMPARE(charge.id, id);
        QCOMPARE(charge.amount, amount);
        QCOMPARE(bool(charge.lastTransaction.payer), payer);
        QCOMPARE(bool(charge.lastTransaction.card), card);
        QCOMPARE(charge.lastTransaction.split ? int(charge.lastTransaction.split->size()) : -1, splits);
        QVERIFY(test::roundTrips<ChargeEntity>(map));
        const Json written = charge.toMap();
        // The count is the same for the three fixtures although they carry different parts,
        // because absent fields are still written, as null. A field added to the written charge
        // changes this number.
        QCOMPARE(int(written.size()), 17);
        QVERIFY(written["lastTransaction"].contains("createdAt"));
    }

    void wrongChargesFailWhole_data() {
        QTest::addColumn<QString>("json");
        // A charge can't be read without its transaction, and null is no better than a missing
        // key. The inline rows with a wrong kind include an empty lastTransaction, which is enough
        // on its own, so the wrong field is what makes them fail.
        QTest::newRow("no last transaction") << R"({"id": "c"})";
        QTest::newRow("null last transaction") << R"({"id": "c", "lastTransaction": null})";
        QTest::newRow("score as a number")
            << QString::fromStdString(fixtures.message("church/v1/charge", "malformed").dump());
        QTest::newRow("amount as text") << R"({"amount": "10", "lastTransaction": {}})";
        QTest::newRow("code as a number") << R"({"code": 7, "lastTransaction": {}})";
        QTest::newRow("customer as a list") << R"({"customer": [], "lastTransaction": {}})";
        QTest::newRow("not an object") << R"([])";
    }
    void wrongChargesFailWhole() {
        QFETCH(QString, json);
        QVERIFY(chargeReadFails(Json::parse(json.toStdString())));
    }

    void absentValuesKeepTheirDefaults() {
        const ChargeEntity c = ChargeEntity::fromMap(Json::parse(R"({"amount": 1999.9, "lastTransaction": {}})"));
        QCOMPARE(c.id, QString());
        // The fraction is cut off, not rounded: 1999.9 becomes 1999. A missing id reads as empty
        // text, while the optional fields below stay unset and are written back as null.
        QCOMPARE(c.amount, 1999);
        QVERIFY(!c.code && !c.paidAmount && !c.invoice);
        QVERIFY(!c.lastTransaction.amount);
        QVERIFY(c.toMap()["code"].is_null());
    }

    // The one text form: type name, fields in order, maps as {key: value}, lists as [a, b].
    void textForms_data() {
        // The texts are built while the table is filled, so a read that throws here stops the
        // table and not a single row.
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        QTest::newRow("balance") << BalanceEntity::fromMap(Json{{"waitingFunds", 150}, {"available", 2000}}).toString()
                                 << "BalanceEntity(waitingFunds: 150, transferred: 0, available: 2000)";
        QTest::newRow("zero day") << OperationDayEntity::fromMap(Json{{"day", "2024-05-01"}}).toString()
                                  << "OperationDayEntity(day: 2024-05-01, income: 0, outcome: 0, fee: 0, dailyBalance: 0, "
                                     "balanceInAccount: 0)";
        QTest::newRow("params") << OperationsParams{"available", 98730}.toString()
                                << "OperationsParams(status: available, amount: 98730)";
        const ChargeEntity charge = ChargeEntity::fromMap(fixtures.message("church/v1/charge"));
        // The first section call keeps what follows the metadata label and the second cuts at the
        // next field, leaving the map's own text. Both separators are field names in the text
        // form, so renaming or moving a field breaks the cut even when the map prints correctly.
        QTest::newRow("map") << charge.lastTransaction.toString().section(", metadata: ", 1).section(", instructions", 0, 0)
                             << "{origin: event, eventId: ev-001}";
        // Metadata is the recipient's last field, so the closing bracket of the whole text remains
        // after null.
        QTest::newRow("absent map") << charge.lastTransaction.split->at(0).recipient.toString().section("metadata: ", 1)
                                    << "null)";
        QTest::newRow("empty map") << record::FreeMap{}.toString() << "{}";
        QTest::newRow("enumeration") << charge.lastTransaction.split->at(0).recipient.toString().section(", type: ", 1).section(",", 0, 0)
                                     << "StatusTypeRecipient.company";
        QTest::newRow("empty list") << charge.lastTransaction.gatewayResponse->toString()
                                    << "GatewayResponse(code: 200, errors: [])";
        QTest::newRow("absent list") << GatewayResponse::fromMap(Json::object()).toString()
                                     << "GatewayResponse(code: null, errors: null)";
        QTest::newRow("nested list of maps")
            << charge.lastTransaction.toString().section(", additionalInformation: ", 1).section(", split: ", 0, 0)
            << "[{name: Evento, value: Congresso}]";
        QTest::newRow("free map with nesting")
            << record::FreeMap{Json::parse(R"({"a": {}, "b": [1, "x", null, true]})")}.toString()
            << "{a: {}, b: [1, x, null, true]}";
        QTest::newRow("withdrawal metadata")
            << WithdrawalsEntity::fromMap(Json::parse(R"({"metadata": {"k": "v"}, "bankAccount": {}})"))
                   .toString()
                   .section(", metadata: ", 1)
                   .section(", id: ", 0, 0)
            << "{k: v}";
    }
    void textForms() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(text, expected);
    }

    void equalityFollowsEveryField() {
        const Json map = fixtures.message("church/v1/charge");
        const ChargeEntity a = ChargeEntity::fromMap(map), b = ChargeEntity::fromMap(map);
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
        QCOMPARE(a.toString(), b.toString());

        // Split order matters.
        Json swapped = map;
        // Each change is made on a fresh copy of the fixture, so the charge differs from a in one
        // respect only. This swap needs a fixture with at least two different split entries.
        std::swap(swapped["lastTransaction"]["split"][0], swapped["lastTransaction"]["split"][1]);
        QVERIFY(!(ChargeEntity::fromMap(swapped) == a));

        // A recipient's status alone makes it unequal.
        Json blocked = map;
        // The recipients are compared directly, so the inequality comes from the recipient's own
        // operator and not from some other part of the charge.
        blocked["lastTransaction"]["split"][0]["recipient"]["status"] = "blocked";
        const ChargeEntity c = ChargeEntity::fromMap(blocked);
        QVERIFY(!(c.lastTransaction.split->at(0).recipient == a.lastTransaction.split->at(0).recipient));
        QVERIFY(c.lastTransaction.split->at(0).recipient.toString().contains("status: StatusRecipient.blocked"));

        // Maps compare by content, whatever their key order.
        Json reordered = map;
        // These objects replace the fixture's values and must repeat their content exactly. A
        // change to the customer or metadata in the fixture has to be made here too. Equal charges
        // must also hash alike, or they would be lost as keys in a hash container.
        reordered["metadata"] = Json::parse(R"({"church": "ibe-001"})");
        reordered["customer"] = Json::parse(R"({"name": "Maria Souza Oliveira", "id": "cus_1"})");
        QVERIFY(ChargeEntity::fromMap(reordered) == a);
        QCOMPARE(qHash(ChargeEntity::fromMap(reordered)), qHash(a));
    }

    void paymentsNeedTheirTransaction() {
        // The id and creation date use their underscore names here and still reach id and
        // createdAt. The amount 5000.5 is cut to 5000, and the free fine object prints as {days:
        // 1}.
        const Json map = Json::parse(R"({"_id": "pay_1", "title": "Dízimo", "amount": 5000.5,
            "lastTransaction": {"id": "t"}, "fine": {"days": 1}, "_createdDate": "2026-12-01"})");
        const PaymentEntity p = PaymentEntity::fromMap(map);
        QCOMPARE(p.id, QStringLiteral("pay_1"));
        QCOMPARE(p.amount, 5000);
        QCOMPARE(p.createdAt, QStringLiteral("2026-12-01"));
        QVERIFY(test::roundTrips<PaymentEntity>(map));
        QVERIFY(p.toString().startsWith("PaymentEntity(title: Dízimo, type: null, "));
        QVERIFY(p.toString().endsWith("fine: {days: 1}, interest: null)"));
        bool failed = false;
        try {
            // A map with only an id has to throw rather than give a half-filled payment.
            PaymentEntity::fromMap(Json::parse(R"({"id": "x"})"));
        } catch (const std::exception&) {
            failed = true;
        }
        QVERIFY(failed);
        // These parameters start as an object, so their own toMap supplies the map for the round
        // trip.
        QVERIFY(test::roundTrips<OperationsParams>(OperationsParams{"waiting_funds", 184250}.toMap()));
    }
};

VELMAR_TEST_MAIN(TestChargeRecords)
#include "tst_charge_records.moc"
