/*
 * Drives the controllers behind the account pages without any QML and checks both the requests
 * they send and the rows they offer. A typical test replaces one gateway route, calls initState,
 * waits for the signal or property that shows the reply has landed, and then compares. Replies
 * arrive through the event loop, so a spy has to exist before the action it watches, and results
 * are polled instead of read at once. The church store, the router, the error sink and KitState
 * are single instances shared by the tests; init puts the first three back to a known state.
 */
#include "tests/support/test_support.h"

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/sample_service.h"
#include "core/features/payment/domain/entities/charge_entity.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "dashboard/features/account/account_dashboard_page_controller.h"
#include "dashboard/features/account/operations.h"
#include "dashboard/features/account/payable_details.h"
#include "dashboard/features/account/payables_list_page_controller.h"
#include "dashboard/features/account/statement.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <algorithm>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

namespace {
// Only the recipient varies, since the gate of the account home depends on it; nullopt leaves the
// church without one.
Church accountChurch(std::optional<QString> recipient) {
    Church c("ibe-001", "ibe", "IBE", std::nullopt);
    c.recipientId = std::move(recipient);
    return c;
}
QString accountRowValue(const QVariantList& rows, const QString& label) {
    for (const QVariant& r : rows)
        if (r.toMap().value("label") == label) return r.toMap().value("value").toString();
    return QStringLiteral("<none>");
}
// Keeps the order of the rows, so comparing the result checks their sequence as well as their
// presence.
QStringList accountRowLabels(const QVariantList& rows) {
    QStringList out;
    for (const QVariant& r : rows) out << r.toMap().value("label").toString();
    return out;
}
// A reply of n receivables, the first `firstDay` of them on one payment day, the rest on the next.
Json accountPayables(int n, int firstDay) {
    Json list = Json::array();
    // A firstDay of 0 puts every row on the later day. That is how accountPayables(3, 0) continues
    // the day on which accountPayables(200, 2) ends.
    for (int i = 0; i < n; ++i)
        list.push_back(Json{{"payableId", i}, {"status", "waiting_funds"}, {"amount", 1000}, {"fee", 30},
                            {"paymentDate", i < firstDay ? "2026-12-16T15:00:00.000Z" : "2026-12-17T15:00:00.000Z"},
                            {"createdAt", "2026-12-10T15:00:00.000Z"}, {"paymentType", "credit"}});
    return list;
}
}  // namespace

