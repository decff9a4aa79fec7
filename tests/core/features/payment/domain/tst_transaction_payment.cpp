/*
 * Reads gateway transactions from JSON and checks each step after that: the fields, the written
 * map, equality and hash, the text form, and the failures for parts of a wrong kind. Four tests
 * share the one full sample, so a changed value there has to be followed through their
 * expectations. The remaining tests cover the rules that turn a status into what the user sees.
 * The expiry rule is given a fixed current time, and the label functions take a code and return
 * its wording or a fallback.
 */
#include "tests/support/test_support.h"

#include "core/features/payment/domain/entities/transaction_payment_entity.h"
#include "core/features/payment/domain/rules/payment_status_rules.h"
#include "core/features/payment/domain/rules/recipient_status_labels.h"

using namespace velmar;

namespace {

// A transaction with every nested part, as the gateway relays it.
const char* kFullTransaction = R"({
    "_id": "tran_1", "amount": 1999.9, "installments": 3.0, "success": true, "status": "paid",
    "_createdDate": "2026-12-01T10:00:00Z", "updatedAt": "2026-12-01T10:05:00Z",
    "card": {"id": "card_1", "firstSixDigits": "411111", "lastFourDigits": "1111", "brand": "Visa",
             "expMonth": 12, "expYear": 2030, "billingAddress": {"city": "São Paulo"}},
    "networkToken": {"lastFourDigits": "1111", "_createdAt": "2026-11-30"},
    "payer": {"name": "Ana Souza", "document": "12345678909", "bankAccount": {"bankName": "Banco Exemplo"}},
    "gatewayResponse": {"code": "200", "errors": []},
    "antifraudResponse": {"providerName": "af", "score": "87"},
    "metadata": {"b": 2, "a": 1},
    "additionalInformation": [{"name": "parcela", "value": "1"}],
    "split": [{"id": "sr_1", "amount": 100.7, "options": {"liable": true},
               "recipient": {"name": "Igreja", "type": "individual", "status": "active"}},
              {"id": "sr_2", "options": {}, "recipient": {"type": "person", "status": "StatusRecipient.blocked"}}]
})";

// Gives true when T's fromMap throws a std::exception; a successful read is discarded. T can't be
// deduced from the argument, so callers name it.
template <typename T>
bool readFails(const Json& map) {
    try {
        T::fromMap(map);
    } catch (const std::exception&) {
        return true;
    }
    return false;
}
}  // namespace

// The gateway transaction that charges, donations and ticket orders carry, and the status and
// label rules the receipts and lists share.
class TestTransactionPayment : public QObject {
    Q_OBJECT
private slots:
    void readsEveryPart() {
        const TransactionPaymentEntity t = TransactionPaymentEntity::fromMap(Json::parse(kFullTransaction));
        QCOMPARE(t.id, std::optional<QString>("tran_1"));
        QCOMPARE(t.amount, std::optional<qint64>(1999));  // cut, not rounded
        QCOMPARE(t.installments, std::optional<qint64>(3));
        QCOMPARE(t.success, std::optional<bool>(true));
        QCOMPARE(t.createdAt, QStringLiteral("2026-12-01T10:00:00Z"));
        QCOMPARE(t.card->expYear, std::optional<qint64>(2030));
        QCOMPARE(t.card->billingAddress->city, std::optional<QString>("São Paulo"));
        QCOMPARE(t.networkToken->createdAt, QStringLiteral("2026-11-30"));
        QCOMPARE(t.payer->bankAccount->bankName, std::optional<QString>("Banco Exemplo"));
        // An empty list in the input is kept as a present, empty list and isn't turned into an
        // unset optional.
        QCOMPARE(t.gatewayResponse->errors, std::optional<QStringList>(QStringList{}));
        QCOMPARE(t.split->size(), 2);
        QCOMPARE(t.split->at(0).amount, 100);
        QCOMPARE(int(t.split->at(0).recipient.type), int(StatusTypeRecipient::individual));
        QCOMPARE(int(t.split->at(0).recipient.status), int(StatusRecipient::active));
        // Unknown texts take the fallback members; the full text form is a name too.
        QCOMPARE(int(t.split->at(1).recipient.type), int(StatusTypeRecipient::company));
        QCOMPARE(int(t.split->at(1).recipient.status), int(StatusRecipient::blocked));
        QVERIFY(!t.paidAmount);
        QVERIFY(!t.fine);
    }

