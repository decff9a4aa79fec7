/*
 * Checks how the payment account's records turn service JSON into typed values and back. Most
 * tests read inline JSON or a stored sample with fromMap, look at single fields, then write the
 * record with toMap and sometimes read that again to see that nothing changed. They also fix what
 * a missing key gives, which depends on the field: zero, an empty text, an absent optional or a
 * failed read. No service runs here; the samples come straight from the fixture store.
 */
#include "tests/support/test_support.h"

#include "core/features/payment/domain/entities/balance_entity.h"
#include "core/features/payment/domain/entities/operation_day_entity.h"
#include "core/features/payment/domain/entities/operation_payment_entity.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/features/payment/domain/entities/withdrawals_entity.h"
#include "core/shared/domain/failure.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

namespace {

// Gives the message of the exception thrown by the read, or an empty text when the read succeeds.
// The callers rely on that: an empty result means that no failure happened.
template <typename T>
QString readFailure(const Json& map) {
    try {
        T::fromMap(map);
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
}  // namespace

// The payment account's records as the service sends them: whole cents, tolerant keys, and
// a wrong kind of value failing the read rather than turning into a made-up one.
class TestPaymentRecords : public QObject {
    Q_OBJECT
    test::FixtureStore fixtures;

private slots:
    void amountsAreWholeCentsCutTowardZero() {
        // Cutting toward zero differs from rounding down for negatives: -20.9 becomes -20, where
        // rounding down would give -21. A decimal here is still cents and only loses its fraction,
        // unlike the withdrawal fee, where a decimal means reais.
        const BalanceEntity balance = BalanceEntity::fromMap(Json::parse(R"({"available": 1500.7, "transferred": -20.9})"));
        QCOMPARE(balance.available, 1500);
        QCOMPARE(balance.transferred, -20);
        QCOMPARE(balance.waitingFunds, 0);  // missing
        // Comparing the dumped text also pins the key order, which is the record's own and not
        // that of the input, and shows the missing amount written as 0.
        QCOMPARE(QString::fromStdString(balance.toMap().dump()), R"({"waitingFunds":0,"transferred":-20,"available":1500})");

        const OperationDayEntity day = OperationDayEntity::fromMap(Json::parse(R"({"day": "2026-12-15", "outcome": 99.99, "fee": null})"));
        QCOMPARE(day.outcome, 99);
        QCOMPARE(day.fee, 0);
        QCOMPARE(OperationDayEntity::fromMap(day.toMap()), day);
    }

    void payableKeepsAbsentValuesAbsent() {
        // Only two keys are given, and the creation time comes under its other name, _createdDate.
        const PayablePaymentEntity p = PayablePaymentEntity::fromMap(Json::parse(R"({"payableId": 7, "_createdDate": "2026-12-01"})"));
        QCOMPARE(p.payableId, std::optional<qint64>(7));
        QVERIFY(!p.amount);
        QCOMPARE(p.createdAt, QStringLiteral("2026-12-01"));
        const Json map = p.toMap();
        // Every key is written even when the record has no value for it, so the size stays the
        // same however little was read; an absent amount appears as null.
        QCOMPARE(map.size(), size_t(25));
        QVERIFY(map["createdAt"] == Json("2026-12-01"));
        QVERIFY(map["amount"].is_null());
        QVERIFY(!map.contains("_createdDate"));
        // Unlike amount, createdAt is a plain text and not an optional, so a missing one reads as
        // empty.
        QCOMPARE(PayablePaymentEntity::fromMap(Json::parse("{}")).createdAt, QString());
    }

    void operationsReadTheirMovement() {
        const Json list = fixtures.message("church/v1/operations");
        const OperationPaymentEntity withMovement = OperationPaymentEntity::fromMap(list[0]);
        // QVERIFY leaves the test function when it fails, so the movement is followed below only
        // if it is there.
        QVERIFY(withMovement.movementObject);
        QCOMPARE(withMovement.movementObject->paymentDate, std::optional<QString>("2026-12-16T03:00:00.000Z"));
        QCOMPARE(withMovement.movementObject->id, std::optional<QString>("pay_1"));
        const OperationPaymentEntity transfer = OperationPaymentEntity::fromMap(list[1]);
        QCOMPARE(transfer.id, 5002);  // 5002.9
        QVERIFY(!transfer.movementObject);  // null movement
        QCOMPARE(transfer.createdAt, QStringLiteral("2026-12-15T18:30:00.000Z"));
        QCOMPARE(OperationPaymentEntity::fromMap(Json::parse("{}")).id, 0);

        // The key with the blank wins, and the written form has only the plain key.
        const MovementObject both = MovementObject::fromMap(Json::parse(R"({"paymentDate ": "a", "paymentDate": "b"})"));
        QCOMPARE(both.paymentDate, std::optional<QString>("a"));
        const Json written = both.toMap();
        QVERIFY(written["paymentDate"] == Json("a"));
        QVERIFY(!written.contains("paymentDate "));
        // Reading accepts the plain key as well, which is why the written form gives back an equal
        // movement although the key with the blank is gone.
        QCOMPARE(MovementObject::fromMap(written), both);
    }

    void withdrawalsNeedTheirObjects() {
        const Json message = fixtures.message("church/v1/list-withdrawals");
        const WithdrawalsEntity first = WithdrawalsEntity::fromMap(message[0]);
        QCOMPARE(first.id, QStringLiteral("4101"));  // a numeric id reads as its decimal text
        QCOMPARE(first.bankAccount.id, QStringLiteral("88"));
        QCOMPARE(first.bankAccount.chargeTransferFees, std::optional<bool>(true));
        QCOMPARE(WithdrawalsEntity::fromMap(first.toMap()), first);

        // Each case damages its own copy of a sample that reads well, so only the one change can
        // cause the failure.
        Json noMetadata = message[0];
        noMetadata.erase("metadata");
        // The message names the key at fault, and it is built the same way for an object that is
        // missing and for one of the wrong kind, such as the text given as bankAccount below.
        QCOMPARE(readFailure<WithdrawalsEntity>(noMetadata), DataFormatError("metadata").message());
        Json noBank = message[0];
        noBank["bankAccount"] = "ba_88";
        QCOMPARE(readFailure<WithdrawalsEntity>(noBank), DataFormatError("bankAccount").message());
    }

    void wrongKindsFailTheRead_data() {
        // The reads already happen while the table is built, and readFailure catches what they
        // throw, so a row stores only the resulting message. The test then just needs that message
        // not to be empty.
        QTest::addColumn<QString>("failure");
        QTest::newRow("text amount") << readFailure<PayablePaymentEntity>(Json::parse(R"({"amount": "10"})"));
        QTest::newRow("numeric status") << readFailure<PayablePaymentEntity>(Json::parse(R"({"status": 3})"));
        QTest::newRow("movement not an object") << readFailure<OperationPaymentEntity>(Json::parse(R"({"movementObject": []})"));
        QTest::newRow("day as a number") << readFailure<OperationDayEntity>(Json::parse(R"({"day": 15})"));
        QTest::newRow("balance not an object") << readFailure<BalanceEntity>(Json::parse("[]"));
    }
    void wrongKindsFailTheRead() {
        QFETCH(QString, failure);
        QVERIFY(!failure.isEmpty());
    }

    void equalityAndHashCoverEveryField() {
        OperationPaymentEntity a = OperationPaymentEntity::fromMap(fixtures.message("church/v1/operations")[0]);
        OperationPaymentEntity b = a;
        QCOMPARE(qHash(a), qHash(b));
        // Changes a field inside the nested movement of the copy. The record must own its
        // movement: if both shared one, a would change too and the two would still be equal.
        b.movementObject->chargeId = QStringLiteral("ch_2");
        QVERIFY(a != b);
        // Different records may share a hash in general; this holds for these two values and shows
        // that the nested field takes part in the hash.
        QVERIFY(qHash(a) != qHash(b));
        QVERIFY(a.toString().startsWith(QStringLiteral("OperationPaymentEntity(id: 5001, ")));
    }
};

VELMAR_TEST_MAIN(TestPaymentRecords)
#include "tst_payment_records.moc"
