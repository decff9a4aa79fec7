/*
 * Tests the audit listing, the details of one record and the payments assistant; both lists read
 * the same transaction endpoint. The label, sign and installment helpers get entities built in
 * memory, while the list states run against canned replies whose row count and totalPages the test
 * picks. A list test registers its reply, calls initState(), waits for loaded() and then acts,
 * swapping the reply just before the call that should receive the new one. Dialogs and loading
 * overlays go through shared singletons, so spies must be in place before the action they watch.
 */
#include "tests/support/test_support.h"
#include "tests/support/recording_navigator.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/audit_details_page_state.h"
#include "dashboard/features/finance/audit_overview_state.h"
#include "dashboard/features/finance/audit_rules.h"
#include "dashboard/features/finance/finance_assistant_state.h"
#include "dashboard/features/finance/finance_transaction_pages.h"

#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "tests/support/sample_service.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTimeZone>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
TransactionFinanceEntity auditTx(const char* type, const char* status, qint64 amount, std::optional<qint64> paid) {
    Json map{{"_id", "tx-a"}, {"type", type}, {"status", status}, {"amount", amount}};
    // The key is left out when there is no final amount, because the helpers fall back to amount
    // for an absent value.
    if (paid) map["transactionAmount"] = *paid;
    return TransactionFinanceEntity::fromMap(map);
}
// A page of the listing: `count` records from the named fixture's first ones, with the totals.
GatewayReply auditPage(const velmar::test::FixtureStore& fixtures, const char* caseName, int count, int totalPages) {
    // The fixture body is an envelope. Its "message" part is taken out, trimmed and wrapped again,
    // so the state under test sees the usual reply shape.
    Json page = Json::parse(fixtures.reply("finance/v1/transaction/list", caseName, "POST").body).at("message");
    Json& items = page["items"];
    // std::min keeps the erase start within the array. A fixture with fewer than count records
    // gives a shorter page, which the row counts in the tests would then reveal.
    items.erase(items.begin() + std::min<int>(count, int(items.size())), items.end());
    page["totalPages"] = totalPages;
    // The request's skip plays no part here, so asking for a second page brings the same records
    // again.
    return GatewayReply::envelope(page);
}
}  // namespace

// The audit trail and its details, and the payments assistant.
class TestFinanceAuditAssistant : public test::FinanceTestCase {
    Q_OBJECT
    void startEach() override {
        FinanceTestCase::startEach();
        // The overlay count lives in a singleton that outlasts a single test; a leftover overlay
        // would upset the exact counts checked below.
        presenter::UiFeedback::instance()->resetForTests();
    }

private slots:
    void directionLabelsAndAmounts_data() {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("paid");  // -1: absent
        QTest::addColumn<QString>("direction");
        QTest::addColumn<QString>("label");
        // Two signed columns are needed because the audit and the assistant do not always pick the
        // same amount; see the row for an open transaction.
        QTest::addColumn<qint64>("signedAudit");
        QTest::addColumn<qint64>("signedAssistant");
        // A reversal turns the direction round: an income goes out. The final amount wins over the
        // planned one, so 1000 with 1200 paid gives -1200.
        QTest::newRow("income reversal") << "income" << "reversal" << qint64(1000) << qint64(1200) << "out" << "Estorno contábil"
                                         << qint64(-1200) << qint64(-1200);
        // The mirror case: a reversed expense comes in, and without a final amount the planned
        // 1000 is used with a plus sign.
        QTest::newRow("expense reversal") << "expense" << "reversal" << qint64(1000) << qint64(-1) << "in" << "Estorno contábil"
                                          << qint64(1000) << qint64(1000);
        // An adjustment does not turn the direction round, so the expense stays "out" and takes
        // its final amount, -600.
        QTest::newRow("adjusted paid expense") << "expense" << "adjustedPaid" << qint64(500) << qint64(600) << "out"
                                               << "Ajuste contábil" << qint64(-600) << qint64(-600);
        // This row separates the two rules. While a transaction is open the audit shows the
        // planned 1000, but the assistant already shows the final 1500.
        QTest::newRow("open with a different final amount") << "income" << "open" << qint64(1000) << qint64(1500) << "in"
                                                            << "A receber" << qint64(1000) << qint64(1500);
        QTest::newRow("paid without final amount shows amount") << "expense" << "paid" << qint64(700) << qint64(-1) << "out"
                                                                << "Pago" << qint64(-700) << qint64(-700);
        // A transfer counts as money going out, so it is labelled and signed like an open expense.
        QTest::newRow("open transfer") << "transfer" << "open" << qint64(300) << qint64(-1) << "out" << "A pagar"
                                       << qint64(-300) << qint64(-300);
    }
    void directionLabelsAndAmounts() {
        QFETCH(QString, type);
        QFETCH(QString, status);
        QFETCH(qint64, amount);
        QFETCH(qint64, paid);
        QFETCH(QString, direction);
        QFETCH(QString, label);
        QFETCH(qint64, signedAudit);
        QFETCH(qint64, signedAssistant);
        // The byte arrays from toLatin1() are temporaries that live until the end of this
        // statement, while Json copies the text. Storing constData() in a variable first would
        // leave a dangling pointer.
        const auto t = auditTx(type.toLatin1().constData(), status.toLatin1().constData(), amount,
                               paid < 0 ? std::nullopt : std::optional<qint64>(paid));
        QCOMPARE(auditDirection(type, status), direction);
        QCOMPARE(auditStatusLabel(type, status), label);
        QCOMPARE(auditRow(t).value("signedAmount").toLongLong(), signedAudit);
        QCOMPARE(assistantSignedAmount(t), signedAssistant);
        QCOMPARE(auditDetailsOf(t).value("directionLabel").toString(),
                 direction == QLatin1String("in") ? QStringLiteral("Entrada") : QStringLiteral("Saída"));
    }