    void writesFortyNineKeysAndReadsThemBack() {
        const TransactionPaymentEntity t = TransactionPaymentEntity::fromMap(Json::parse(kFullTransaction));
        const Json map = t.toMap();
        // Absent parts are written as null and not left out, so the count is the number of fields
        // and not of values present.
        QCOMPARE(map.size(), size_t(49));
        // Keys keep the order they are written in. Sorted by name, createdAt, which this map also
        // holds, would come before operationKey.
        QCOMPARE(QString::fromStdString(map.begin().key()), QStringLiteral("operationKey"));
        QVERIFY(map["createdAt"] == Json("2026-12-01T10:00:00Z"));  // under its own name
        QVERIFY(map["fine"].is_null());
        // The sample gives this status as StatusRecipient.blocked, and it is written in the short
        // form. The map therefore differs from the input text, which is why the check below
        // compares the objects read and not the JSON.
        QVERIFY(map["split"][1]["recipient"]["status"] == Json("blocked"));
        const TransactionPaymentEntity back = TransactionPaymentEntity::fromMap(map);
        QCOMPARE(back, t);
        QCOMPARE(qHash(back), qHash(t));
        QCOMPARE(back.toString(), t.toString());

        // An empty object is a valid transaction: parts at this level may all be missing. Nested
        // parts are stricter, as the failing rows further down show.
        const TransactionPaymentEntity bare = TransactionPaymentEntity::fromMap(Json::parse("{}"));
        const Json empty = bare.toMap();
        for (const char* key : {"card", "payer", "networkToken", "gatewayResponse", "antifraudResponse", "split", "amount"})
            QVERIFY2(empty[key].is_null(), key);
        QCOMPARE(bare.createdAt, QString());
        // An empty split list survives as a list, where the missing one above was written as null.
        QCOMPARE(TransactionPaymentEntity::fromMap(Json::parse(R"({"split": []})")).split, std::optional<QList<SplitPaymentEntity>>(QList<SplitPaymentEntity>{}));
    }

    // Maps compare by content; lists by position.
    void equalityFollowsContent() {
        Json a = Json::parse(kFullTransaction);
        Json b = a;
        // The same two entries as in the sample, with the keys the other way round.
        b["metadata"] = Json::parse(R"({"a": 1, "b": 2})");
        QCOMPARE(TransactionPaymentEntity::fromMap(a), TransactionPaymentEntity::fromMap(b));
        QCOMPARE(qHash(TransactionPaymentEntity::fromMap(a)), qHash(TransactionPaymentEntity::fromMap(b)));
        // The reordered metadata has just been shown to make no difference, so the swapped split
        // entries are what makes these two unequal.
        std::swap(b["split"][0], b["split"][1]);
        QVERIFY(!(TransactionPaymentEntity::fromMap(a) == TransactionPaymentEntity::fromMap(b)));
    }

    // Text forms can end up in logs, so the card's first six digits are replaced by *** while the
    // last four stay readable. The last check searches the whole text, which also catches the
    // digits appearing under another field.
    void textFormNamesMembersAndHidesTheCardsFirstDigits() {
        const TransactionPaymentEntity t = TransactionPaymentEntity::fromMap(Json::parse(kFullTransaction));
        const QString text = t.toString();
        QVERIFY(text.startsWith(QStringLiteral("TransactionPaymentEntity(operationKey: null, id: tran_1, ")));
        QVERIFY(text.contains(QStringLiteral("status: StatusRecipient.active")));
        QVERIFY(text.contains(QStringLiteral("type: StatusTypeRecipient.individual")));
        QVERIFY(text.contains(QStringLiteral("errors: []")));
        QVERIFY(text.contains(QStringLiteral("firstSixDigits: ***, lastFourDigits: 1111")));
        QVERIFY(!text.contains(QStringLiteral("411111")));
    }

