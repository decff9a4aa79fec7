/*
 * Checks how a saved card is read from JSON, compared, printed and written back, and how the
 * wallet calls answer. The record tests hand sample or inline JSON straight to
 * CreditCardEntity::fromMap and look at the result. The call tests go through Api::wallet()
 * instead, first setting a reply on m_gw where the default one will not do, then comparing the
 * awaited value or the failure text. The sample service is started once and reset before every
 * test function and data row, so each begins from the same state.
 */
#include "tests/support/test_support.h"

#include "core/features/apis/api.h"
#include "core/features/apis/wallet_api.h"
#include "core/features/payment/domain/entities/credit_card_entity.h"
#include "core/shared/data/remote_delete.h"
#include "tests/support/record_checks.h"
#include "tests/support/sample_service.h"

using namespace velmar;

namespace {
// Turns an exception from the read into true. The card itself is dropped and the kind of exception
// is not looked at, so a caller learns that the read failed but not why.
bool walletCardReadFails(const Json& map) {
    try {
        CreditCardEntity::fromMap(map);
    } catch (const std::exception&) {
        return true;
    }
    return false;
}
}  // namespace

// The wallet's saved card: camel or snake keys from the service, camel keys in what it writes
// (the member area stores that text), and the list and removal replies of the church's cards.
class TestWalletRecords : public QObject, private test::UsesSampleService {
    Q_OBJECT

private slots:
    // Qt Test runs initTestCase once before the first test, and init again before every test
    // function and every data row.
    void initTestCase() { m_service.start(); }
    void init() { m_service.reset(); }