// The account pages against the test gateway: the gate, paging, stale replies, failures and
// the rows the details and receipts show.
class TestAccountPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ChurchSMStore::instance()->setCurrent(accountChurch(QStringLiteral("re_ibe001")));
        routers::Router::instance()->reset();
        // Cleared before the navigation, because a redirect left by another test could lead it
        // elsewhere.
        routers::Router::instance()->setGlobalRedirect({});
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/account")));
        // Comes last, so whatever the navigation reported is gone before the test counts dialogs.
        presenter::ErrorSink::instance()->resetForTests();
    }

    void withoutRecipientTheTaxDetailsReplaceTheHome_data() {
        // A QVariant column can hold "no value" as well as an empty text, and the gate has to
        // treat both as having no recipient.
        QTest::addColumn<QVariant>("recipient");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("empty") << QVariant("");
        QTest::newRow("\"null\"") << QVariant("null");
    }
    void withoutRecipientTheTaxDetailsReplaceTheHome() {
        QFETCH(QVariant, recipient);
        // An invalid variant becomes nullopt, while "" and "null" stay present as text, so the
        // three rows reach the gate in different forms.
        ChurchSMStore::instance()->setCurrent(
            accountChurch(recipient.isValid() ? std::optional<QString>(recipient.toString()) : std::nullopt));
        routers::Router* router = routers::Router::instance();
        // Taken before the page exists. An equal depth at the end proves that the tax details
        // replaced the account page; a push would have added one.
        const int depth = router->depth();
        AccountDashboardPageController page;
        QVERIFY(!page.ready());
        page.initState();
        // The second call must not navigate again, since a page may be initialised more than once.
        page.initState();
        QTRY_COMPARE(router->currentMap().value("path").toString(), QStringLiteral("/igreja/ibe-001/financial/tax-details"));
        QCOMPARE(router->depth(), depth);
        // The gate acts before anything is loaded, so no balance is requested for a church that
        // cannot have one.
        QVERIFY(m_gw.requestsTo("church/v1/balance").empty());
    }

    // A full page keeps "Carregar mais", which asks for page 2 and the balance again; a short
    // page ends the list. Rows of one payment day share one header.
    void fullPagesAskForTheNextOne() {
        // The skip parameter carries a page number that starts at 1, not a row offset: 1 gets the
        // full page of 200 and anything else the short one of 3.
        m_gw.on("GET", "church/v1/payables", [](const test::GatewayRequest& r) {
            return GatewayReply::envelope(r.param("skip") == "1" ? accountPayables(200, 2) : accountPayables(3, 0));
        });
        PayablesListPageController page;
        // Watches the model for as long as it lives and fails the test if rows change without the
        // matching signals, which also covers the append of page 2.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 200);
        QVERIFY(page.list()->canLoadMore());
        const auto first = m_gw.requestsTo("church/v1/payables").front();
        // The query is compared whole, including the order of its parameters. A filter that is not
        // set is still sent, as the word null.
        QCOMPARE(first.query, std::string("origin=app&id=ibe-001&amount=null&status=waiting_funds&createdSince=null&"
                                          "createdUntil=null&paymentDateSince=2024-08-13&type=null&limit=200&skip=1"));
        // Rows 0 and 1 share a day and row 2 begins the next, so the headers are on, off, on.
        QCOMPARE(page.list()->model()->get(0).value("showsHeader").toBool(), true);
        QCOMPARE(page.list()->model()->get(1).value("showsHeader").toBool(), false);
        QCOMPARE(page.list()->model()->get(2).value("showsHeader").toBool(), true);
        page.loadMore();
        page.loadMore();  // while one runs: nothing more
        QVERIFY(loaded.wait());
        // Two requests in all, one for each page: the second loadMore was ignored, not queued.
        QCOMPARE(m_gw.requestsTo("church/v1/payables").size(), size_t(2));
        QCOMPARE(m_gw.requestsTo("church/v1/payables").back().param("skip"), std::string("2"));
        QCOMPARE(page.list()->model()->count(), 203);
        // The first row of page 2 continues the day of the last row of page 1.
        QCOMPARE(page.list()->model()->get(200).value("showsHeader").toBool(), false);
        // Three rows are fewer than the limit of 200, which marks the end of the list.
        QVERIFY(!page.list()->canLoadMore());
    }

    void dashboardLoadsBalanceWithTheReceivables() {
        AccountDashboardPageController page;
        QSignalSpy balance(&page, &AccountDashboardPageController::balanceChanged);
        page.initState();
        QVERIFY(balance.wait());
        QCOMPARE(page.available(), 98730);
        // The balance and the list come from separate requests, so the balance signal does not
        // mean that the rows are there.
        QTRY_VERIFY(page.list()->model()->count() > 0);
        // The dashboard asks for receivables of any status, unlike the list page, which asks for
        // waiting_funds.
        QCOMPARE(m_gw.requestsTo("church/v1/payables").front().param("status"), std::string("null"));
        // The flag lives in a shared store that init leaves alone, so the test sets it first; the
        // second toggle below puts it back to false.
        SettingsSMStore::instance()->setIsHideAmount(false);
        QVERIFY(page.availableText().startsWith("{{"));
        page.toggleHideAmount();
        QVERIFY(SettingsSMStore::instance()->hideAmount());
        page.toggleHideAmount();
        page.loadMore();
        // Loading more refreshes the balance too, which makes this the second balance request.
        QTRY_COMPARE(m_gw.requestsTo("church/v1/balance").size(), size_t(2));
    }

    // A failed receivables fetch shows the dialog; closing it asks the page to leave.
    void failedFetchClosesThePage() {
        m_gw.on("GET", "church/v1/payables", [](const test::GatewayRequest&) { return GatewayReply::failure("Conta bloqueada"); });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        PayablesListPageController page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Conta bloqueada"));
        // Created only now, so that just the navigation caused by closing the dialog is counted.
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        // The fourth argument of the signal identifies the dialog; handing it back tells the sink
        // which one was closed.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        // The page may go back or navigate elsewhere. The sum accepts either but demands exactly
        // one, so doing both fails.
        QCOMPARE(back.count() + home.count(), 1);
    }

    // The details sheet closes itself, not the page under it.
    void failedChargeClosesTheSheet() {
        m_gw.on("GET", "church/v1/charge", [this](const test::GatewayRequest&) {
            return m_fixtures.reply("church/v1/charge", "malformed");
        });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        PayableDetailsPageController sheet;
        QSignalSpy close(&sheet, &PayableDetailsPageController::closeRequested);
        // Must come before initState, because the charge to ask for is the one named in the
        // payable.
        sheet.setPayable(QVariant::fromValue(PayablePaymentEntity::fromMap(Json{{"chargeId", "ch_9"}})));
        sheet.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QCOMPARE(close.count(), 1);
        QCOMPARE(back.count(), 0);
        // A reply that cannot be read leaves the sheet unloaded, with no half-filled rows to show.
        QVERIFY(!sheet.loaded());
    }

    void detailsShowTheChargeRows() {
        m_gw.on("GET", "church/v1/charge", [this](const test::GatewayRequest&) { return m_fixtures.reply("church/v1/charge"); });
        PayableDetailsPageController sheet;
        // Built by hand so that the amounts, the three instalments and the payment date are known;
        // the rows about payer and identifiers come from the charge fixture instead.
        const Json payable = Json::parse(R"({"payableId": 1, "status": "prepaid", "amount": 15000, "fee": 447,
            "anticipationFee": 0, "fraudCoverageFee": 120, "chargeId": "ch_1", "paymentMethod": "credit_card",
            "paymentDate": "2026-12-16T15:00:00.000Z", "installment": 3, "paymentType": "credit"})");
        sheet.setPayable(QVariant::fromValue(PayablePaymentEntity::fromMap(payable)));
        sheet.initState();
        QTRY_VERIFY(sheet.loaded());
        QCOMPARE(m_gw.requestsTo("church/v1/charge").front().query, std::string("origin=app&id=ibe-001&charge=ch_1"));
        const QVariantList rows = sheet.rows();
        // Order and wording are both compared. The discount label contains its percentage with all
        // its digits, so a change in how that is computed or rounded shows up here.
        QCOMPARE(accountRowLabels(rows),
                 QStringList({"Método de pagamento", "Valor da transação", "Desconto Velmar (4.9971499144974345%)",
                              "Taxas adicionais", "Taxa de antifraude", "Valor a receber", "Número de parcelas",
                              "Data de recebimento", "Condição", "Código do pagamento", "Tipo"}));
        // The condition combines two fields of the payable: type credit with installment 3 reads
        // as credit in three payments.
        QCOMPARE(accountRowValue(rows, "Condição"), QStringLiteral("Crédito em 3 vezes"));
        QCOMPARE(accountRowValue(rows, "Número de parcelas"), QStringLiteral("3"));
        // 15:00 UTC falls on the same date from UTC-12 to UTC+8, so the expected 16/12/2026 holds
        // across those zones.
        QVERIFY(sheet.approvedLine().startsWith("Pagamento aprovado. Data prevista para o repasse do pagamento: 16/12/2026"));
        QCOMPARE(sheet.identifierLine(), QStringLiteral("Identificador: ORD_8F21K"));
        QCOMPARE(sheet.transactionLine(), QStringLiteral("ID da transação: TRAN_1"));
        QCOMPARE(accountRowLabels(sheet.payerRows()),
                 QStringList({"Nome", "Documento", "Banco", "Nome no cartão", "Bandeira", "Número"}));
    }

    // Without identifiers the footer lines stay away instead of showing invented ones.
    void receiptRowsFollowTheReceivable() {
        const ChargeEntity charge = ChargeEntity::fromMap(m_fixtures.message("church/v1/charge", "boleto"));
        PaymentReceiptState receipt;
        receipt.setCharge(QVariant::fromValue(charge));
        // This payable has no amount and no fee, which lets the checks below tell which values the
        // receipt takes from the charge.
        receipt.setPayable(QVariant::fromValue(PayablePaymentEntity::fromMap(
            Json::parse(R"({"status": "paid", "paymentType": "refund", "originatorModelId": "rf_1", "paymentMethod": "boleto"})"))));
        const QVariantList rows = receipt.rows();
        QCOMPARE(accountRowValue(rows, "Desconto Velmar"), QStringLiteral("<none>"));  // no amount of its own
        // As the payable has no amount, the 50,00 can only come from the charge.
        QVERIFY(accountRowValue(rows, "Valor final repassado").contains("50,00"));
        QCOMPARE(accountRowValue(rows, "Método de pagamento"), QStringLiteral("Boleto Bancário"));
        QCOMPARE(accountRowValue(rows, "Banco emissor"), QStringLiteral("Banco Simulado"));
        QCOMPARE(accountRowValue(rows, "Tipo de operação"), QStringLiteral("Reembolso"));
        QCOMPARE(accountRowValue(rows, "Moeda"), QStringLiteral("<none>"));
        QVERIFY(accountRowValue(rows, "Data de vencimento").startsWith("13/12/2026"));
        // The refund's identifier is the originatorModelId of the payable.
        QCOMPARE(receipt.statusCard().value("refundId").toString(), QStringLiteral("ID do reembolso: rf_1"));
        QCOMPARE(receipt.transactionLine(), QStringLiteral("ID da transação: DOC_772"));
        QCOMPARE(receipt.identifierLine(), QStringLiteral("Identificador: TRAN_2"));

        // A sheet with neither payable nor charge must answer with an empty line and not fail.
        PayableDetailsPageController sheet;
        QCOMPARE(sheet.identifierLine(), QString());
        PaymentReceiptState bare;
        // The transaction is there but holds no identifiers, a different case from having no
        // charge at all; both lines must stay empty.
        bare.setCharge(QVariant::fromValue(ChargeEntity::fromMap(Json::parse(R"({"lastTransaction": {}})"))));
        QCOMPARE(bare.transactionLine(), QString());
        QCOMPARE(bare.identifierLine(), QString());
    }

    void operationReceiptRows_data() {
        // Picks an entry of the operations fixture by position, so reordering that fixture changes
        // what each row tests.
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("labels");
        QTest::newRow("payable with its movement")
            << 0 << QStringList({"Tipo de operação", "Status da operação", "Valor da operação", "Taxas Velmar",
                                 "Tipo de movimento", "Data do repasse financeiro", "Método de pagamento",
                                 "Identificador da cobrança"});
        // The shortest receipt: rows for fees, movement, dates and method appear only when the
        // operation has them.
        QTest::newRow("transfer without movement")
            << 1 << QStringList({"Tipo de operação", "Status da operação", "Valor solicitado", "Total transferido"});
        QTest::newRow("transfer with fees") << 5 << QStringList({"Tipo de operação", "Status da operação", "Valor solicitado",
                                                                 "Taxas Velmar", "Total transferido", "Descrição",
                                                                 "Tipo de movimento"});
        // The status and type names must be recognised whatever their case, so this entry gets the
        // full set of payable rows, with each fee on a line of its own.
        QTest::newRow("payable in capitals with every fee")
            << 4 << QStringList({"Tipo de operação", "Status da operação", "Valor da operação", "Taxas Velmar",
                                 "Taxas de antecipação", "Taxas do Antifraude", "Tipo de movimento", "Data do pagamento",
                                 "Data do repasse financeiro", "Método de pagamento", "Identificador da cobrança"});
    }
    void operationReceiptRows() {
        QFETCH(int, index);
        QFETCH(QStringList, labels);
        const OperationPaymentEntity op = OperationPaymentEntity::fromMap(m_fixtures.message("church/v1/operations")[index]);
        const QVariantList rows = dashboard::account::operationReceiptRows(op);
        QCOMPARE(accountRowLabels(rows), labels);
        // Only this entry has its amounts checked. The requested amount adds the fee to the
        // transfer, 10000 + 367 = 10367, and loses its sign, while the fee row keeps its minus.
        if (index == 5) {
            QVERIFY(accountRowValue(rows, "Valor solicitado").contains("103,67"));  // |-10000 - 367|
            QVERIFY(accountRowValue(rows, "Taxas Velmar").contains("-"));
        }
    }

    // A late reply of the period before is dropped; the new period's lists stand.
    void latePeriodRepliesAreDropped() {
        m_gw.on("GET", "church/v1/operation-day-range", [this](const test::GatewayRequest& r) {
            if (r.param("startDate") == "1") return GatewayReply::envelope(Json::array());
            // The gateway has already recorded the request when this runs, so a count of 1 means
            // the first one.
            const bool old = m_gw.requestsTo("church/v1/operation-day-range").size() == 1;
            const auto reply = m_fixtures.reply("church/v1/operation-day-range", old ? "tendays" : "");
            // The first reply is held for 400 ms and the second leaves at once, so they arrive in
            // the reverse of the order in which they were asked for.
            return old ? GatewayReply::delayed(reply, 400) : reply;
        });
        ExtractDashboardPageController page;
        // With the present fixed, the default period can be predicted: seven days back from 15/12
        // is 08/12.
        page.setNow(QDateTime(QDate(2026, 12, 15), QTime(10, 0)));
        QCOMPARE(page.periodText(), QStringLiteral("08/12/2026 - 15/12/2026"));
        page.initState();
        // Lets the first request reach the gateway before the period changes; otherwise the new
        // period's request could be the one that gets the delayed reply.
        QTest::qWait(50);
        page.choosePeriod(QDate(2026, 12, 14), QDate(2026, 12, 15));
        QTRY_VERIFY(page.hasDays());
        // Outlasts the 400 ms delay, so the old reply has arrived by the time the counts are read.
        // Without this wait the test would pass even if late replies were accepted.
        QTest::qWait(500);
        // The late reply has ten days, as barTapsSelectADay shows with the same fixture, so 2
        // means that the new period's list stood.
        QCOMPARE(page.dayCount(), 2);
        QCOMPARE(page.generation(), 1);
        const auto ranges = m_gw.requestsTo("church/v1/operation-day-range");
        QCOMPARE(ranges.size(), size_t(2));
        // The day range takes its start as milliseconds since the epoch, and that start is
        // midnight local time of the first day.
        const QDateTime start = QDateTime::fromMSecsSinceEpoch(QString::fromStdString(ranges.back().param("startDate")).toLongLong());
        QCOMPARE(start, QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
        const QString until = QString::fromStdString(m_gw.requestsTo("church/v1/operations").back().param("createdUntil"));
        // The operations request uses ISO text in UTC instead. Converted to local time it must be
        // the last second of the final day, so that the whole day is included.
        QCOMPARE(QDateTime::fromString(until, Qt::ISODateWithMs).toLocalTime(), QDateTime(QDate(2026, 12, 15), QTime(23, 59, 59)));
        QVERIFY(until.endsWith(".000Z"));
    }

    // Taps select a bar, the same bar or none returns to the period, and a tap in the pause
    // after an accepted one does nothing.
    void barTapsSelectADay() {
        m_gw.on("GET", "church/v1/operation-day-range",
                [this](const test::GatewayRequest&) { return m_fixtures.reply("church/v1/operation-day-range", "tendays"); });
        ExtractDashboardPageController page;
        qint64 now = 1000;
        // The clock is read through a reference, so the test moves time by changing the variable
        // and does not have to wait.
        page.setClock([&now] { return now; });
        page.initState();
        QTRY_VERIFY(page.hasDays());
        QCOMPARE(page.dayCount(), 10);
        // With nothing selected, the tone shows the sign of the day. A selection replaces it: the
        // chosen bar is "selected" and the rest are "other".
        QCOMPARE(page.barTones().at(1).toString(), QStringLiteral("negative"));
        QCOMPARE(page.summaryRows().first().toMap().value("label").toString(), QStringLiteral("Resumo do período"));
        page.requestDay(3);
        QCOMPARE(page.selectedDayIndex(), 3);
        QCOMPARE(page.barTones().at(3).toString(), QStringLiteral("selected"));
        QCOMPARE(page.barTones().at(0).toString(), QStringLiteral("other"));
        QCOMPARE(accountRowLabels(page.summaryRows()),
                 QStringList({"Resumo do dia", "Saldo do dia anterior", "Entradas", "Saídas", "Saldo final do dia",
                              "Saldo final da conta no dia"}));
        // The accepted tap came at 1000, so this one at 1599 is still within the pause and bar 3
        // stays selected.
        now += 599;
        page.requestDay(5);
        QCOMPARE(page.selectedDayIndex(), 3);
        // At 1600 the pause is over. The refused tap at 1599 did not restart it, or this one would
        // be ignored as well.
        now += 1;
        // An index of -1 stands for a tap on no bar.
        page.requestDay(-1);
        QCOMPARE(page.selectedDayIndex(), -1);
        page.setAccumulated(true);
        QCOMPARE(page.lineMin(), 0.0);
        QVERIFY(page.lineMax() > 0);
        QCOMPARE(page.barTips().at(0).toString(), QStringLiteral("R$ 194.02"));
    }

    void dayPageShowsItsPie() {
        m_gw.on("GET", "church/v1/operation-day",
                [this](const test::GatewayRequest&) { return m_fixtures.reply("church/v1/operation-day", "zero"); });
        DetailsOfTheDayPageController page;
        page.initState();
        QTRY_VERIFY(page.hasSummary());
        // A day without movement is marked as empty and has no slices, so the page can show a
        // state of its own and not a pie of zeros.
        QVERIFY(page.pieEmpty());
        QVERIFY(page.slices().isEmpty());
        // A day page has no row for the balance of the day before, unlike the summary of a
        // selected bar.
        QCOMPARE(accountRowLabels(page.summaryRows()), QStringList({"Resumo do dia", "Entradas", "Saídas", "Saldo final do dia"}));
        QTRY_VERIFY(page.hasOperations());
        // The same instant changes nothing; another day asks again.
        page.chooseDate(page.date());
        QCOMPARE(m_gw.requestsTo("church/v1/operation-day").size(), size_t(1));
        // Replaced before the date changes, so the next request gets the day that has amounts.
        m_gw.on("GET", "church/v1/operation-day",
                [this](const test::GatewayRequest&) { return m_fixtures.reply("church/v1/operation-day"); });
        page.chooseDate(QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
        // The old summary must go at once. If it stayed, the wait below would pass on it before
        // the new reply came.
        QVERIFY(!page.hasSummary());
        QTRY_VERIFY(page.hasSummary());
        const QVariantList slices = page.slices();
        QCOMPARE(slices.size(), 3);
        // Shares are shown as percentages with one decimal.
        QCOMPARE(slices.at(0).toMap().value("title").toString(), QStringLiteral("78.3%"));
    }

    void operationsListRows() {
        OperationsListPageController page;
        // The record holds the status to list and its total. The status decides the page's title
        // and is also sent as the filter of the request.
        page.setRecord(QVariant::fromValue(OperationsParams{QStringLiteral("available"), 98730}));
        QCOMPARE(page.title(), QStringLiteral("Saldo disponível"));
        page.initState();
        QTRY_VERIFY(page.loaded());
        // A request the previous test's page sent may reach the gateway only now: look for ours.
        const auto asked = m_gw.requestsTo("church/v1/operations");
        QVERIFY(std::any_of(asked.begin(), asked.end(), [](const auto& r) { return r.param("status") == "available"; }));
        const QVariantMap first = page.operations().at(0).toMap();
        QCOMPARE(first.value("title").toString(), QStringLiteral("Pagamento realizado"));
        QVERIFY(first.value("amountText").toString().contains("145,53"));  // 15000 - 447
        QCOMPARE(first.value("methodLine").toString(), QStringLiteral("Cartão de Crédito"));
        // An operation without a payment method gets an empty line, so the list has nothing to
        // print there.
        QCOMPARE(page.operations().at(1).toMap().value("methodLine").toString(), QString());
        QVERIFY(page.operations().at(1).toMap().value("negative").toBool());
    }
};

VELMAR_TEST_MAIN(TestAccountPages)
#include "tst_account_pages.moc"
