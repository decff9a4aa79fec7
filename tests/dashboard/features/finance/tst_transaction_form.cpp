/*
 * Tests the transaction form from its plain functions up to the controller that the page uses. The
 * first tests fill a TransactionForm by hand and check the recurrence summary, the received value,
 * the order of the checks and the JSON bodies built from the form. The later ones drive
 * TransactionFinanceCrudPageController: initState comes first, after setRecord for an edit, and
 * then the lists, the first-account dialog, saving and removal run against scripted replies on
 * m_gw. Navigation is captured by RecordingNavigator and error dialogs by a spy on the shared
 * ErrorSink. Amounts are whole cents, and dates typed in the form are dd/MM/yyyy texts.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/shared/utils/qz_format.h"
#include "tests/support/recording_navigator.h"
#include "tests/support/sample_service.h"
#include "dashboard/features/finance/transaction_finance_crud_page_controller.h"
#include "dashboard/features/finance/transaction_form.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The checks compare with the current day, so test dates are given as distances from today and do
// not go stale.
QString txFormDay(int daysFromToday) { return QDate::currentDate().addDays(daysFromToday).toString("dd/MM/yyyy"); }

// A new form that passes every check: a category chosen, dates today.
TransactionForm validTxForm() {
    // The account is filled in below as well, since in this form no controller is there to select
    // the first one.
    TransactionForm f = newTransactionForm(QDate::currentDate());
    f.categoryId = QStringLiteral("cat-1");
    f.accountId = QStringLiteral("acc-1");
    f.amount = 10000;
    return f;
}

// A paid, late expense with a monthly recurrence of 12 times. Its figures agree with each other:
// 10000 plus 200 interest plus 100 fines is the 10300 received, and the payment on the 15th is
// after the due day on the 10th.
TransactionFinanceEntity storedTx(const Json& extra = Json::object()) {
    Json map{{"_id", "tx-9"},
             {"type", "expense"},
             {"status", "paid"},
             {"amount", 10000},
             {"transactionAmount", 10300},
             {"interest", 200},
             {"fines", 100},
             {"dueDate", "2026-03-10T03:00:00.000Z"},
             {"competenceDate", "2026-03-01T03:00:00.000Z"},
             {"paymentDate", "2026-03-15T03:00:00.000Z"},
             {"account", {{"_id", "acc-2"}, {"nickname", "Caixa"}}},
             {"category", {{"_id", "cat-3"}, {"name", "Energia"}}},
             {"paymentMethod", "pix"},
             {"isRecurring", true},
             {"recurrenceType", "monthly"},
             {"recurrenceInterval", 1},
             {"recurrenceCount", 12}};
    // The update replaces top-level keys as a whole, so an extra category of plain text takes the
    // place of the nested object and turns it into a bare id.
    map.update(extra);
    return TransactionFinanceEntity::fromMap(map);
}

std::string txParam(const GatewayRequest& r, const std::string& key) {
    // An absent parameter gives an empty text, so a comparison fails with a readable message
    // instead of an exception.
    const auto it = r.params.find(key);
    return it == r.params.end() ? std::string() : it->second;
}
}  // namespace

// The transaction form: what it computes while typed in, the ordered checks, the two bodies,
// and the controller's loads, first-account flow, save and removal against the gateway.
class TestTransactionForm : public test::FinanceTestCase {
    Q_OBJECT
    void startEach() override {
        // The base set-up runs first and the user is put in place on top of it, so nothing the
        // base does to the stores can undo that.
        FinanceTestCase::startEach();
        userSM()->setCurrentUser(User::fromMap(Json{{"_id", "u-admin"}, {"name", "Ana"}}));
    }

private slots:
    void summarySpeaksOfTheRecurrence_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("interval");
        QTest::addColumn<bool>("byDate");
        QTest::addColumn<QString>("endOrCount");
        QTest::addColumn<QString>("summary");
        // The unit follows the interval, meses for 2 and mês for 1, and the end is worded from
        // either the count or the date, depending on byDate.
        QTest::newRow("monthly by count") << "monthly" << "2" << false << "12" << "A transação será repetida a cada 2 meses, por 12 vezes";
        QTest::newRow("one week until a date") << "weekly" << "1" << true << "31/12/2026" << "A transação será repetida a cada 1 semana, até 31/12/2026";
        QTest::newRow("empty interval is 1") << "yearly" << "" << true << "" << "A transação será repetida a cada 1 ano, com data de término não definida";
        // A recurrence has to happen at least twice, so a count of 1 is treated like no count at
        // all.
        QTest::newRow("count under 2") << "monthly" << "1" << false << "1" << "A transação será repetida a cada 1 mês, com quantidade de ocorrências indefinida";
        // Without a type the summary uses a neutral unit that stays singular even for 3, and a
        // count that is not a number reads as undefined.
        QTest::newRow("no type yet") << "" << "3" << false << "x" << "A transação será repetida a cada 3 período, com quantidade de ocorrências indefinida";
    }
    void summarySpeaksOfTheRecurrence() {
        QFETCH(QString, type);
        QFETCH(QString, interval);
        QFETCH(bool, byDate);
        QFETCH(QString, endOrCount);
        QFETCH(QString, summary);
        TransactionForm f;
        // The type is optional, so the empty text in the table leaves it unset instead of storing
        // an empty type.
        if (!type.isEmpty()) f.recurrenceType = type;
        f.recurrenceInterval = interval;
        // The last text of the row goes either to the end date or to the count, matching the limit
        // chosen here; the other field keeps its default.
        f.limitByEndDate = byDate;
        (byDate ? f.recurrenceEndDate : f.recurrenceCount) = endOrCount;
        QCOMPARE(recurrenceSummary(f), summary);
    }

    void receivedValueAndLateRule_data() {
        QTest::addColumn<QString>("due");
        QTest::addColumn<QString>("paid");
        QTest::addColumn<qint64>("discount");
        QTest::addColumn<bool>("late");
        QTest::addColumn<qint64>("received");
        QTest::addColumn<qint64>("discountAfter");
        // Late payment adds the charges and takes off the discount: 10000 + 200 + 100 - 50 =
        // 10250. Paid on the due day, the same form gives 10000 - 50 = 9950.
        QTest::newRow("late: interest and fines count") << "10/03/2026" << "11/03/2026" << qint64(50) << true << qint64(10250) << qint64(50);
        QTest::newRow("on the due day: cleared") << "10/03/2026" << "10/03/2026" << qint64(50) << false << qint64(9950) << qint64(50);
        QTest::newRow("no payment date: cleared") << "10/03/2026" << "" << qint64(0) << false << qint64(10000) << qint64(0);
        // With no real due day there is nothing to be late against, so the form counts as on time
        // and the charges do not enter the value.
        QTest::newRow("a day that does not exist") << "31/02/2026" << "11/03/2026" << qint64(0) << false << qint64(10000) << qint64(0);
        // A discount of 15000 on 10000 is cut to 10000, so the received value stops at 0 and does
        // not turn negative.
        QTest::newRow("discount above the amount") << "10/03/2026" << "10/03/2026" << qint64(15000) << false << qint64(0) << qint64(10000);
    }
    void receivedValueAndLateRule() {
        QFETCH(QString, due);
        QFETCH(QString, paid);
        QFETCH(qint64, discount);
        QFETCH(bool, late);
        QFETCH(qint64, received);
        QFETCH(qint64, discountAfter);
        TransactionForm f;
        f.amount = 10000;
        f.interest = 200;
        f.fines = 100;
        f.discount = discount;
        f.dueDate = due;
        f.paymentDate = paid;
        // The late flag has to be settled before the value is worked out, because interest and
        // fines count only for a late payment.
        updatePaidLate(f);
        updateReceivedValue(f);
        QCOMPARE(f.isPaidLate, late);
        QCOMPARE(f.receivedValue, received);
        QCOMPARE(f.discount, discountAfter);
    }

    void checksRunInTheirOrder_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<QString>("message");
        // In these rows a change is a list of parts separated by semicolons, a bare flag or
        // key=value. For dates a whole number means days from today, so due=-1 is yesterday.
        QTest::newRow("valid") << "" << "";
        QTest::newRow("short description") << "description=ab" << "A descrição deve ter pelo menos 3 caracteres.";
        // Length is measured after trimming: the six typed characters leave two.
        QTest::newRow("short once trimmed") << "description=  ab  " << "A descrição deve ter pelo menos 3 caracteres.";
        QTest::newRow("three letters pass") << "description=abc" << "";
        QTest::newRow("recurring without type") << "recurring;type=" << "Selecione o tipo de recorrência";
        QTest::newRow("empty interval") << "recurring;interval=" << "Intervalo deve ser maior que zero";
        QTest::newRow("count of 1") << "recurring;count=1" << "Quantidade de ocorrências deve ser maior que 1";
        QTest::newRow("count of 2") << "recurring;count=2" << "";
        QTest::newRow("by date without one") << "recurring;byDate" << "Informe a data fim da recorrência";
        // An existing record's recurrence is not checked again, so the empty count that would stop
        // a new form passes here.
        QTest::newRow("an edit keeps its recurrence") << "editing;recurring;count=" << "";
        QTest::newRow("no category") << "category=" << "É necessário informar uma categoria para o lançamento.";
        QTest::newRow("no day 31/02") << "due=31/02/2026" << "Data(s) inválida(s). Verifique as datas informadas.";
        // The payment text must be readable even though this form is not marked as paid.
        QTest::newRow("payment text unreadable") << "payment=12/1" << "Data(s) inválida(s). Verifique as datas informadas.";
        QTest::newRow("due before competence") << "due=-1" << "A data de vencimento não pode ser anterior à data de competência.";
        QTest::newRow("new, paid before competence") << "paid;payment=-1" << "A data de pagamento/recebimento não pode ser anterior à data de competência.";
        // The competence rule for the payment date holds for new forms alone; the same date on an
        // edit passes.
        QTest::newRow("edited, paid before competence") << "editing;paid;payment=-1" << "";
        QTest::newRow("edited, paid tomorrow") << "editing;paid;payment=1;due=1" << "A data de pagamento/recebimento não pode ser uma data futura.";
        // The rule against a future payment is the reverse case: it stops an edit but lets a new
        // form through.
        QTest::newRow("new, paid tomorrow") << "paid;payment=1" << "";
        // The payment date is still today and so lies before this competence date, but the form is
        // unpaid and the comparison is skipped.
        QTest::newRow("new, unpaid, future competence") << "competence=3;due=3" << "";
    }
    void checksRunInTheirOrder() {
        QFETCH(QString, change);
        QFETCH(QString, message);
        TransactionForm f = validTxForm();
        // Texts such as 31/02/2026 or 12/1 do not convert to a whole number and are passed on as
        // typed, which is how the invalid dates get into the form.
        const auto dayOrText = [](const QString& v) {
            bool ok = false;
            const int days = v.toInt(&ok);
            return ok ? txFormDay(days) : v;
        };
        // Parts are applied from left to right, so recurring has to come before the part that
        // spoils one of its fields.
        for (const QString& part : change.split(';', Qt::SkipEmptyParts)) {
            const QString key = part.section('=', 0, 0);
            const QString value = part.section('=', 1);
            if (key == "description") f.description = value;
            else if (key == "recurring") {
                // The flag fills in a complete, valid recurrence of 3 times, so that whatever
                // follows it is the single thing wrong.
                f.isRecurring = true;
                f.recurrenceType = QStringLiteral("monthly");
                f.recurrenceInterval = "1";
                f.limitByEndDate = false;
                f.recurrenceCount = "3";
            } else if (key == "type") f.recurrenceType.reset();
            else if (key == "interval") f.recurrenceInterval = value;
            else if (key == "count") f.recurrenceCount = value;
            else if (key == "byDate") f.limitByEndDate = true;
            else if (key == "editing") f.editing = true;
            else if (key == "category") f.categoryId = value;
            else if (key == "due") f.dueDate = dayOrText(value);
            else if (key == "competence") f.competenceDate = dayOrText(value);
            else if (key == "payment") f.paymentDate = dayOrText(value);
            else if (key == "paid") f.isPaid = true;
        }
        // No problem is an empty optional, which the table writes as an empty message. When there
        // is one, it is the exact text shown to the user.
        QCOMPARE(transactionProblem(f, QDate::currentDate()).value_or(QString()), message);
    }

    void serviceDayIsLocalMidnightInUtc() {
        const QString text = serviceDay(QDate(2024, 5, 10));
        QVERIFY(text.endsWith(".000Z"));
        // Reading the text back in local time makes the check independent of the machine's time
        // zone; a plain date stamped as UTC would come back at another hour wherever the offset is
        // not zero.
        const QDateTime back = QDateTime::fromString(text, Qt::ISODateWithMs).toLocalTime();
        QCOMPARE(back.date(), QDate(2024, 5, 10));
        QCOMPARE(back.time(), QTime(0, 0));
    }

    void insertBodyFollowsThePaidState() {
        TransactionForm f = validTxForm();
        Json unpaid = FinanceApi::insertTransactionBody(insertRequestOf(f, "ibe-001", "u-admin"));
        QVERIFY(unpaid["status"] == "open");
        // An unpaid insert leaves out everything tied to payment as null, even the payment date
        // that the form holds, and a form that does not recur sends no recurrence details.
        for (const char* key : {"transactionAmount", "interest", "fines", "discount", "paymentDate", "costCenter",
                                "recurrenceType", "recurrenceCount", "recurrenceEndDate"})
            QVERIFY2(unpaid[key].is_null(), key);
        QVERIFY(unpaid["description"] == "");  // sent as typed, even empty
        QVERIFY(unpaid["user"] == "u-admin");
        QVERIFY(unpaid["isRecurring"] == false);

        f.isPaid = true;
        f.discount = 1000;
        // Setting a field of the form by hand recomputes nothing, so the value has to be brought
        // up to date here: 10000 - 1000 = 9000.
        updateReceivedValue(f);
        f.isRecurring = true;
        f.recurrenceType = QStringLiteral("monthly");
        f.recurrenceInterval = "1";
        f.recurrenceEndDate = "31/12/2026";
        const Json paid = FinanceApi::insertTransactionBody(insertRequestOf(f, "ibe-001", "u-admin"));
        QVERIFY(paid["status"] == "paid");
        QCOMPARE(paid["amount"].get<qint64>(), 10000);
        QCOMPARE(paid["transactionAmount"].get<qint64>(), 9000);
        QCOMPARE(paid["discount"].get<qint64>(), 1000);
        QVERIFY(paid["paymentDate"] == serviceDay(QDate::currentDate()).toStdString());
        // The end of the recurrence goes as it was typed, while the payment date just above is
        // converted to a UTC midnight.
        QVERIFY(paid["recurrenceEndDate"] == "31/12/2026");
        QVERIFY(paid["recurrenceCount"].is_null());
        // The interval is typed as text but sent as a number.
        QCOMPARE(paid["recurrenceInterval"].get<int>(), 1);
    }

    void anEditOpensFromItsRecordAndSendsItsRecurrenceBack() {
        // The form has no choice for barter, so it opens with other selected.
        const TransactionFinanceEntity stored = storedTx({{"paymentMethod", "barter"}});
        TransactionForm f = transactionFormOf(stored);
        QVERIFY(f.editing);
        QCOMPARE(f.paymentMethod.value_or(QString()), QStringLiteral("other"));
        // The stored UTC instant is shown as a day through the same conversion, so the expected
        // text follows the machine's time zone.
        QCOMPARE(f.dueDate, QzFormat::convertDate("2026-03-10T03:00:00.000Z", "dd/MM/yyyy"));
        QCOMPARE(f.receivedValue, 10300);
        QVERIFY(f.isPaid);
        // The stored recurrence has a count of 12 and no end date, so the form opens limited by
        // count.
        QVERIFY(!f.limitByEndDate);

        f.isPaid = false;
        f.recurrenceCount = "99";  // the form cannot change it; the stored one goes back
        // The update is built from the form and the stored record together, because some values
        // have to come from the record.
        const Json body = FinanceApi::updateTransactionBody(updateRequestOf(f, stored, "ibe-001"));
        QVERIFY(body["id"] == "tx-9");
        QVERIFY(body["status"] == "open");
        // Marking the record unpaid drops its charges, so the value falls from 10300 back to the
        // plain amount. An update sends 0 for interest and discount, where an unpaid insert sends
        // null.
        QCOMPARE(body["transactionAmount"].get<qint64>(), 10000);
        QCOMPARE(body["interest"].get<qint64>(), 0);
        QCOMPARE(body["discount"].get<qint64>(), 0);
        QVERIFY(body["paymentDate"].is_null());
        QVERIFY(body["category"] == "cat-3");
        QCOMPARE(body["recurrenceCount"].get<int>(), 12);
        QVERIFY(body["recurrenceType"] == "monthly");
    }

    void aNewFormLoadsTheAccountsAndSelectsTheFirst() {
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list"));
        TransactionFinanceCrudPageController c;
        c.initState();
        // The date and the zero value are there at once, before the list of accounts has been
        // answered.
        QCOMPARE(c.competenceDate(), txFormDay(0));
        QCOMPARE(c.receivedText(), QStringLiteral("R$ 0,00"));
        QTRY_VERIFY(!c.accountItems().isEmpty());
        // The selection is made by the controller when the list arrives; the test never picks an
        // account.
        QCOMPARE(c.accountId(), QStringLiteral("acc-1"));
        QCOMPARE(txParam(m_gw.lastRequest(), "limit"), std::string("60"));
    }

    void noAccountLeadsToTheAccountFormUntilOneExists() {
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list", "empty"));
        TransactionFinanceCrudPageController c;
        test::RecordingNavigator nav;
        // The first visit to the account form comes back with nothing and the second with a new
        // account, so the controller has to open that form again by itself.
        nav.answers << QVariant()
                    << QVariant::fromValue(AccountFinanceEntity::fromMap(Json{{"_id", "acc-new"}, {"nickname", "Nova"}}));
        QSignalSpy asked(&c, &TransactionFinanceCrudPageController::firstAccountDialogRequested);
        c.initState();
        QTRY_COMPARE(asked.count(), 1);
        // The dialog is answered once, yet both visits follow from it.
        c.answerFirstAccount(true);
        // The account the second visit came back with becomes the selection of the transaction
        // form.
        QTRY_COMPARE(c.accountId(), QStringLiteral("acc-new"));
        QCOMPARE(nav.calls, QStringList(2, QStringLiteral("push /igreja/ibe-001/manager/finance/accounts/new")));
        QVERIFY(!nav.calls.contains("pop"));
    }

    void givingUpTheFirstAccountClosesTheForm() {
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list", "empty"));
        TransactionFinanceCrudPageController c;
        test::RecordingNavigator nav;
        QSignalSpy asked(&c, &TransactionFinanceCrudPageController::firstAccountDialogRequested);
        c.initState();
        QTRY_COMPARE(asked.count(), 1);
        // Declining means no transaction can be filed, so the form has to close.
        c.answerFirstAccount(false);
        QTRY_VERIFY(nav.calls.contains("pop"));
        // The records run parallel to the calls, so the index of pop finds its result; an invalid
        // one tells the opener that nothing was saved.
        QVERIFY(!nav.records.at(nav.calls.indexOf("pop")).isValid());
    }

    void anEditLoadsItsListsOnTheFirstTap() {
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list"));
        m_gw.reply("GET", "finance/v1/category/list", m_fixtures.reply("finance/v1/category/list"));
        TransactionFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(storedTx()));
        c.initState();
        // The single item is the record's own category, named from the nested object, so no
        // request is needed before the field can be read.
        QCOMPARE(c.categoryItems().size(), 1);
        QVERIFY(c.categoryNeedsLoad());
        QCOMPARE(c.categoryId(), QStringLiteral("cat-3"));
        c.fetchCategories();
        QTRY_VERIFY(!c.categoryNeedsLoad());
        QVERIFY(c.categoryItems().size() > 1);
        QCOMPARE(c.categoryId(), QString());  // chosen again from the full list
        // Categories are asked for by type, and the record's own type is the one used.
        QCOMPARE(txParam(m_gw.lastRequest(), "type"), std::string("expense"));
        // The account stays the record's own instead of moving to the list's first.
        c.fetchAccounts();
        QTRY_VERIFY(!c.accountNeedsLoad());
        QCOMPARE(c.accountId(), QStringLiteral("acc-2"));
        QVERIFY(c.accountItems().size() > 1);  // the full list, with the record's own among them
    }

    // The service may send the references as bare ids: the fields still name what the
    // transaction is filed under, and the first tap still loads the full list.
    void anEditOfBareIdsNamesItsOwnChoices() {
        // The three lists are needed here because the record holds ids without names, which have
        // to be looked up.
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list"));
        m_gw.reply("GET", "finance/v1/category/list", m_fixtures.reply("finance/v1/category/list"));
        m_gw.reply("GET", "finance/v1/costCenter/list", m_fixtures.reply("finance/v1/costCenter/list"));
        TransactionFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(storedTx({{"category", "cat-3"}, {"costCenter", "cc-2"}, {"account", "acc-1"}})));
        c.initState();
        // The name is returned only while the list has exactly one item; otherwise the text gives
        // the size, so a look-up that spills the whole list into the field shows in the failure
        // message.
        const auto label = [](const QVariantList& items) {
            return items.size() == 1 ? items.first().toMap().value("label").toString() : QStringLiteral("<%1 items>").arg(items.size());
        };
        QTRY_COMPARE(label(c.categoryItems()), QStringLiteral("Energia elétrica"));
        QTRY_COMPARE(label(c.costCenterItems()), QStringLiteral("Manutenção do templo"));
        QTRY_COMPARE(label(c.accountItems()), QStringLiteral("Conta principal"));
        QCOMPARE(c.categoryId(), QStringLiteral("cat-3"));
        QCOMPARE(c.costCenterId(), QStringLiteral("cc-2"));
        QCOMPARE(c.accountId(), QStringLiteral("acc-1"));
        // The look-up names the choices but does not count as loading the lists, so the first tap
        // on a field still fetches its own.
        QVERIFY(c.categoryNeedsLoad() && c.costCenterNeedsLoad() && c.accountNeedsLoad());
        QVERIFY(!c.busy());
    }

    // Where no list names the id the field stays as it was; a failed look-up shows no dialog
    // (the tap that loads the list has its own).
    void anEditOfAnUnnamedIdKeepsItsBlankChoice() {
        m_gw.reply("GET", "finance/v1/category/list", m_fixtures.reply("finance/v1/category/list"));
        // The category look-up succeeds without finding the id and the cost centre look-up loses
        // its connection, so both ways of ending without a name are covered.
        m_gw.reply("GET", "finance/v1/costCenter/list", GatewayReply::dropped());
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        TransactionFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(storedTx({{"category", "cat-gone"}, {"costCenter", "cc-2"}})));
        c.initState();
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/category/list").size(), size_t(1));
        // One request or more is enough here, so asking again after a lost connection would not
        // break the test.
        QTRY_VERIFY(!m_gw.requestsTo("finance/v1/costCenter/list").empty());
        // The requests have arrived, but their outcome still has to reach the controller; checking
        // sooner would pass without proving anything.
        QTest::qWait(100);
        // The item keeps the id as its value under an empty label, so the choice is still the
        // record's own when the form is saved.
        QCOMPARE(c.categoryItems(), (QVariantList{QVariantMap{{"label", QString()}, {"value", "cat-gone"}}}));
        QCOMPARE(c.costCenterItems(), (QVariantList{QVariantMap{{"label", QString()}, {"value", "cc-2"}}}));
        QCOMPARE(c.categoryId(), QStringLiteral("cat-gone"));
        QCOMPARE(dialogs.count(), 0);
    }

    void anEditKeepsItsTypeAndANewFormStartsOver() {
        TransactionFinanceCrudPageController edit;
        edit.setRecord(QVariant::fromValue(storedTx()));
        edit.initState();
        // The request to change the type of an existing record is ignored, with no dialog or
        // reset.
        edit.changeType("income");
        QCOMPARE(edit.transactionType(), QStringLiteral("expense"));

        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list"));
        TransactionFinanceCrudPageController c;
        c.initState();
        // The amount goes in before the discount, because the discount is limited by it: 150,00 on
        // 100,00 becomes 100,00 and leaves 0,00 to receive.
        c.setAmountText("R$ 100,00");
        c.setPaid(true);
        c.setDiscountText("R$ 150,00");
        QCOMPARE(c.discountText(), QStringLiteral("R$ 100,00"));
        QCOMPARE(c.receivedText(), QStringLiteral("R$ 0,00"));
        c.setCategoryId("cat-1");
        // A change of type on a new form starts it over, so the amount, the paid mark and the
        // category set above have to be gone.
        c.changeType("expense");
        QCOMPARE(c.transactionType(), QStringLiteral("expense"));
        QVERIFY(!c.isPaid());
        QCOMPARE(c.amountText(), QStringLiteral("R$ 0,00"));
        QCOMPARE(c.categoryId(), QString());
        // The categories depend on the type, so a list loaded for the former one would not do.
        QVERIFY(c.categoryNeedsLoad());
    }

    void saveSendsTheFormAndClosesWithTheRecord() {
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list"));
        m_gw.reply("POST", "finance/v1/transaction/insert", m_fixtures.reply("finance/v1/transaction/insert", {}, "POST"));
        TransactionFinanceCrudPageController c;
        test::RecordingNavigator nav;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        c.initState();
        // Waiting for the account leaves the category as the one thing the form still lacks when
        // it is first saved.
        QTRY_COMPARE(c.accountId(), QStringLiteral("acc-1"));
        c.setAmountText("R$ 50,00");
        c.salvarTransacao();  // no category yet
        // The check happens inside the call, so the dialog is counted without waiting and no
        // request may have gone out.
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Erro"));
        QCOMPARE(m_gw.requestsTo("finance/v1/transaction/insert").size(), 0);
        c.setCategoryId("cat-1");
        c.salvarTransacao();
        // The second attempt uses the same controller, so a refused save must leave the form
        // usable.
        QTRY_COMPARE(nav.calls, QStringList{"pop"});
        const QVariant closedWith = nav.records.first();
        // The opener receives a transaction entity rather than a plain true, so the result has to
        // keep its exact type.
        QCOMPARE(closedWith.metaType(), QMetaType::fromType<TransactionFinanceEntity>());
        const Json sent = m_gw.lastRequest().json();
        // The typed R$ 50,00 is sent as 5000 cents.
        QCOMPARE(sent["amount"].get<qint64>(), 5000);
        QVERIFY(sent["account"] == "acc-1");
        QVERIFY(sent["church"] == "ibe-001");
    }

    // Editing the description of a reconciled transaction with an attachment keeps both.
    void anEditSendsTheHeldValuesOfWhatTheFormDoesNotShow() {
        m_gw.reply("GET", "finance/v1/account/list", m_fixtures.reply("finance/v1/account/list"));
        m_gw.reply("PUT", "finance/v1/transaction/update", m_fixtures.reply("finance/v1/transaction/update", {}, "PUT"));
        TransactionFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(storedTx({{"fileUrl", "https://files.example/nota.pdf"},
                                                       {"observation", "Conferido pelo tesoureiro"},
                                                       {"isReconciled", true},
                                                       {"exchangeRate", 512},
                                                       {"taxAmount", 1200}})));
        c.initState();
        test::RecordingNavigator nav;
        // The description is the single field touched; whatever else the update carries must come
        // from the record.
        c.setDescription("Conta de luz");
        c.salvarTransacao();
        QTRY_COMPARE(nav.calls, QStringList{"pop"});
        QVERIFY(nav.records.first().isValid());
        // The request is picked by its route, so one sent to another endpoint cannot be mistaken
        // for the update.
        const Json sent = m_gw.requestsTo("finance/v1/transaction/update").back().json();
        // The list mixes values the form does not show, such as the observation and the tax
        // amount, with ones it does. The charges stay because the record is paid late: 10000 + 200
        // + 100 = 10300.
        const Json held{{"id", "tx-9"}, {"description", "Conta de luz"}, {"fileUrl", "https://files.example/nota.pdf"},
                        {"observation", "Conferido pelo tesoureiro"}, {"isReconciled", true}, {"exchangeRate", 512},
                        {"taxAmount", 1200}, {"account", "acc-2"}, {"category", "cat-3"}, {"paymentMethod", "pix"},
                        {"isRecurring", true}, {"recurrenceType", "monthly"}, {"recurrenceCount", 12},
                        {"transactionAmount", 10300}, {"interest", 200}, {"fines", 100}};
        // Just the listed keys are compared, so the body may hold others; the key is printed to
        // tell which one differs.
        for (const auto& [key, value] : held.items()) QVERIFY2(sent[key] == value, key.c_str());
    }

    void aRemovalAnsweredFalseFailsAndClosesWithoutAResult() {
        // The request itself succeeds but answers false, which must be treated as a removal that
        // did not happen.
        m_gw.reply("DELETE", "finance/v1/transaction/delete", GatewayReply::envelope(false));
        TransactionFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(storedTx()));
        c.initState();
        test::RecordingNavigator nav;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        c.remove();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Ocorreu um erro"));
        // The test accepts a page that stays open as well as one that closes; in both cases there
        // must be no result that the opener could take for a removal.
        const QVariant closedWith = nav.calls.isEmpty() ? QVariant() : nav.records.first();
        QVERIFY(!closedWith.isValid());
    }
};

VELMAR_TEST_MAIN(TestTransactionForm)
#include "tst_transaction_form.moc"
