/*
 * Checks the withdrawal arithmetic and the label lookups as plain function calls, with no service
 * and no state kept between tests. A fee goes from its JSON number to cents, then into the net
 * amount, and the church record has to refuse the same fees that the conversion refuses. Amounts
 * are held against a minimum and the balance, and the label tests pin which lookups ignore case
 * and what an unknown or absent code gives.
 */
#include "tests/support/test_support.h"

#include <limits>

#include "core/features/payment/domain/rules/recipient_status_labels.h"
#include "core/features/payment/domain/rules/withdrawal_rules.h"
#include "core/features/church/domain/entities/church.h"
#include "core/shared/domain/failure.h"

using namespace velmar;

namespace {
// Marks "no amount" in a column of plain qint64 values, where an empty optional cannot be written.
// It must stay a value that no row expects as a real result.
constexpr qint64 kRefused = std::numeric_limits<qint64>::min();
}  // namespace

// The withdrawal steps' arithmetic and the account pages' label tables with their case rules.
class TestWithdrawalRules : public QObject {
    Q_OBJECT
private slots:
    // The JSON kind gives the unit: an integer is cents, a decimal (5.0 too) reais; a number no
    // amount can be is refused, never converted.
    void feesBecomeCents_data() {
        // The fee is kept as JSON text so that its kind survives until it is parsed. In a numeric
        // column 5 and 5.0 would be the same value, yet they mean 5 and 500 cents.
        QTest::addColumn<QByteArray>("fee");
        QTest::addColumn<qint64>("cents");  // kRefused: no amount
        QTest::newRow("integer: cents") << QByteArray("5") << qint64(5);
        QTest::newRow("decimal with zero fraction: reais") << QByteArray("5.0") << qint64(500);
        QTest::newRow("decimal: reais") << QByteArray("5.5") << qint64(550);
        QTest::newRow("integer 367") << QByteArray("367") << qint64(367);
        QTest::newRow("fraction") << QByteArray("3.67") << qint64(367);
        // 20.06 has no exact binary form, so scaling by 100 and cutting could land on a
        // neighbouring cent; the result has to be 2006.
        QTest::newRow("float noise stays out") << QByteArray("20.06") << qint64(2006);
        // 3.675 reais are 367.5 cents and go to 368; the negative twin goes to -368, not -367.
        // 3.674 is 367.4 cents and stays at 367.
        QTest::newRow("third decimal rounds half away") << QByteArray("3.675") << qint64(368);
        QTest::newRow("negative rounds away too") << QByteArray("-3.675") << qint64(-368);
        QTest::newRow("below half") << QByteArray("3.674") << qint64(367);
        // 2^63 is one more than the largest qint64, 9223372036854775807, so it fits neither as
        // cents nor, a hundred times larger, as reais.
        QTest::newRow("2^63 as a decimal") << QByteArray("9223372036854775808.0") << kRefused;
        QTest::newRow("2^63 as an integer") << QByteArray("9223372036854775808") << kRefused;
        QTest::newRow("huge decimal") << QByteArray("1e300") << kRefused;
        // This is about 9 * 10^15 cents, which a qint64 could still hold, so the accepted range is
        // narrower than the type's.
        QTest::newRow("reais beyond any amount") << QByteArray("90000000000000.5") << kRefused;
        QTest::newRow("text") << QByteArray("\"5\"") << kRefused;
    }
    void feesBecomeCents() {
        QFETCH(QByteArray, fee);
        QFETCH(qint64, cents);
        const Json number = Json::parse(fee.toStdString());
        const bool refused = cents == kRefused;
        // The marker is turned back into an empty optional here, so a refused fee is compared as
        // "no value" and not as a number.
        QCOMPARE(wallet::convertToCents(number), refused ? std::nullopt : std::optional<qint64>(cents));
        // The church record refuses what is no amount, and writes back what it read, kind and all.
        const Json map{{"withdrawalFee", number}};
        if (refused) {
            QVERIFY_THROWS_EXCEPTION(DataFormatError, Church::fromMap(map));
        } else {
            const Json written = Church::fromMap(map).toMap()["withdrawalFee"];
            // The written text must match to the character. If 5.0 were written as 5, the next
            // read would take it for 5 cents instead of 500.
            QCOMPARE(written.dump(), number.dump());
            QCOMPARE(written.is_number_float(), number.is_number_float());
        }
    }

    void netAndPaging() {
        // Both forms of the fee are 367 cents, and 10000 - 367 = 9633. With no fee the amount
        // stays whole, but a fee that cannot be converted leaves no net amount at all, so it is
        // never treated as a fee of zero.
        QCOMPARE(wallet::netWithdrawal(10000, Json(367)), std::optional<qint64>(9633));
        QCOMPARE(wallet::netWithdrawal(10000, Json(3.67)), std::optional<qint64>(9633));
        QCOMPARE(wallet::netWithdrawal(10000, std::nullopt), std::optional<qint64>(10000));
        QCOMPARE(wallet::netWithdrawal(10000, Json(1e300)), std::nullopt);
        // The three results fit the count divided by 30, rounded up, plus one: 0 gives page 1, 30
        // gives 2, and 31 gives 3 because a part-filled page counts as a page.
        QCOMPARE(wallet::withdrawalsPage(0), qint64(1));
        QCOMPARE(wallet::withdrawalsPage(30), qint64(2));
        QCOMPARE(wallet::withdrawalsPage(31), qint64(3));
    }