    void cardsReadEitherKeyStyle_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("lastFour");
        QTest::addColumn<QString>("holder");
        QTest::addColumn<QString>("expMonth");
        QTest::addColumn<QString>("expYear");
        QTest::addColumn<QString>("updateAt");
        // The expiry is kept as text, without reformatting: a numeric 7 becomes "7" with no
        // leading zero, while the text "03" of the next row keeps its zero.
        QTest::newRow("camel, numeric expiry") << 0 << "card_ibe_01" << "4242" << "Igreja Batista Esperança" << "7"
                                               << "2031" << "2026-10-02T14:00:00.000Z";
        QTest::newRow("snake keys, _id, text expiry") << 1 << "card_ibe_02" << "0005" << "Ana Souza" << "03" << "2028"
                                                      << "2026-04-01T03:00:00.000Z";
        QTest::newRow("updatedAt is not the update time") << 2 << "card_ibe_03" << "1117" << "Pedro Lima" << "12"
                                                          << "2029" << "";
    }
    void cardsReadEitherKeyStyle() {
        QFETCH(int, row);
        QFETCH(QString, id);
        QFETCH(QString, lastFour);
        QFETCH(QString, holder);
        QFETCH(QString, expMonth);
        QFETCH(QString, expYear);
        QFETCH(QString, updateAt);
        // The row column is an index into the sample list, so the order of the cards in that
        // sample must match the table above.
        const Json map = m_fixtures.message("wallet/v1/list-by-church")[row];
        const CreditCardEntity card = CreditCardEntity::fromMap(map);
        QCOMPARE(card.id, id);
        QCOMPARE(card.lastFourDigits, lastFour);
        QCOMPARE(card.holderName, holder);
        QCOMPARE(card.expMonth, expMonth);
        QCOMPARE(card.expYear, expYear);
        QCOMPARE(card.updateAt, updateAt);
        QVERIFY(test::roundTrips<CreditCardEntity>(map));

        // The written form is the stored one: the 17 camel keys in order, nulls kept.
        const Json written = card.toMap();
        // Comparing the keys as a list works only because Json keeps them in the order they were
        // written. Sorted by name, the list would begin with billingAddress and not with id.
        std::vector<std::string> keys;
        for (auto it = written.begin(); it != written.end(); ++it) keys.push_back(it.key());
        const std::vector<std::string> expected{"id", "lastFourDigits", "firstSixDigits", "brand", "holderName",
                                                "holderDocument", "expMonth", "expYear", "status", "type", "createdAt",
                                                "updateAt", "deletedAt", "billingAddress", "customer", "privateLabel",
                                                "metadata"};
        QCOMPARE(keys, expected);
        // What is written uses the camel keys alone, and reading it again must give an equal card,
        // or a stored card would change when it is loaded.
        QCOMPARE(CreditCardEntity::fromMap(written), card);
    }

    void cardTextFormAndEquality() {
        const CreditCardEntity card = CreditCardEntity::fromMap(Json::parse(
            R"({"id": "c1", "last_four_digits": "4242", "brand": "Visa", "exp_month": 7, "metadata": {"nickname": "Sede"},
                "privateLabel": true})"));
        // The text form tells two kinds of missing value apart: an absent plain text such as
        // holderName prints as nothing, an absent optional one such as deletedAt prints as null.
        // The number 7 given for exp_month prints like text.
        QCOMPARE(card.toString(),
                 QStringLiteral("CreditCardEntity(id: c1, lastFourDigits: 4242, firstSixDigits: , brand: Visa, holderName: , "
                                "holderDocument: , expMonth: 7, expYear: , status: , type: , createdAt: , updateAt: , "
                                "deletedAt: null, billingAddress: null, customer: null, privateLabel: true, "
                                "metadata: {nickname: Sede})"));
        CreditCardEntity other = card;
        QCOMPARE(other, card);
        QCOMPARE(qHash(other), qHash(card));
        other.metadata = record::FreeMap{Json{{"nickname", "Filial"}}};
        QVERIFY(!(other == card));
        // The copy is restored before the next change, so each inequality comes from a single
        // field: first a value inside metadata, then a privateLabel that is absent instead of
        // true.
        other = card;
        other.privateLabel.reset();
        QVERIFY(!(other == card));
    }

    void wrongKindsFailTheRead_data() {
        // Each object row holds one key only. Missing keys alone do not fail a read, as the test
        // after this one shows with a map of four keys, so the failure comes from the wrong kind
        // of value. The rows mix camel and snake keys, and the last one is a list where an object
        // is needed.
        QTest::addColumn<QString>("map");
        QTest::newRow("brand a number") << R"({"brand": 4})";
        QTest::newRow("expMonth a flag") << R"({"exp_month": true})";
        QTest::newRow("expYear an object") << R"({"expYear": {}})";
        QTest::newRow("metadata a text") << R"({"metadata": "x"})";
        QTest::newRow("billing address a list") << R"({"billing_address": []})";
        QTest::newRow("privateLabel a text") << R"({"privateLabel": "no"})";
        QTest::newRow("no object") << R"(["card"])";
    }
    void wrongKindsFailTheRead() {
        QFETCH(QString, map);
        QVERIFY(walletCardReadFails(Json::parse(map.toStdString())));
    }

    // A first non-null value wins, so a null camel key falls back to its snake twin.
    void nullCamelKeyFallsBackToSnake() {
        const CreditCardEntity card =
            CreditCardEntity::fromMap(Json::parse(R"({"holderName": null, "holder_name": "Ana", "deletedAt": null,
                                                       "deleted_at": "2026-01-01"})"));
        QCOMPARE(card.holderName, QStringLiteral("Ana"));
        QCOMPARE(card.deletedAt, std::optional<QString>("2026-01-01"));
    }

    void listUnderItemsReadsTheSameCards() {
        const QList<CreditCardEntity> plain = test::await(Api::wallet().listByChurch("ibe-001"));
        QCOMPARE(plain.size(), 3);
        // Replaces the reply for this path only after the first list has been awaited, so plain
        // holds the three cards of the default reply and paged the two of the "items" one.
        m_gw.reply("GET", "wallet/v1/list-by-church", m_fixtures.reply("wallet/v1/list-by-church", "items"));
        const QList<CreditCardEntity> paged = test::await(Api::wallet().listByChurch("ibe-001"));
        QCOMPARE(paged.size(), 2);
        QCOMPARE(paged[0], plain[0]);
        // A card without a usable status stays in the list, with an empty text in that field.
        QCOMPARE(paged[1].status, QString());
    }

    void deleteAnsweredFalseIsRefused() {
        // The same call meets three replies: the default one gives true, the "kept" one becomes a
        // failure with the fixed refusal text and not a plain false, and a service failure keeps
        // the service's own words.
        QVERIFY(test::await(Api::wallet().deleteCard("card_ibe_01", "ibe-001")));
        m_gw.reply("DELETE", "wallet/v1/delete", m_fixtures.reply("wallet/v1/delete", "kept", "DELETE"));
        QCOMPARE(test::failureOf(Api::wallet().deleteCard("card_ibe_01", "ibe-001")), RemoteDelete::refusedText());
        m_gw.reply("DELETE", "wallet/v1/delete", test::GatewayReply::failure("Cartão em uso"));
        QCOMPARE(test::failureOf(Api::wallet().deleteCard("card_ibe_01", "ibe-001")), QStringLiteral("Cartão em uso"));
    }

    void insertRefusalReachesTheCaller() {
        m_gw.reply("POST", "wallet/v1/insert", m_fixtures.reply("wallet/v1/insert", "refused", "POST"));
        // Only the number is set here; the other members of the argument keep their defaults. The
        // expected text has to match the one in the "refused" sample.
        QCOMPARE(test::failureOf(Api::wallet().insert({.number = "4111111111111111"})),
                 QStringLiteral("Cartão recusado pela operadora"));
    }
};

// Because the Q_OBJECT class is defined in this .cpp, the moc output has to be included after it,
// as the next line does. Without it the meta-object code would be missing at link time.
VELMAR_TEST_MAIN(TestWalletRecords)
#include "tst_wallet_records.moc"