    void wrongKindsFailTheWholeRead_data() {
        QTest::addColumn<QString>("json");
        // Each row spoils one part, and the rest of the object is absent, which is allowed, so the
        // named part causes the failure. The sample has the same score as the text 87 and reads
        // well: numbers aren't converted to text.
        QTest::newRow("score as a number") << R"({"antifraudResponse": {"score": 87}})";
        QTest::newRow("card as a text") << R"({"card": "card_1"})";
        QTest::newRow("error that is no text") << R"({"gatewayResponse": {"errors": [1]}})";
        QTest::newRow("information that is no object") << R"({"additionalInformation": ["a"]})";
        QTest::newRow("split without recipient") << R"({"split": [{"options": {}}]})";
        QTest::newRow("split without options") << R"({"split": [{"recipient": {"type": "company", "status": "active"}}]})";
        // A missing status throws, whereas an unknown text is accepted: the sample's type person
        // falls back to company.
        QTest::newRow("recipient without status") << R"({"split": [{"options": {}, "recipient": {"type": "company"}}]})";
        QTest::newRow("amount as text") << R"({"amount": "10"})";
    }
    void wrongKindsFailTheWholeRead() {
        QFETCH(QString, json);
        QVERIFY(readFails<TransactionPaymentEntity>(Json::parse(json.toStdString())));
    }