    void detailsFromTheRecordAlone() {
        // The record is uneven on purpose of the checks below: the cost centre is a bare id, the
        // payment date is empty, there are fines but no interest, and the second and third log
        // entries lack keys.
        Json map{{"_id", "tx-9"}, {"type", "income"}, {"status", "reversal"}, {"amount", 120000},
                 {"account", {{"nickname", "Caixa"}}}, {"costCenter", "cc-only-an-id"}, {"paymentDate", ""},
                 {"dueDate", "2026-12-10T03:00:00.000Z"}, {"fines", 500},
                 {"auditLogs", Json::array({{{"action", "create"}, {"performedAt", "2026-12-10T15:30:00.000Z"},
                                             {"performedBy", "u-1"}, {"details", {{"amount", 100}, {"tags", {"a", "b"}}}}},
                                            {{"action", "update"}},
                                            {{"performedBy", "u-2"}, {"details", "texto"}}})}};
        AuditDetailsPageState page;
        page.setRecord(QVariant::fromValue(TransactionFinanceEntity::fromMap(map)));
        const QVariantMap d = page.details();
        // An income that was reversed is shown as going out, the same rule as in the table above.
        QCOMPARE(d.value("direction").toString(), QStringLiteral("out"));
        QVERIFY(d.value("explanation").toString().startsWith(QStringLiteral("Esta transação é um estorno")));
        const QVariantList logs = d.value("logs").toList();
        QCOMPARE(logs.size(), 3);
        // Positions count from one, so the entry at index 2 has position 3.
        QCOMPARE(logs.at(2).toMap().value("position").toInt(), 3);
        // Nested values are written out as plain text without quotes, lists included.
        QCOMPARE(logs.at(0).toMap().value("details").toString(), QStringLiteral("{amount: 100, tags: [a, b]}"));
        // The log time is sent in UTC and shown in local time. The expected text goes through the
        // same conversion, so the test passes in any time zone.
        QCOMPARE(logs.at(0).toMap().value("performedAt").toString(),
                 QDateTime(QDate(2026, 12, 10), QTime(15, 30), QTimeZone::utc()).toLocalTime().toString("dd/MM/yyyy - HH:mm"));
        // A missing log value is shown as the word "null" and the entry stays in the list, so a
        // gap in the trail remains visible.
        QCOMPARE(logs.at(1).toMap().value("performedBy").toString(), QStringLiteral("null"));
        QCOMPARE(logs.at(1).toMap().value("details").toString(), QStringLiteral("null"));
        QCOMPARE(logs.at(2).toMap().value("action").toString(), QStringLiteral("null"));
        QStringList labels;
        QString interest;
        for (const QVariant& f : d.value("fields").toList()) {
            labels << f.toMap().value("label").toString();
            // The label has just been appended, so labels.last() is the label of this same field.
            if (labels.last() == QLatin1String("Juros")) interest = f.toMap().value("value").toString();
        }
        // No cost-centre title, no payment date: no such lines.
        QVERIFY(!labels.contains("Centro de Custos") && !labels.contains("Data do pagamento"));
        // The due date has a value and gets its line; the record has no competence date, so that
        // line is left out instead of being shown blank.
        QVERIFY(labels.contains("Data de vencimento") && !labels.contains("Data de competência"));
        QCOMPARE(labels.last(), QStringLiteral("Valor final da transação"));
        // The record has no interest, yet the amount line is still there with the text QzFormat
        // gives a missing value. Amounts and dates thus differ in how they treat absence.
        QCOMPARE(interest, QzFormat::toRealCurrency(QVariant(), false, true));
        // An invalid record must empty the page, so details of the previous one cannot linger.
        page.setRecord(QVariant());
        QVERIFY(page.details().isEmpty());
    }

