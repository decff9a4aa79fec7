/*
 * Checks the rules that turn a transaction's type and status into what a list row shows. The
 * amount is computed from a whole record read from JSON, while label, tone and icon need only the
 * two texts. The same display texts appear in the value sets, whose order and fallback are checked
 * last.
 */
#include "tests/support/test_support.h"

#include "core/features/finance/domain/rules/transaction_presentation.h"

using namespace velmar;
using namespace velmar::finance;

// How a transaction reads in the lists: sign, label, tone and icon from type and status.
class TestTransactionPresentation : public QObject {
    Q_OBJECT
private slots:
    // An open transaction shows its amount, so the first row gives 500 and ignores the 700. A paid
    // one shows the paid value, 525 rather than 500, and falls back to the amount when there is
    // none. Income counts as positive, expenses and transfers as negative.
    void signedAmount_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<qint64>("shown");
        QTest::newRow("open income shows its amount") << R"({"type":"income","status":"open","amount":500,"transactionAmount":700})" << qint64(500);
        QTest::newRow("open expense is negative") << R"({"type":"expense","status":"open","amount":500})" << qint64(-500);
        QTest::newRow("paid shows what was paid") << R"({"type":"expense","status":"paid","amount":500,"transactionAmount":525})" << qint64(-525);
        QTest::newRow("paid without paid value shows the amount") << R"({"type":"income","status":"paid","amount":500})" << qint64(500);
        // A reversal turns the recorded value round: 300 for an income shows as -300, and in the
        // next row -300 for an expense shows as 300.
        QTest::newRow("reversal of an income is negative") << R"({"type":"income","status":"reversal","amount":300,"transactionAmount":300})" << qint64(-300);
        QTest::newRow("reversal of an expense is positive") << R"({"type":"expense","status":"reversal","amount":300,"transactionAmount":-300})" << qint64(300);
        QTest::newRow("a transfer goes out") << R"({"type":"transfer","status":"paid","amount":100,"transactionAmount":100})" << qint64(-100);
    }
    void signedAmount() {
        QFETCH(QString, json);
        QFETCH(qint64, shown);
        // The finance:: prefix is needed because the test method of the same name hides the free
        // function inside this class.
        QCOMPARE(finance::signedAmount(TransactionFinanceEntity::fromMap(Json::parse(json.toStdString()))), shown);
    }

    // Type matters only for paid and open transactions, where it picks the icon; it also sets the
    // tone once paid and the label while open. The other statuses here share the warning tone and
    // the pending icon.
    void statusToneAndIcon_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("tone");
        QTest::addColumn<QString>("icon");
        QTest::newRow("paid income") << "income" << "paid" << "Pago" << "success" << "income";
        QTest::newRow("paid expense") << "expense" << "paid" << "Pago" << "error" << "expense";
        QTest::newRow("open income") << "income" << "open" << "A receber" << "warning" << "income";
        QTest::newRow("open expense") << "expense" << "open" << "A pagar" << "warning" << "expense";
        QTest::newRow("canceled") << "income" << "canceled" << "Cancelado" << "warning" << "pending";
        QTest::newRow("reversal") << "expense" << "reversal" << "Estorno" << "warning" << "pending";
        QTest::newRow("adjusted") << "expense" << "adjusted" << "Estornado" << "warning" << "pending";
        QTest::newRow("adjusted paid") << "income" << "adjustedPaid" << "Pagamento Estornado" << "warning" << "pending";
        QTest::newRow("unknown shows itself") << "income" << "failed" << "failed" << "warning" << "pending";
    }
    void statusToneAndIcon() {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(QString, label);
        QFETCH(QString, tone);
        QFETCH(QString, icon);
        QCOMPARE(statusLabel(type, status), label);
        // The tone passes through toneName so that the rows can state it as plain text.
        QCOMPARE(toneName(toneOf(type, status)), tone);
        QCOMPARE(iconOf(type, status), icon);
    }

    void valueSetsKeepTheirOrderAndLabels() {
        QCOMPARE(paymentMethods().size(), 9);
        QCOMPARE(paymentMethods().first().value, QStringLiteral("cash"));
        QCOMPARE(labelIn(paymentMethods(), "bankSlip"), QStringLiteral("Boleto Bancário"));
        QCOMPARE(labelIn(transactionStatuses(), "adjustedPaid"), QStringLiteral("Pagamento Estornado"));
        QCOMPARE(labelIn(recurrenceTypes(), "weekly"), QStringLiteral("Semanal"));
        // "overdue" is not among the transaction types, so labelIn gives the value itself back.
        QCOMPARE(labelIn(transactionTypes(), "overdue"), QStringLiteral("overdue"));
    }
};

VELMAR_TEST_MAIN(TestTransactionPresentation)
#include "tst_transaction_presentation.moc"
