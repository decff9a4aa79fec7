/*
 * Checks the functions that turn donation codes into Portuguese labels, decide the status shown
 * and pick its glyph. The shown status is worked out from the record and a given time, then handed
 * to statusGlyph, so a pending payment can show as failed without its record changing. Several
 * functions take a flag that, when false, leaves "expired" out, as the details sheet needs.
 */
#include "tests/support/test_support.h"

#include "core/features/donationDetail/domain/rules/donation_labels.h"

using namespace velmar;

// The labels of the donation pages and the status a pending payment is shown with.
class TestDonationLabels : public QObject {
    Q_OBJECT
private slots:
    void labels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("full");
        QTest::addColumn<QString>("details");  // the details sheet's table, without "expired"
        QTest::newRow("pix") << "pix" << "PIX" << "PIX";
        QTest::newRow("boleto") << "boleto" << "Boleto bancário" << "Boleto bancário";
        QTest::newRow("card, both spellings") << "credit_card" << "Cartão de Crédito" << "Cartão de Crédito";
        QTest::newRow("in person") << "inPerson" << "Pessoalmente" << "Pessoalmente";
        QTest::newRow("transaction status") << "waiting_payment" << "Transação aguardando pagamento"
                                            << "Transação aguardando pagamento";
        // The one row where the two columns differ: with the flag false the code is not in the
        // table and comes back unchanged.
        QTest::newRow("expired") << "expired" << "Expirado" << "expired";
        // A code without a label is shown as it is, so a new code from the server still gives some
        // text.
        QTest::newRow("unknown passes") << "cash" << "cash" << "cash";
        QTest::newRow("empty") << "" << "" << "";
    }
    void labels() {
        QFETCH(QString, code);
        QFETCH(QString, full);
        QFETCH(QString, details);
        QCOMPARE(donation::convertEnums(code), full);
        QCOMPARE(donation::convertEnums(code, false), details);
    }

    void methodLabels() {
        QCOMPARE(donation::methodLabel(QStringLiteral("credit_card")), QStringLiteral("Cartão de Crédito"));
        // methodLabel also takes status codes, with its own short wording: "waiting_funds" reads
        // as approved and "paid" as concluded.
        QCOMPARE(donation::methodLabel(QStringLiteral("waiting_funds")), QStringLiteral("Aprovado"));
        QCOMPARE(donation::methodLabel(QStringLiteral("paid")), QStringLiteral("Concluído"));
        QCOMPARE(donation::methodLabel(QStringLiteral("cash")), QStringLiteral("cash"));
    }

    void visualStatus_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("glyph");
        // A template for the pix rows; arg() puts the transaction in place of %1.
        const QString pix = R"({"paymentStatus": "pending", "paymentMethod": "pix", "lastTransaction": %1})";
        // The test sets the time to 12:00 UTC on 2026-12-15, so 11:00 has passed and 13:00, in the
        // next row, has not.
        QTest::newRow("pix past its expiry") << pix.arg(R"({"expiresAt": "2026-12-15T11:00:00Z"})") << "expired" << "failure";
        QTest::newRow("pix before its expiry") << pix.arg(R"({"expiresAt": "2026-12-15T13:00:00Z"})") << "pending" << "pending";
        // Without "expiresAt" the deadline falls back to "dueAt", here the evening before.
        QTest::newRow("due date when no expiry") << pix.arg(R"({"dueAt": "2026-12-14T23:00:00Z"})") << "expired" << "failure";
        QTest::newRow("no deadline stays pending") << pix.arg("{}") << "pending" << "pending";
        // A date without a time lasts the whole day. Read as midnight it would already lie twelve
        // hours back at noon, and the payment would show as expired on its due day.
        QTest::newRow("boleto due today, date only")
            << R"({"paymentStatus": "pending", "paymentMethod": "boleto", "lastTransaction": {"dueAt": "2026-12-15"}})"
            << "pending" << "pending";
        // The deadline is years past, yet the status stays pending, since the method is a card and
        // not pix or boleto.
        QTest::newRow("card never expires")
            << R"({"paymentStatus": "pending", "paymentMethod": "creditCard", "lastTransaction": {"expiresAt": "2020-01-01T00:00:00Z"}})"
            << "pending" << "pending";
        QTest::newRow("paid") << R"({"paymentStatus": "paid"})" << "paid" << "paid";
        QTest::newRow("scheduled") << R"({"paymentStatus": "scheduled"})" << "scheduled" << "scheduled";
        QTest::newRow("chargedback") << R"({"paymentStatus": "chargedback"})" << "chargedback" << "failure";
        // An unknown status passes through as it is and gets the neutral glyph "other".
        QTest::newRow("anything else") << R"({"paymentStatus": "overpaid"})" << "overpaid" << "other";
    }
    void visualStatus() {
        QFETCH(QString, json);
        QFETCH(QString, status);
        QFETCH(QString, glyph);
        const DonationDetail d = DonationDetail::fromMap(Json::parse(json.toStdString()));
        // The time is passed in and not read from the clock, so the rows give the same result on
        // any day.
        const QDateTime now = QDateTime::fromString(QStringLiteral("2026-12-15T12:00:00Z"), Qt::ISODate);
        const QString shown = donation::visualStatus(d, now);
        QCOMPARE(shown, status);
        // The glyph comes from the status shown, not the stored one, so the expired pix gets
        // "failure" although its record says "pending".
        QCOMPARE(donation::statusGlyph(shown), glyph);
    }

    void detailsFailureGroupLeavesExpiredOut() {
        QVERIFY(donation::isFailure(QStringLiteral("expired")));
        QVERIFY(!donation::isFailure(QStringLiteral("expired"), false));
        // With "expired" out of the failure group no other group claims it, so it ends as "other";
        // "failed" keeps its glyph under either flag.
        QCOMPARE(donation::statusGlyph(QStringLiteral("expired"), false), QStringLiteral("other"));
        QCOMPARE(donation::statusGlyph(QStringLiteral("failed"), false), QStringLiteral("failure"));
    }
};

VELMAR_TEST_MAIN(TestDonationLabels)
#include "tst_donation_labels.moc"