    void installmentAsTheServiceSentIt() {
        auto t = TransactionFinanceEntity::fromMap(Json{{"_id", "r"}, {"metadata", {{"recurrence",
            {{"isRecurringTransaction", true}, {"installmentNumber", 2}}}}}});
        // The total is missing from the recurrence data, and the text says so instead of dropping
        // the slash.
        QCOMPARE(installmentAsSent(t), QStringLiteral("2/null"));
        // This entity has no recurrence data at all, which reads as a single payment.
        QCOMPARE(installmentAsSent(auditTx("income", "paid", 1, std::nullopt)), QStringLiteral("Única"));
        // A number beyond any count is shown as it came, not as an overflowed integer.
        auto huge = TransactionFinanceEntity::fromMap(Json{{"_id", "h"}, {"metadata", {{"recurrence",
            {{"isRecurringTransaction", true}, {"installmentNumber", 1e300}, {"totalInstallments", 12}}}}}});
        // 1e300 does not fit a 64-bit integer, and a forced conversion could show up as a negative
        // number. The leading minus is the sign of that.
        QVERIFY(!installmentAsSent(huge).startsWith(QLatin1Char('-')));
        QVERIFY(installmentAsSent(huge).endsWith(QStringLiteral("/12")));
    }

    void auditPagesBy75AndEndsAtTotalPages_data() {
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("more");
        // The page is full, yet there is nothing more to load: totalPages decides the end, not
        // whether 75 rows arrived.
        QTest::newRow("one page of 75") << 1 << false;
        QTest::newRow("75 of three pages") << 3 << true;
    }
    void auditPagesBy75AndEndsAtTotalPages() {
        QFETCH(int, totalPages);
        QFETCH(bool, more);
        m_gw.reply("POST", "finance/v1/transaction/list", auditPage(m_fixtures, "audit", 75, totalPages));
        AuditOverviewState audit;
        // The tester watches the model from here on and reports inconsistent row signals as test
        // failures. It is attached before initState() so that the first load is covered too.
        QAbstractItemModelTester tester(audit.transactions()->model());
        audit.initState();
        QTRY_VERIFY(audit.loaded());
        QCOMPARE(audit.transactions()->model()->count(), 75);
        QCOMPARE(audit.transactions()->canLoadMore(), more);
        if (!more) return;
        audit.transactions()->fetchMore();
        // Both pages hold the same records, so a count of 150 shows that rows are appended without
        // being merged by id.
        QTRY_COMPARE(audit.transactions()->model()->count(), 150);
        // The offset is counted in rows, not pages: the second request skips 75.
        QCOMPARE(Json::parse(m_gw.lastRequest().body).at("skip").get<int>(), 75);
        // Row 0 is read after the second load, so it also shows that the first page was left in
        // place.
        QCOMPARE(audit.transactions()->model()->get(0).value("statusLabel").toString(), QStringLiteral("Estorno contábil"));
    }