    void amountsAgainstMinimumAndBalance_data() {
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<qint64>("available");
        QTest::addColumn<QString>("refusal");
        const QString minimum = QStringLiteral("O valor deve ser maior que R$ 20,00");
        const QString balance = QStringLiteral("O valor não pode ser maior que o saldo disponível");
        // The minimum of 2000 cents is itself accepted, and so is the whole balance; one cent
        // beyond either is refused.
        QTest::newRow("19,99") << qint64(1999) << qint64(15000) << minimum;
        QTest::newRow("20,00 passes") << qint64(2000) << qint64(15000) << QString();
        QTest::newRow("whole balance") << qint64(15000) << qint64(15000) << QString();
        QTest::newRow("a cent above") << qint64(15001) << qint64(15000) << balance;
        // 1500 is below the minimum and also above the balance of 1000, so this row fixes which of
        // the two messages is shown.
        QTest::newRow("both: the balance wins") << qint64(1500) << qint64(1000) << balance;
        QTest::newRow("no balance refuses all") << qint64(2000) << qint64(0) << balance;
    }
    void amountsAgainstMinimumAndBalance() {
        QFETCH(qint64, cents);
        QFETCH(qint64, available);
        QFETCH(QString, refusal);
        // An amount that passes has no error, which becomes an empty text here and matches the
        // empty refusal of the passing rows.
        QCOMPARE(wallet::withdrawalAmountError(cents, available).value_or(QString()), refusal);
    }

    void accountLines() {
        DefaultBankAccount a;
        a.accountNumber = QStringLiteral("12345");
        a.accountCheckDigit = QStringLiteral("6");
        QCOMPARE(wallet::taxDetailsAccountLine(a), QStringLiteral("12345 - 6"));
        a.accountCheckDigit = QStringLiteral("7");
        QCOMPARE(wallet::reviewAccountLine(a), QStringLiteral("12345 7"));
        // With no check digit the dash goes but the blank after the number stays, hence the
        // trailing space in the expected text.
        a.accountCheckDigit.clear();
        QCOMPARE(wallet::taxDetailsAccountLine(a), QStringLiteral("12345 "));
        QCOMPARE(wallet::bankAccountTypeLabel(QStringLiteral("checking")), QStringLiteral("Conta Corrente"));
        QCOMPARE(wallet::bankAccountTypeLabel(QStringLiteral("Savings")), QStringLiteral("Tipo de Conta Desconhecido"));
    }

    // The list lower-cases; the receipt matches exactly and falls back to the code itself.
    void withdrawalLabels() {
        QCOMPARE(wallet::withdrawalRowLabel(QStringLiteral("TRANSFER")), QStringLiteral("Transferência"));
        QCOMPARE(wallet::withdrawalRowLabel(QStringLiteral("Payable")), QStringLiteral("Pagamento recebido"));
        // A missing status differs between the two lookups: the list shows the unknown label, the
        // receipt an empty text.
        QCOMPARE(wallet::withdrawalRowLabel(std::nullopt), QStringLiteral("Status Desconhecido"));
        QCOMPARE(wallet::withdrawalReceiptLabel(QStringLiteral("payable")), QStringLiteral("Pagamento recebido"));
        QCOMPARE(wallet::withdrawalReceiptLabel(QStringLiteral("transferred")), QStringLiteral("Transferido"));
        QCOMPARE(wallet::withdrawalReceiptLabel(QStringLiteral("TRANSFERRED")), QStringLiteral("TRANSFERRED"));
        QCOMPARE(wallet::withdrawalReceiptLabel(std::nullopt), QString());
    }

    void taxDetailLabels() {
        using namespace velmar::payment;
        QCOMPARE(translateTransferStatus(QStringLiteral("DAILY")), QStringLiteral("Diário"));
        QCOMPARE(translateTransferStatus(QString()), QStringLiteral("Status Desconhecido"));
        // The text is chosen by status and reason together, both compared without regard to case.
        QCOMPARE(getKYCStatusDescription(QStringLiteral("Approved"), QStringLiteral("OK")),
                 QStringLiteral("Parabéns! Sua afiliação foi aprovada e você já pode utilizar normalmente nosso sistema de "
                                "pagamentos."));
        // A known status with another reason has no text of its own.
        QCOMPARE(getKYCStatusDescription(QStringLiteral("pending"), QStringLiteral("ok")),
                 QStringLiteral("Status em análise. Entre em contato conosco se tiver dúvidas."));
        // The info text is one string with its points separated by line breaks, so splitting it
        // counts the points.
        QCOMPARE(getKYCInfoText(QStringLiteral("pending"), QStringLiteral("pending")).split(QLatin1Char('\n')).size(), 3);
        QVERIFY(getKYCInfoText(QStringLiteral("PENDING"), QStringLiteral("in_analysis"))
                    .startsWith(QStringLiteral("• O processo de análise pode levar de 1 a 3 dias úteis\n")));
        QVERIFY(shouldShowKYCInfo(QStringLiteral("Partially_Denied")));
        QVERIFY(!shouldShowKYCInfo(QStringLiteral("approved")));
        QCOMPARE(getKYCStatusColor(QStringLiteral("Pending")), KycTone::warning);
        // A status outside the coloured ones gets the neutral tone, even one that sounds like a
        // refusal.
        QCOMPARE(getKYCStatusColor(QStringLiteral("refused")), KycTone::neutral);
        QCOMPARE(getKYCStatusIcon(QStringLiteral("DENIED")), QStringLiteral("EvaIcons.closeCircleOutline"));
        // The badge alone takes the status as sent.
        QCOMPARE(kycBadgeLabel(QStringLiteral("pending")), QStringLiteral("Pendente"));
        QCOMPARE(kycBadgeLabel(QStringLiteral("Pending")), QStringLiteral("Status Desconhecido"));
    }
};

VELMAR_TEST_MAIN(TestWithdrawalRules)
#include "tst_withdrawal_rules.moc"