    void visualStatus_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("transaction");  // "" for none
        QTest::addColumn<QString>("expected");
        // Twenty-four hours before the fixed time the test uses as now. The first two rows show
        // that a passed deadline changes neither a paid status nor a pending card payment.
        const QString past = R"({"expiresAt": "2026-12-14T12:00:00.000Z"})";
        QTest::newRow("paid stays paid") << "paid" << "pix" << past << "paid";
        QTest::newRow("pending card never expires") << "pending" << "creditCard" << past << "pending";
        QTest::newRow("pending pix past its deadline") << "pending" << "pix" << past << "expired";
        QTest::newRow("pending boleto, due date when no expiry")
            << "pending" << "boleto" << R"({"dueAt": "2026-12-15T11:59:00Z"})" << "expired";
        // The due date passed two weeks earlier, but expiresAt lies twelve hours ahead and is the
        // one that counts. The due date is used when there is no expiry, as in the row above.
        QTest::newRow("expiry wins over the due date")
            << "pending" << "boleto" << R"({"expiresAt": "2026-12-16T00:00:00Z", "dueAt": "2026-12-01T00:00:00Z"})" << "pending";
        QTest::newRow("deadline still ahead") << "pending" << "pix" << R"({"expiresAt": "2026-12-15T12:00:01Z"})" << "pending";
        // The comparison is strict: a payment expires once its deadline is before now, not when
        // the two are equal.
        QTest::newRow("deadline exactly now") << "pending" << "pix" << R"({"expiresAt": "2026-12-15T12:00:00Z"})" << "pending";
        // 08:30 at UTC-3 is 11:30Z, half an hour before now.
        QTest::newRow("offset read as an instant")
            << "pending" << "pix" << R"({"expiresAt": "2026-12-15T08:30:00-03:00"})" << "expired";
        // Read as midnight, this date would already be twelve hours past at noon. A deadline
        // without a time runs to the end of its day, so the payment is still pending.
        QTest::newRow("date-only deadline lasts its whole day")
            << "pending" << "boleto" << R"({"dueAt": "2026-12-15"})" << "pending";
        QTest::newRow("date-only deadline of yesterday") << "pending" << "boleto" << R"({"dueAt": "2026-12-14"})" << "expired";
        // A deadline that can't be read is treated like a missing one, and the payment stays
        // pending instead of being shown as expired.
        QTest::newRow("unreadable deadline") << "pending" << "pix" << R"({"expiresAt": "amanhã"})" << "pending";
        QTest::newRow("no deadline") << "pending" << "pix" << "{}" << "pending";
        QTest::newRow("no transaction") << "pending" << "pix" << "" << "pending";
    }
    void visualStatus() {
        QFETCH(QString, status);
        QFETCH(QString, method);
        QFETCH(QString, transaction);
        QFETCH(QString, expected);
        std::optional<TransactionPaymentEntity> last;
        if (!transaction.isEmpty()) last = TransactionPaymentEntity::fromMap(Json::parse(transaction.toStdString()));
        // The current time is passed in, so the rows give the same result on whatever day the
        // tests run.
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-15T12:00:00Z"), Qt::ISODate);
        QCOMPARE(payment::getVisualStatus(status, method, last, now), expected);
    }

    void receiptLabels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("paid") << "paid" << "Pago";
        QTest::newRow("waiting funds") << "waiting_funds" << "Aprovado";
        QTest::newRow("card, camel case") << "creditCard" << "Cartão de Crédito";
        QTest::newRow("card, snake case") << "credit_card" << "Cartão de Crédito";
        QTest::newRow("expired") << "expired" << "Expirado";
        QTest::newRow("chargedback") << "chargedback" << "Estornado";
        QTest::newRow("refunded") << "refunded" << "Reembolsado";
        QTest::newRow("in person") << "inPerson" << "Presencial";
        QTest::newRow("hibrid") << "hibrid" << "Híbrido";
        QTest::newRow("hybrid") << "hybrid" << "Híbrido";
        // Codes are matched exactly and an unknown one is returned as it came, so Paid stays Paid
        // while paid becomes Pago. The card has rows for both of its spellings.
        QTest::newRow("case matters") << "Paid" << "Paid";
        QTest::newRow("no debit_card row") << "debit_card" << "debit_card";
        QTest::newRow("outside the table") << "free" << "free";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("null") << QString() << "";
    }
    void receiptLabels() {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(payment::convertEnums(code), label);
        // QCOMPARE treats a null QString and an empty one as equal, so the comparison above can't
        // tell them apart. This check makes sure that a null code comes back as empty, non-null
        // text.
        QVERIFY(!payment::convertEnums(code).isNull());
    }

    void accountStatusLabels_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("recipient");
        QTest::addColumn<QString>("reason");
        const QString unknownStatus = "Status Desconhecido";
        const QString unknownReason = "Motivo Desconhecido";
        // Every input goes through both translations, and the rows show that their tables don't
        // overlap: ACTIVE is a status but no reason, OK a reason but no status. Unlike the receipt
        // labels, these ignore case, and an unknown input gets a fixed text instead of itself.
        QTest::newRow("active in capitals") << "ACTIVE" << "Ativo" << unknownReason;
        QTest::newRow("pending") << "pending" << "Pendente" << unknownReason;
        QTest::newRow("registration") << "registration" << "Registrado" << unknownReason;
        QTest::newRow("ok in capitals") << "OK" << unknownStatus << "A afiliação foi finalizada e aprovada";
        QTest::newRow("manual risk") << "waiting_manual_risk_analysis" << unknownStatus
                                     << "O pedido de afiliação foi iniciado e está em análise manual de Risco. O retorno é em até 24 horas";
        QTest::newRow("a status is no reason") << "approved" << unknownStatus << unknownReason;
        QTest::newRow("empty") << "" << unknownStatus << unknownReason;
    }
    void accountStatusLabels() {
        QFETCH(QString, input);
        QFETCH(QString, recipient);
        QFETCH(QString, reason);
        QCOMPARE(payment::translateRecipientStatus(input), recipient);
        QCOMPARE(payment::translateKYCStatusReason(input), reason);
    }
};

VELMAR_TEST_MAIN(TestTransactionPayment)
#include "tst_transaction_payment.moc"