    void auditFiltersRestartAtSkipZeroAndSupersedeALoadMore() {
        m_gw.reply("POST", "finance/v1/transaction/list", auditPage(m_fixtures, "audit", 75, 3));
        AuditOverviewState audit;
        audit.initState();
        QTRY_VERIFY(audit.loaded());
        // A slow next page, then filters applied while it is on its way.
        m_gw.reply("POST", "finance/v1/transaction/list", GatewayReply::delayed(auditPage(m_fixtures, "audit", 75, 3), 500));
        audit.transactions()->fetchMore();
        // Wait until the slow request has reached the gateway. Swapping the reply earlier could
        // give the load-more the quick answer, and nothing would be superseded.
        QTRY_COMPARE(m_gw.requestsTo("finance/v1/transaction/list").size(), size_t(2));
        m_gw.reply("POST", "finance/v1/transaction/list", auditPage(m_fixtures, "audit", 10, 1));
        const size_t before = m_gw.requestsTo("finance/v1/transaction/list").size();
        audit.answerFilters(QVariant());  // dismissed: nothing
        QCOMPARE(m_gw.requestsTo("finance/v1/transaction/list").size(), before);
        audit.answerFilters(QVariantMap{{"type", QStringList{"income"}}, {"search", QVariant()}});
        // loaded() must drop within the call itself; otherwise the wait on the next line would be
        // satisfied by the old list.
        QVERIFY(!audit.loaded());
        QTRY_VERIFY(audit.loaded());
        const Json body = Json::parse(m_gw.lastRequest().body);
        QCOMPARE(body.at("skip").get<int>(), 0);
        QCOMPARE(body.at("type").dump(), std::string(R"(["income"])"));
        // search was handed in as null and startDate was not handed in at all; both are sent as
        // null.
        QVERIFY(body.at("search").is_null() && body.at("startDate").is_null());
        // The wait outlasts the 500 ms delay, so the old answer has had time to arrive. Had it
        // been appended, the count would be 85 instead of 10.
        QTest::qWait(700);  // the superseded page lands nowhere
        QCOMPARE(audit.transactions()->model()->count(), 10);
    }

    void auditOpensTheRecordOnItsDetailsRoute() {
        m_gw.reply("POST", "finance/v1/transaction/list", auditPage(m_fixtures, "audit", 3, 1));
        AuditOverviewState audit;
        test::RecordingNavigator nav;
        audit.initState();
        QTRY_VERIFY(audit.loaded());
        // Row and id must agree. A tap whose id no longer matches its row is ignored instead of
        // opening another record.
        audit.openTransaction(1, "wrong-id");
        QVERIFY(nav.calls.isEmpty());
        audit.openTransaction(1, "au-2");
        // The whole call list is compared, so a late push from the refused tap would fail here as
        // well.
        QTRY_COMPARE(nav.calls, QStringList{"push /igreja/ibe-001/manager/finance/audit/au-2"});
        // The record travels with the route, so the details page can show it from what it was
        // handed.
        QCOMPARE(nav.records.first().value<TransactionFinanceEntity>().id, QStringLiteral("au-2"));
    }

    void assistantAsksForOpenOnesByDueDateAndFiltersByType() {
        m_gw.reply("POST", "finance/v1/transaction/list", auditPage(m_fixtures, "assistant", 60, 2));
        FinanceAssistantState assistant;
        QAbstractItemModelTester tester(assistant.shown());
        // The period is the month of this date. It is set before initState() because the first
        // request is already built from it.
        assistant.setToday(QDate(2026, 3, 15));
        assistant.initState();
        QTRY_VERIFY(assistant.loaded());
        const Json body = Json::parse(m_gw.lastRequest().body);
        QCOMPARE(body.at("limit").get<int>(), 60);
        QCOMPARE(body.at("status").dump(), std::string(R"(["open"])"));
        QCOMPARE(body.at("dateField").get<std::string>(), std::string("dueDate"));
        // The bound is local midnight expressed in UTC: at UTC-3 it would be
        // 2026-03-01T03:00:00.000Z. The expected value is built the same way, so the test does not
        // depend on the machine's zone. The "Z" is added by hand because the format leaves it out.
        QCOMPARE(body.at("startDate").get<std::string>(),
                 QDateTime(QDate(2026, 3, 1), QTime(0, 0)).toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString() + "Z");
        QCOMPARE(body.at("endDate").get<std::string>(),
                 QDateTime(QDate(2026, 3, 31), QTime(0, 0)).toUTC().toString("yyyy-MM-ddTHH:mm:ss.zzz").toStdString() + "Z");
        // No type is sent, because the chips filter the rows already loaded.
        QVERIFY(body.at("type").is_null() && body.at("tags").is_null());
        QCOMPARE(assistant.periodText(), QStringLiteral("01/03/2026 - 31/03/2026"));
        QCOMPARE(assistant.shown()->count(), 60);
        QCOMPARE(assistant.shown()->data(assistant.shown()->index(0, 0), presenter::RecordListModel::kRecordRole)
                     .toMap().value("installment").toString(), QStringLiteral("3/10"));
        assistant.shown()->setChip("Receitas");
        // The count is read without a wait: changing the chip filters at once and needs no reply.
        const int incomes = assistant.shown()->count();
        assistant.shown()->setChip("Despesas");
        const int expenses = assistant.shown()->count();
        QVERIFY(incomes > 0 && expenses > 0 && incomes + expenses < 60);  // transfers only under "Todas"
        // An unknown chip is ignored and the previous choice stays.
        assistant.shown()->setChip("Nada");
        QCOMPARE(assistant.shown()->chip(), QStringLiteral("Despesas"));
        // The empty text follows the chosen chip, even while there are rows to show.
        QCOMPARE(assistant.emptyText(), QStringLiteral("Ainda não há despesas registradas."));
    }

