#include "support/test_support.h"

#include "core/features/payment/domain/rules/recipient_status_labels.h"
#include "core/features/payment/domain/rules/withdrawal_rules.h"

using namespace velmar;

// The withdrawal steps' arithmetic and the account pages' label tables with their case rules.
class TestWithdrawalRules : public QObject {
    Q_OBJECT
private slots:
    void feesBecomeCents_data() {
        QTest::addColumn<double>("fee");
        QTest::addColumn<qint64>("cents");
        QTest::newRow("whole: already cents") << 367.0 << qint64(367);
        QTest::newRow("fraction: reais") << 3.67 << qint64(367);
        QTest::newRow("one decimal") << 10.5 << qint64(1050);
        QTest::newRow("float noise stays out") << 20.06 << qint64(2006);
        QTest::newRow("third decimal rounds half away") << 3.675 << qint64(368);
        QTest::newRow("negative rounds away too") << -3.675 << qint64(-368);
        QTest::newRow("below half") << 3.674 << qint64(367);
    }
    void feesBecomeCents() {
        QFETCH(double, fee);
        QFETCH(qint64, cents);
        QCOMPARE(wallet::convertToCents(fee), cents);
    }

    void netAndPaging() {
        QCOMPARE(wallet::netWithdrawal(10000, 367.0), qint64(9633));
        QCOMPARE(wallet::netWithdrawal(10000, 3.67), qint64(9633));
        QCOMPARE(wallet::netWithdrawal(10000, std::nullopt), qint64(10000));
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
        QTest::newRow("19,99") << qint64(1999) << qint64(15000) << minimum;
        QTest::newRow("20,00 passes") << qint64(2000) << qint64(15000) << QString();
        QTest::newRow("whole balance") << qint64(15000) << qint64(15000) << QString();
        QTest::newRow("a cent above") << qint64(15001) << qint64(15000) << balance;
        QTest::newRow("both: the balance wins") << qint64(1500) << qint64(1000) << balance;
        QTest::newRow("no balance refuses all") << qint64(2000) << qint64(0) << balance;
    }
    void amountsAgainstMinimumAndBalance() {
        QFETCH(qint64, cents);
        QFETCH(qint64, available);
        QFETCH(QString, refusal);
        QCOMPARE(wallet::withdrawalAmountError(cents, available).value_or(QString()), refusal);
    }

    void accountLines() {
        DefaultBankAccount a;
        a.accountNumber = QStringLiteral("12345");
        a.accountCheckDigit = QStringLiteral("6");
        QCOMPARE(wallet::taxDetailsAccountLine(a), QStringLiteral("12345 - 6"));
        a.accountCheckDigit = QStringLiteral("7");
        QCOMPARE(wallet::reviewAccountLine(a), QStringLiteral("12345 7"));
        a.accountCheckDigit.clear();
        QCOMPARE(wallet::taxDetailsAccountLine(a), QStringLiteral("12345 "));
        QCOMPARE(wallet::bankAccountTypeLabel(QStringLiteral("checking")), QStringLiteral("Conta Corrente"));
        QCOMPARE(wallet::bankAccountTypeLabel(QStringLiteral("Savings")), QStringLiteral("Tipo de Conta Desconhecido"));
    }

    // The list lower-cases; the receipt matches exactly and falls back to the code itself.
    void withdrawalLabels() {
        QCOMPARE(wallet::withdrawalRowLabel(QStringLiteral("TRANSFER")), QStringLiteral("Transferência"));
        QCOMPARE(wallet::withdrawalRowLabel(QStringLiteral("Payable")), QStringLiteral("Pagamento recebido"));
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
        QCOMPARE(getKYCStatusDescription(QStringLiteral("Approved"), QStringLiteral("OK")),
                 QStringLiteral("Parabéns! Sua afiliação foi aprovada e você já pode utilizar normalmente nosso sistema de "
                                "pagamentos."));
        // A known status with another reason has no text of its own.
        QCOMPARE(getKYCStatusDescription(QStringLiteral("pending"), QStringLiteral("ok")),
                 QStringLiteral("Status em análise. Entre em contato conosco se tiver dúvidas."));
        QCOMPARE(getKYCInfoText(QStringLiteral("pending"), QStringLiteral("pending")).split(QLatin1Char('\n')).size(), 3);
        QVERIFY(getKYCInfoText(QStringLiteral("PENDING"), QStringLiteral("in_analysis"))
                    .startsWith(QStringLiteral("• O processo de análise pode levar de 1 a 3 dias úteis\n")));
        QVERIFY(shouldShowKYCInfo(QStringLiteral("Partially_Denied")));
        QVERIFY(!shouldShowKYCInfo(QStringLiteral("approved")));
        QCOMPARE(getKYCStatusColor(QStringLiteral("Pending")), KycTone::warning);
        QCOMPARE(getKYCStatusColor(QStringLiteral("refused")), KycTone::neutral);
        QCOMPARE(getKYCStatusIcon(QStringLiteral("DENIED")), QStringLiteral("EvaIcons.closeCircleOutline"));
        // The badge alone takes the status as sent.
        QCOMPARE(kycBadgeLabel(QStringLiteral("pending")), QStringLiteral("Pendente"));
        QCOMPARE(kycBadgeLabel(QStringLiteral("Pending")), QStringLiteral("Status Desconhecido"));
    }
};

VELMAR_TEST_MAIN(TestWithdrawalRules)
#include "tst_withdrawal_rules.moc"
