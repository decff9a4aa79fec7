/*
 * Checks the account pages' calculation and wording rules by passing literal values in and
 * comparing the results. In the table-driven tests a _data slot fills named columns, and the slot
 * it is named after runs once per row and fetches those columns by name and type. Tests that
 * depend on local time run their checks inside inZoneForAccountRules, which changes the
 * process-wide TZ variable and restores it before the test returns. Payment cards and payer rows
 * are built from JSON text, so those tests also pass through the entities' fromMap.
 */
#include "tests/support/test_support.h"

#include "core/features/payment/domain/rules/account_rules.h"

#include <QTimeZone>

#include <ctime>

using namespace velmar;
using namespace velmar::account;

namespace {
// Runs body with the process in another time zone, then restores it.
template <typename F>
void inZoneForAccountRules(const char* zone, F body) {
    // TZ belongs to the whole process, so the old value is read before it is overwritten. An unset
    // variable reads as an empty array, and the restore below then removes TZ instead of setting
    // it to nothing.
    const QByteArray before = qgetenv("TZ");
    qputenv("TZ", zone);
    // The C library keeps its own copy of the zone data, and tzset makes it read TZ again. The
    // call after the restore matters just as much, or later tests could go on in the borrowed
    // zone.
    tzset();
    // A failing QCOMPARE inside the body returns from the lambda only, so control still comes back
    // here and the old zone is restored.
    body();
    if (before.isEmpty()) qunsetenv("TZ");
    else qputenv("TZ", before);
    tzset();
}
// The daily balance is derived as income - outcome - fee, so 60000, 10000 and 1500 give 48500. The
// account balance is passed in separately and nothing ties it to the other figures, so a caller
// has to keep them consistent itself.
OperationDayEntity accountDay(const char* day, qint64 income, qint64 outcome, qint64 fee, qint64 balance) {
    OperationDayEntity d;
    d.day = QString::fromLatin1(day);
    d.income = income;
    d.outcome = outcome;
    d.fee = fee;
    d.dailyBalance = income - outcome - fee;
    d.balanceInAccount = balance;
    return d;
}
}  // namespace

// The account pages' rules: paging, amounts, discount, day bounds, totals, hours and labels.
class TestAccountRules : public QObject {
    Q_OBJECT
private slots:
    // The expected page is the number of started pages of 200, plus one: 199 and 200 loaded rows
    // both give 2, while 201 and 400 both give 3. A short page counts as a whole one.
    void pageNumbers_data() {
        QTest::addColumn<qint64>("loaded");
        QTest::addColumn<qint64>("page");
        QTest::newRow("none") << qint64(0) << qint64(1);
        QTest::newRow("one short page") << qint64(199) << qint64(2);
        QTest::newRow("a full page") << qint64(200) << qint64(2);
        QTest::newRow("one more") << qint64(201) << qint64(3);
        QTest::newRow("two pages") << qint64(400) << qint64(3);
    }
    void pageNumbers() {
        QFETCH(qint64, loaded);
        QFETCH(qint64, page);
        QCOMPARE(payablesPage(loaded), page);
    }

    void discounts_data() {
        QTest::addColumn<qint64>("charge");
        QTest::addColumn<qint64>("receivable");
        QTest::addColumn<QString>("percent");  // "" for no discount
        QTest::addColumn<qint64>("cents");
        QTest::newRow("five percent") << qint64(10000) << qint64(9500) << "5.0" << qint64(500);
        QTest::newRow("a third") << qint64(300) << qint64(200) << "33.33333333333333" << qint64(100);
        QTest::newRow("a tenth") << qint64(1000) << qint64(999) << "0.1" << qint64(1);
        QTest::newRow("equal amounts") << qint64(1000) << qint64(1000) << "" << qint64(0);
        QTest::newRow("receivable above the charge") << qint64(1000) << qint64(1200) << "" << qint64(0);
        // The difference is positive here, 0 - (-50) = 50, but a zero charge can't be the base of
        // a percentage, so no discount is expected.
        QTest::newRow("no charge amount") << qint64(0) << qint64(-50) << "" << qint64(0);
    }
    void discounts() {
        QFETCH(qint64, charge);
        QFETCH(qint64, receivable);
        QFETCH(QString, percent);
        QFETCH(qint64, cents);
        const auto d = discountOf(charge, receivable);
        QCOMPARE(d.has_value(), !percent.isEmpty());
        if (d) {
            QCOMPARE(d->percentText, percent);
            QCOMPARE(d->cents, cents);
        }
    }