    void assistantFailedLoadMoreClosesTheOverlayFirst() {
        m_gw.reply("POST", "finance/v1/transaction/list", auditPage(m_fixtures, "assistant", 60, 2));
        FinanceAssistantState assistant;
        assistant.initState();
        QTRY_VERIFY(assistant.loaded());
        // Swapped in after the first page has loaded, so just the load-more fails.
        m_gw.reply("POST", "finance/v1/transaction/list", GatewayReply::failure("Sem conexão"));
        // Starts at -1 so that the later comparison with 0 fails if the slot never ran.
        int overlaysAtDialog = -1;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // The overlay count is sampled at the moment the dialog is requested. Read after the wait,
        // it would be 0 whichever of the two came first.
        connect(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested, this,
                [&] { overlaysAtDialog = presenter::UiFeedback::instance()->loadingCount(); });
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        assistant.loadMore();
        // The overlay is up as soon as loadMore() returns, before a reply can be handled.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 1);
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(overlaysAtDialog, 0);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Erro"));
        QCOMPARE(Json::parse(m_gw.lastRequest().body).at("skip").get<int>(), 60);
        QCOMPARE(assistant.transactions()->model()->count(), 60);  // what was shown stays
        presenter::ErrorSink::instance()->dialogClosed(dialogs.first().at(3).toInt());
        // Closing the dialog leaves the page exactly once. Going back and going to a route are
        // both accepted, so the two counts are added.
        QCOMPARE(back.count() + home.count(), 1);
    }

    void assistantPutsTheSavedRecordInPlaceById() {
        m_gw.reply("POST", "finance/v1/transaction/list", auditPage(m_fixtures, "assistant", 5, 1));
        FinanceAssistantState assistant;
        QAbstractItemModelTester tester(assistant.shown());
        assistant.initState();
        QTRY_VERIFY(assistant.loaded());
        // Taken after the first load, as the baseline for showing that the edit triggers no
        // reload.
        const size_t asked = m_gw.requestCount();
        const QVariantMap before = assistant.transactions()->model()->get(2);
        auto saved = assistant.transactions()->model()->recordAt<TransactionFinanceEntity>(2, before.value("id"));
        // Stops the test before the dereference below if row and id do not lead to a record.
        QVERIFY(saved);
        // The saved record is the loaded one with two values changed, passed through its map form
        // so that the id and the other fields stay the same.
        saved = TransactionFinanceEntity::fromMap([&] {
            Json m = saved->toMap();
            m["status"] = "paid";
            m["transactionAmount"] = 999;
            return m;
        }());
        test::RecordingNavigator nav;
        // The queued answer is what the edit page would return on closing, so it must be there
        // before editTransaction() pushes the route.
        nav.answers << QVariant::fromValue(*saved);
        assistant.editTransaction(2, before.value("id").toString());
        QTRY_COMPARE(assistant.transactions()->model()->get(2).value("status").toString(), QStringLiteral("paid"));
        QCOMPARE(nav.calls, QStringList{"push /igreja/ibe-001/manager/finance/transaction/detalhes/" + before.value("id").toString() + "/edit"});
        QCOMPARE(assistant.transactions()->model()->get(2).value("statusLabel").toString(), QStringLiteral("Pago"));
        // Still five rows: the record was replaced, neither appended nor dropped, although it is
        // no longer open.
        QCOMPARE(assistant.transactions()->model()->count(), 5);
        QCOMPARE(m_gw.requestCount(), asked);  // no new request
    }
};

VELMAR_TEST_MAIN(TestFinanceAuditAssistant)
#include "tst_finance_audit_assistant.moc"