    // An absent side counts as 0, and the result may go below zero: nothing less 99 is -99, not 0.
    void netAmounts() {
        QCOMPARE(netAmount(15000, 447), 14553);
        QCOMPARE(netAmount(std::nullopt, 99), -99);
        QCOMPARE(netAmount(std::nullopt, std::nullopt), 0);
    }

    // Local midnight to 23:59:59, in UTC: at UTC−3 and across a daylight-saving change.
    void dayBoundsInZones_data() {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("first");
        QTest::addColumn<QDate>("last");
        QTest::addColumn<QString>("startIso");
        QTest::addColumn<QString>("endIso");
        // São Paulo is three hours behind UTC, so 7 March starts at 03:00Z and 14 March ends at
        // 02:59:59Z on the 15th. Both dates are included, which makes eight days.
        QTest::newRow("UTC-3, a week") << QByteArray("America/Sao_Paulo") << QDate(2025, 3, 7) << QDate(2025, 3, 14)
                                       << "2025-03-07T03:00:00.000Z" << "2025-03-15T02:59:59.000Z";
        QTest::newRow("UTC-3, one day") << QByteArray("America/Sao_Paulo") << QDate(2025, 3, 14) << QDate(2025, 3, 14)
                                        << "2025-03-14T03:00:00.000Z" << "2025-03-15T02:59:59.000Z";
        // Berlin moves from UTC+1 to UTC+2 on 30 March 2025, so the range opens at 23:00Z the
        // evening before and closes at 21:59:59Z. These two days last 47 hours; adding 24 hours
        // per day to the start would overshoot the end by one.
        QTest::newRow("summer time starts inside") << QByteArray("Europe/Berlin") << QDate(2025, 3, 29) << QDate(2025, 3, 30)
                                                   << "2025-03-28T23:00:00.000Z" << "2025-03-30T21:59:59.000Z";
    }
    void dayBoundsInZones() {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, first);
        QFETCH(QDate, last);
        QFETCH(QString, startIso);
        QFETCH(QString, endIso);
        inZoneForAccountRules(zone.constData(), [&] {
            const DayBounds b = dayBounds(first, last);
            QCOMPARE(b.startIso(), startIso);
            QCOMPARE(b.endIso(), endIso);
            QCOMPARE(b.startEpochMs(), QString::number(QDateTime::fromString(startIso, Qt::ISODateWithMs).toMSecsSinceEpoch()));
            // The last second belongs to the range, so its length is end - start + 1000 ms. With
            // the start already matched above, an equal length also fixes the end.
            QCOMPARE(b.endEpochMs().toLongLong() - b.startEpochMs().toLongLong() + 1000,
                     QDateTime::fromString(endIso, Qt::ISODateWithMs).toMSecsSinceEpoch() + 1000 -
                         QDateTime::fromString(startIso, Qt::ISODateWithMs).toMSecsSinceEpoch());
        });
    }

    void periodTotalsAndPreviousDay() {
        // The second day closes at 48500 + 40000 - 20000 - 1000 = 67500, while its own daily
        // balance is only 19000. That gap shows which of the two fields the lookup for position 2
        // reads.
        const QList<OperationDayEntity> days{accountDay("2025-03-01", 60000, 10000, 1500, 48500),
                                             accountDay("2025-03-02", 40000, 20000, 1000, 67500),
                                             accountDay("2025-03-03", 0, 0, 0, 0)};
        const PeriodTotals t = totalsOf(days);
        QCOMPARE(t.income, 100000);
        QCOMPARE(t.outcome, 30000);
        QCOMPARE(t.fee, 2500);
        QCOMPARE(t.net, 67500);
        QCOMPARE(totalsOf({}).net, 0);
        // The second argument is the position of the selected day, and the result is the account
        // balance of the day before it. No selection, the first day and a position past the end,
        // such as 9 in a list of three, give 0.
        QCOMPARE(previousDayBalance(days, std::nullopt), 0);
        QCOMPARE(previousDayBalance(days, 0), 0);
        QCOMPARE(previousDayBalance(days, 1), 48500);
        QCOMPARE(previousDayBalance(days, 2), 67500);
        QCOMPARE(previousDayBalance(days, 9), 0);
    }

    // Local hours, like the rows: at UTC−3 09:10Z is 06h.
    void operationsPerLocalHour() {
        // At UTC-3, 12:10Z and 12:50Z both fall in hour 9 and 17:00Z in hour 14. The last of these
        // is on another date, so grouping goes by hour alone. Empty and unreadable times are left
        // out, not counted under hour 0.
        inZoneForAccountRules("America/Sao_Paulo", [] {
            QList<OperationPaymentEntity> ops;
            for (const char* at : {"2025-03-14T12:10:00.000Z", "2025-03-14T12:50:00.000Z", "2025-03-13T17:00:00.000Z",
                                   "", "amanhã"}) {
                OperationPaymentEntity op;
                op.createdAt = QString::fromLatin1(at);
                ops << op;
            }
            const auto hours = operationsPerHour(ops);
            QCOMPARE(hours.size(), 2);
            QCOMPARE(hours.at(0), qMakePair(9, 2));
            QCOMPARE(hours.at(1), qMakePair(14, 1));
            QVERIFY(operationsPerHour({}).isEmpty());
        });
    }

    // Shares are rounded to one decimal, so 2000 of 3000 becomes 66.7%. A zero total gives 0.0%
    // instead of a division by zero.
    void shareTitles() {
        QCOMPARE(shareTitle(2000, 3000), QStringLiteral("66.7%"));
        QCOMPARE(shareTitle(1000, 3000), QStringLiteral("33.3%"));
        QCOMPARE(shareTitle(0, 0), QStringLiteral("0.0%"));
    }

    void statusCards_data() {
        QTest::addColumn<QString>("json");
        QTest::addColumn<QString>("title");  // "" for none
        QTest::addColumn<bool>("error");
        // This payment is a refund, negative and canceled at once, and the refund card has to win.
        // In the next row the negative amount wins over a paid status. The failed row has no
        // amount, which must not count as negative.
        QTest::newRow("refund wins") << R"({"paymentType": "refund", "amount": -5, "status": "canceled"})" << "Reembolso Processado" << true;
        QTest::newRow("negative") << R"({"amount": -500, "status": "paid"})" << "Valor Negativo" << true;
        QTest::newRow("canceled") << R"({"amount": 500, "status": "canceled"})" << "Pagamento Cancelado" << false;
        QTest::newRow("failed") << R"({"status": "failed"})" << "Pagamento Falhou" << false;
        QTest::newRow("approved") << R"({"amount": 500, "status": "waiting_funds"})" << "" << false;
    }
    void statusCards() {
        QFETCH(QString, json);
        QFETCH(QString, title);
        QFETCH(bool, error);
        const auto card = statusCardOf(PayablePaymentEntity::fromMap(Json::parse(json.toStdString())));
        QCOMPARE(card.has_value(), !title.isEmpty());
        if (card) {
            QCOMPARE(card->title, title);
            QCOMPARE(card->error, error);
        }
    }

    void payerRowsFollowTheirValues() {
        const auto labels = [](const char* json) {
            QStringList out;
            for (const auto& r : payerRows(TransactionPaymentEntity::fromMap(Json::parse(json)))) out << r.label + "=" + r.value;
            return out;
        };
        QCOMPARE(labels(R"({"card": {"holderName": "ANA", "brand": "Visa", "lastFourDigits": "1111"}})"),
                 QStringList({"Nome no cartão=ANA", "Bandeira=Visa", "Número=•••• 1111"}));
        // A blank document loses its row, but an empty bank account object still counts as present
        // and shows Sem nome for its missing name. Payer rows come before card rows, and the
        // missing holder and digits add none.
        QCOMPARE(labels(R"({"payer": {"name": "Ana", "document": " ", "bankAccount": {}}, "card": {"brand": "Elo"}})"),
                 QStringList({"Nome=Ana", "Banco=Sem nome", "Bandeira=Elo"}));
        QCOMPARE(labels(R"({"payer": {"name": "null"}})"), QStringList());
        QCOMPARE(labels("{}"), QStringList());
    }

    // Each label table as rows: code, the function, the label.
    void labels_data() {
        // Tables differ in how they treat case and unknown codes. The payable and operation
        // receipt tables are case-sensitive and return an unknown code unchanged, such as Paid or
        // Transfer. The operation and explanation tables accept PAYABLE or AVAILABLE and answer
        // Status Desconhecido for a code they don't know.
        QTest::addColumn<QString>("table");
        QTest::addColumn<QVariant>("code");  // invalid: absent
        QTest::addColumn<QString>("label");
        QTest::newRow("row status") << "payable" << QVariant("waiting_funds") << "Aprovado";
        QTest::newRow("row method") << "payable" << QVariant("boleto") << "Boleto bancário";
        QTest::newRow("row boleto still creating") << "payable" << QVariant("processing") << "Boleto ainda está em etapa de criação";
        QTest::newRow("row canceled, as on its details") << "payable" << QVariant("canceled") << "Cancelado";
        QTest::newRow("row unknown") << "payable" << QVariant("Paid") << "Paid";
        QTest::newRow("row absent") << "payable" << QVariant() << "";
        QTest::newRow("row title") << "type" << QVariant("credit") << "Pagamento recebido";
        QTest::newRow("row title chargeback") << "type" << QVariant("chargeback_refund") << "Chargeback cancelado";
        QTest::newRow("details refund") << "details" << QVariant("refund") << "Reembolso";
        QTest::newRow("details review") << "details" << QVariant("pending_review") << "Pendente de revisão";
        QTest::newRow("receipt boleto") << "receipt" << QVariant("boleto") << "Boleto Bancário";
        QTest::newRow("receipt blocked") << "receipt" << QVariant("blocked") << "Bloqueado";
        QTest::newRow("operation receipt payable") << "opReceipt" << QVariant("payable") << "Pagamento realizado";
        QTest::newRow("operation receipt chargeback") << "opReceipt" << QVariant("chargeback") << "Estorno";
        QTest::newRow("operation receipt case kept") << "opReceipt" << QVariant("Transfer") << "Transfer";
        QTest::newRow("movement type") << "movement" << QVariant("payable") << "Pagamento";
        QTest::newRow("movement ted") << "movement" << QVariant("ted") << "TED";
        QTest::newRow("statement payable, capitals") << "operation" << QVariant("PAYABLE") << "Pagamento recebido";
        QTest::newRow("list payable") << "operationMade" << QVariant("payable") << "Pagamento realizado";
        QTest::newRow("operation unknown") << "operation" << QVariant("other") << "Status Desconhecido";
        QTest::newRow("operation status") << "operation" << QVariant("Available") << "Concluído";
        QTest::newRow("method exact") << "method" << QVariant("credit_card") << "Cartão de Crédito";
        QTest::newRow("method other case") << "method" << QVariant("PIX") << "PIX";
        QTest::newRow("method other case 2") << "method" << QVariant("Boleto") << "Boleto";
        QTest::newRow("status title") << "explanation" << QVariant("AVAILABLE") << "Saldo disponível";
        QTest::newRow("status unknown") << "explanation" << QVariant("frozen") << "Status Desconhecido";
        // These codes join type and status with a bar. A refund waiting for funds gets the clock
        // and a paid refund the slash, so a pending status goes before the type.
        QTest::newRow("icon pending") << "payableIcon" << QVariant("refund|waiting_funds") << "EvaIcons.clockOutline";
        QTest::newRow("icon failed") << "payableIcon" << QVariant("credit|failed") << "EvaIcons.questionMarkCircleOutline";
        QTest::newRow("icon refund") << "payableIcon" << QVariant("refund|paid") << "EvaIcons.slashOutline";
        QTest::newRow("icon reversal") << "payableIcon" << QVariant("chargeback_refund|prepaid") << "EvaIcons.undoOutline";
        QTest::newRow("icon swap") << "operationIcon" << QVariant("TRANSFER") << "EvaIcons.swapOutline";
        QTest::newRow("icon unknown") << "operationIcon" << QVariant("") << "EvaIcons.questionMarkCircleOutline";
    }
    void labels() {
        QFETCH(QString, table);
        QFETCH(QVariant, code);
        QFETCH(QString, label);
        // An invalid QVariant becomes an empty optional, which keeps absent apart from empty text.
        // Functions that take plain text receive v, where the two look alike.
        const std::optional<QString> c = code.isValid() ? std::optional<QString>(code.toString()) : std::nullopt;
        const QString v = c.value_or(QString());
        QString got;
        // A new table needs a branch here as well as its rows. With an unmatched name got stays
        // empty, and a row that expects a label fails.
        if (table == "payable") got = payableLabel(c);
        else if (table == "type") got = payableTypeLabel(c);
        else if (table == "details") got = payableDetailsLabel(c);
        else if (table == "receipt") got = paymentReceiptLabel(c);
        else if (table == "opReceipt") got = operationReceiptLabel(c);
        else if (table == "movement") got = movementTypeLabel(c);
        else if (table == "operation") got = operationLabel(v);
        else if (table == "operationMade") got = operationLabel(v, OperationWording::made);
        else if (table == "method") got = operationMethodLabel(c);
        else if (table == "explanation") got = balanceStatusExplanation(v).title;
        else if (table == "payableIcon") got = payableIcon(v.section('|', 0, 0), v.section('|', 1));
        else if (table == "operationIcon") got = operationIcon(v);
        QCOMPARE(got, label);
    }
};

VELMAR_TEST_MAIN(TestAccountRules)
#include "tst_account_rules.moc"
