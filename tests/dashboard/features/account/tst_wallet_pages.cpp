/*
 * Drives the account page controllers directly, with no view, and checks what they send to a test
 * gateway and what they leave behind. Requests run asynchronously, so a test sets the gateway's
 * answer and its signal spies first, calls the controller, then waits with QTRY or a spy before it
 * reads rows, texts or stores. The router, the church and settings stores, the error sink and the
 * kit state are singletons shared by the tests, so the per-test setup puts the church, route and
 * error sink back to a known start. Tests that expect nothing to happen wait a short fixed time,
 * then compare request counts, dialog counts or router depth.
 */
#include "tests/support/test_support.h"

#include "tests/support/gateway/fixture_store.h"
#include "tests/support/sample_service.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/settings_sm_store.h"
#include "dashboard/features/account/account_support.h"
#include "dashboard/features/account/church_cards.h"
#include "dashboard/features/account/fees_and_terms.h"
#include "dashboard/features/account/tax_details.h"
#include "dashboard/features/account/validate_account.h"
#include "dashboard/features/account/withdrawals.h"
#include "dashboard/settings/routers/router.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

using namespace velmar;
using namespace velmar::dashboard;
using velmar::test::GatewayReply;

namespace {
// Builds n withdrawals with consecutive ids starting at from, so (29, 30) gives ids 30 to 58. The
// status is in capitals, and there is no funding date and no agenciaDv; the tests below rely on
// these gaps.
Json walletWithdrawals(int n, int from) {
    Json list = Json::array();
    for (int i = 0; i < n; ++i)
        list.push_back(Json{{"object", "transfer"}, {"status", "TRANSFERRED"}, {"id", from + i}, {"amount", 1000},
                            {"fee", 367}, {"dateCreated", "2026-12-15T18:30:00.000Z"}, {"dateUpdated", "2026-12-15T18:30:00.000Z"},
                            {"metadata", Json::object()},
                            {"bankAccount", Json{{"bankCode", "001"}, {"agencia", "1234"}, {"conta", "98765"}, {"contaDv", "0"}}}});
    return list;
}
QString walletRowValue(const QVariantList& rows, const QString& label) {
    for (const QVariant& r : rows)
        if (r.toMap().value("label") == label) return r.toMap().value("value").toString();
    return QStringLiteral("<none>");
}
}  // namespace

// The church account's second half against the test gateway: withdrawals, cards, fees and the
// account validation, with their failures and late replies.
class TestWalletPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
    Church church;

private slots:
    void initTestCase() { m_service.start(); }
    // Runs before each test function and, for data-driven tests, before each data row. The church
    // is read again from the fixture because a test may change the member, as the fee save test
    // does with creditCardFee.
    void init() {
        m_service.reset();
        church = Church::fromMap(m_fixtures.message("church/v1/consult"));
        // The routes, queries and request bodies checked below all carry this id, so it is set
        // here whatever the fixture holds.
        church.id = QStringLiteral("ibe-001");
        ChurchSMStore::instance()->setCurrent(church);
        routers::Router::instance()->reset();
        routers::Router::instance()->setGlobalRedirect({});
        // Navigation is asynchronous. Waiting here gives every test the account page as its
        // starting route, which the depth and stack comparisons need.
        test::await(routers::Router::instance()->goTo(QStringLiteral("/igreja/ibe-001/account")));
        presenter::ErrorSink::instance()->resetForTests();
    }

    // Pages by number: a full page keeps "Carregar mais", a short one ends the list.
    void withdrawalsPageByNumber() {
        // Page 1 answers 30 rows, exactly the count asked for, and any other page answers 29. The
        // total is 30 + 29 = 59, and the last row, index 58, has id 58.
        m_gw.on("GET", "church/v1/list-withdrawals", [](const test::GatewayRequest& r) {
            return GatewayReply::envelope(r.param("page") == "1" ? walletWithdrawals(30, 0) : walletWithdrawals(29, 30));
        });
        ListWithdrawalsPageController page;
        // The tester watches the model through each insert and reports a broken row signal as a
        // failure of this test.
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 30);
        QVERIFY(page.list()->canLoadMore());
        // Filters that are not set travel as the text "null"; they are not left out of the query.
        QCOMPARE(m_gw.requestsTo("church/v1/list-withdrawals").front().query,
                 std::string("origin=app&id=ibe-001&status=null&createdSince=null&createdUntil=null&count=30&page=1"));
        const QVariantMap row = page.list()->model()->get(0);
        QCOMPARE(row.value("title").toString(), QStringLiteral("Transferência"));
        QCOMPARE(row.value("statusLabel").toString(), QStringLiteral("Transferido"));  // any case
        // Both calls run before the event loop can deliver a reply, so the second one meets a load
        // still in progress. The two requests counted below are page 1 and page 2.
        page.loadMore();
        page.loadMore();  // while one runs: nothing more
        QVERIFY(loaded.wait());
        QCOMPARE(m_gw.requestsTo("church/v1/list-withdrawals").size(), size_t(2));
        QCOMPARE(m_gw.requestsTo("church/v1/list-withdrawals").back().param("page"), std::string("2"));
        QCOMPARE(page.list()->model()->count(), 59);
        // 29 rows are fewer than the 30 asked for, which is how the list knows that it has reached
        // the end.
        QVERIFY(!page.list()->canLoadMore());
        QVERIFY(page.withdrawalAt(58).value<WithdrawalsEntity>().id == QStringLiteral("58"));
    }

    // A withdrawal without its bank account fails the whole page: the dialog, then the page goes.
    void malformedWithdrawalClosesTheList() {
        m_gw.on("GET", "church/v1/list-withdrawals", [](const test::GatewayRequest&) {
            Json list = walletWithdrawals(2, 0);
            // Only the second of two rows is broken. The model must still end with 0 rows, so the
            // good first row is not shown alone.
            list[1].erase("bankAccount");
            return GatewayReply::envelope(list);
        });
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ListWithdrawalsPageController page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(page.list()->model()->count(), 0);
        // These spies start after the dialog is up, so they count only what closing it causes.
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        // The fourth argument of dialogRequested is the number that dialogClosed takes to tell
        // which dialog was closed.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        // The page may leave by going back or by navigating. The sum accepts either way but
        // requires exactly one, so leaving twice fails too.
        QCOMPARE(back.count() + home.count(), 1);
    }

    // Both signs must give the same receipt, so the two data rows differ in nothing else.
    void receiptRowsUseAbsoluteAmounts_data() {
        QTest::addColumn<qint64>("amount");
        QTest::addColumn<qint64>("fee");
        QTest::newRow("negative") << qint64(-10000) << qint64(-367);
        QTest::newRow("positive") << qint64(10000) << qint64(367);
    }
    // The stored amount is what reaches the bank, and the requested value adds the fee back: 10000
    // + 367 = 10367 cents. Adding before taking absolute values would still work for these rows,
    // but each shown figure must be positive by itself.
    void receiptRowsUseAbsoluteAmounts() {
        QFETCH(qint64, amount);
        QFETCH(qint64, fee);
        Json map = walletWithdrawals(1, 0)[0];
        map["amount"] = amount;
        map["fee"] = fee;
        map["status"] = "payable";
        // The branch check digit is present but null here. The branch row then reads "1234 " with
        // its separating space kept, while the account row with digit 0 reads "98765 0".
        map["bankAccount"]["agenciaDv"] = nullptr;
        const WithdrawalsEntity w = WithdrawalsEntity::fromMap(map);
        const QVariantList rows = dashboard::account::withdrawalReceiptRows(w);
        QCOMPARE(walletRowValue(rows, "Valor solicitado"), dashboard::account::money(10367));
        QCOMPARE(walletRowValue(rows, "Taxa de Transferência"), dashboard::account::money(367));
        QCOMPARE(walletRowValue(rows, "Total Transferido"), dashboard::account::money(10000));
        QCOMPARE(walletRowValue(rows, "Status"), QStringLiteral("Pagamento recebido"));
        QCOMPARE(walletRowValue(rows, "Data de Transferência"), QStringLiteral("<none>"));  // no fundingDate
        const QVariantList payee = dashboard::account::withdrawalPayeeRows(w);
        QCOMPARE(walletRowValue(payee, "Agência do Banco"), QStringLiteral("1234 "));
        QCOMPARE(walletRowValue(payee, "Conta do Banco"), QStringLiteral("98765 0"));
        QCOMPARE(walletRowValue(payee, "Para"), QStringLiteral("<none>"));
    }

    // Exact cents from the field's text; a refusal pushes nothing.
    void amountPageChecksBeforeTheReview_data() {
        // Amounts are in cents: 15000 stands for R$ 150,00. A sent value of -1 marks a row where
        // the page must refuse and the review must not open.
        QTest::addColumn<qint64>("available");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<qint64>("sent");
        QTest::newRow("19,99") << qint64(15000) << "R$ 19,99" << "O valor deve ser maior que R$ 20,00" << qint64(-1);
        // The minimum itself is accepted; the row above, one cent lower, is refused.
        QTest::newRow("20,00") << qint64(15000) << "R$ 20,00" << "" << qint64(2000);
        // 20.06 has no exact binary form, so multiplying it by 100 and cutting off the fraction
        // could lose a cent. The result must be 2006.
        QTest::newRow("20,06 exact") << qint64(15000) << "R$ 20,06" << "" << qint64(2006);
        // 1500 cents breaks two rules, the 2000 minimum and the 1000 balance. The balance message
        // is expected, so that check takes precedence.
        QTest::newRow("over the balance") << qint64(1000) << "R$ 15,00" << "O valor não pode ser maior que o saldo disponível" << qint64(-1);
        QTest::newRow("no balance") << qint64(0) << "R$ 20,00" << "O valor não pode ser maior que o saldo disponível" << qint64(-1);
    }
    void amountPageChecksBeforeTheReview() {
        QFETCH(qint64, available);
        QFETCH(QString, typed);
        QFETCH(QString, refusal);
        QFETCH(qint64, sent);
        routers::Router* router = routers::Router::instance();
        // Taken before next() so that a refusal can be shown to have pushed no route.
        const int depth = router->depth();
        WithdrawalsAmountPageController page;
        page.setAvailable(available);
        page.next(typed);
        QCOMPARE(page.errorText(), refusal);
        if (sent < 0) {
            // A push would show up only later, so the event loop runs briefly before the depth is
            // compared.
            QTest::qWait(20);
            QCOMPARE(router->depth(), depth);
            return;
        }
        QTRY_COMPARE(router->currentMap().value("path").toString(), QStringLiteral("/igreja/ibe-001/account/withdrawals/review"));
        // The amount reaches the review as the route's record, a whole number of cents.
        QCOMPARE(router->currentMap().value("record").toLongLong(), sent);
    }

    // After the request the list stands where the amount page was; back leads to the account.
    void withdrawalReplacesTheAmountPageByTheList() {
        routers::Router* router = routers::Router::instance();
        // Started, not awaited: each waits for its page to close.
        auto amountStep = router->pushForResult(QStringLiteral("/igreja/ibe-001/account/withdrawals/create"), QVariant(qint64(98730)));
        // The create route must be in place before the review is pushed, or the order of the two
        // on the stack would not be certain.
        QTRY_COMPARE(router->currentMap().value("path").toString(), QStringLiteral("/igreja/ibe-001/account/withdrawals/create"));
        auto reviewStep = router->pushForResult(QStringLiteral("/igreja/ibe-001/account/withdrawals/review"), QVariant(qint64(10000)));
        QTRY_COMPARE(router->currentMap().value("path").toString(), QStringLiteral("/igreja/ibe-001/account/withdrawals/review"));
        // This controller is made by the test, not by the route. It still acts on the same stack
        // because the router is a singleton.
        ReviewWithdrawalsPageController page;
        page.setAmount(qint64(10000));
        QCOMPARE(page.feeText(), dashboard::account::money(367));
        // Net is the amount less the fee: 10000 - 367 = 9633 cents.
        QCOMPARE(page.netText(), dashboard::account::money(9633));
        page.handleWithdrawal();
        QTRY_COMPARE(router->currentMap().value("path").toString(), QStringLiteral("/igreja/ibe-001/account/withdrawals"));
        QStringList paths;
        for (const QVariant& e : router->entries()) paths << e.toMap().value("path").toString();
        // The list must sit directly above the account page, which shows that both the create and
        // the review routes are gone.
        QCOMPARE(paths.mid(paths.size() - 2),
                 QStringList({"/igreja/ibe-001/account", "/igreja/ibe-001/account/withdrawals"}));
        const Json body = Json::parse(m_gw.requestsTo("church/v1/create-withdrawals").back().body);
        // The request carries the full 10000 cents, not the net 9633 shown on the page.
        QCOMPARE(body.dump(), std::string(R"({"id":"ibe-001","amount":10000})"));
    }

    // Covers two refusals. 1999 cents is stopped by the page itself, with its dialog raised before
    // handleWithdrawal() returns and no request sent. 2000 cents passes that check and is refused
    // by the gateway, whose message becomes the dialog's text under a fixed title. The route stays
    // in place after the gateway's refusal.
    void withdrawalFailuresKeepTheReview() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ReviewWithdrawalsPageController page;
        page.setAmount(qint64(1999));
        page.handleWithdrawal();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Valor mínimo não atingido"));
        QVERIFY(m_gw.requestsTo("church/v1/create-withdrawals").empty());

        m_gw.reply("POST", "church/v1/create-withdrawals", GatewayReply::failure("Saldo insuficiente"));
        routers::Router* router = routers::Router::instance();
        const int depth = router->depth();
        page.setAmount(qint64(2000));
        page.handleWithdrawal();
        QTRY_COMPARE(dialogs.count(), 2);
        QCOMPARE(dialogs.at(1).at(0).toString(), QStringLiteral("Erro ao solicitar saque"));
        QCOMPARE(dialogs.at(1).at(1).toString(), QStringLiteral("Saldo insuficiente"));
        QCOMPARE(router->depth(), depth);
    }

    // A delete can be answered successfully and still report that the card was kept. The tile must
    // then stay and a dialog appear; it goes only when the reply confirms the removal.
    void cardRemovalAnsweredFalseKeepsTheTile() {
        MyCreditCardChurchPageController page;
        page.initState();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.cards().size(), 3);
        QCOMPARE(page.cards().at(0).toMap().value("title").toString(), QStringLiteral("•••• 4242 (Visa)"));
        QCOMPARE(page.cards().at(2).toMap().value("subtitle").toString(), QStringLiteral("suspended"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        m_gw.reply("DELETE", "wallet/v1/delete", m_fixtures.reply("wallet/v1/delete", "kept", "DELETE"));
        page.removeCard(0, QStringLiteral("card_ibe_01"));
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(page.cards().size(), 3);
        m_gw.reply("DELETE", "wallet/v1/delete", m_fixtures.reply("wallet/v1/delete", {}, "DELETE"));
        // removeCard() takes both a row and a card id, and they must agree. Row 0 still holds
        // card_ibe_01, so this call sends nothing and the request count stays at 1.
        page.removeCard(0, QStringLiteral("another card"));  // the row no longer holds that card
        QTest::qWait(20);
        QCOMPARE(m_gw.requestsTo("wallet/v1/delete").size(), size_t(1));
        page.removeCard(0, QStringLiteral("card_ibe_01"));
        QTRY_COMPARE(page.cards().size(), 2);
        QCOMPARE(m_gw.requestsTo("wallet/v1/delete").back().query, std::string("origin=app&churchId=ibe-001&cardId=card_ibe_01"));
    }

    // With the holder box showing, its errors show under it; the form sends nothing until valid.
    void newCardChecksEveryField() {
        // The first save breaks every field at once, and each one must show its own error beside
        // the single dialog.
        NewCreditCardChurchPageController form;
        form.initState();
        form.setHolderName(QStringLiteral("Ana"));  // a single word
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        form.save(QStringLiteral("4111 1111 1111 1"), QStringLiteral("12/25"), QStringLiteral("12"), {});
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Verifique todas as informações"));
        QCOMPARE(form.holderBoxError(), QStringLiteral("Nome do titular inválido"));
        QCOMPARE(form.numberError(), QStringLiteral("Número do cartão inválido"));
        QCOMPARE(form.validityError(), QStringLiteral("Data de validade inválida"));
        QCOMPARE(form.cvvError(), QStringLiteral("CVV inválido"));
        // Number and code are now well formed, so the month 13 alone makes the form invalid.
        QVERIFY(!form.validateFields("4111 1111 1111 1111", "13/2030", "123"));
        QCOMPARE(form.validityError(), QStringLiteral("Data de validade inválida"));
        QVERIFY(m_gw.requestsTo("wallet/v1/insert").empty());

        // Starting to edit the holder clears the earlier name, so both name and document are
        // entered afresh.
        form.editHolder();
        QVERIFY(form.holderName().isEmpty());
        form.setHolderName(QStringLiteral("Ana Souza"));
        form.setHolderDocument(QStringLiteral("12.345.678/0001-95"));
        QSignalSpy saved(&form, &NewCreditCardChurchPageController::saved);
        // The empty last argument is the nickname, which is sent as an empty text inside metadata
        // and not dropped.
        form.save(QStringLiteral("4111 1111 1111 1111"), QStringLiteral("09/2030"), QStringLiteral("123"), {});
        QVERIFY(saved.wait());
        QCOMPARE(saved.at(0).at(0).value<CreditCardEntity>().id, QStringLiteral("card_ibe_05"));
        const Json body = Json::parse(m_gw.requestsTo("wallet/v1/insert").back().body);
        // Comparing dumps also checks the JSON type, since a text keeps its quotes. Document, card
        // number and year must go as texts, the first two stripped of dots, slash, dash and
        // spaces.
        QCOMPARE(body["holderDocument"].dump(), Json("12345678000195").dump());
        QCOMPARE(body["number"].dump(), Json("4111111111111111").dump());
        QCOMPARE(body["expYear"].dump(), Json("2030").dump());
        QCOMPARE(body["metadata"].dump(), std::string(R"({"nickname":""})"));
    }

    // Twenty minutes are 20 * 60 = 1200 ticks. The first leads to 19:59 and 1199 more to 0:00,
    // where the code is still shown. Only tick 1201 brings the start view back and stops the
    // timer.
    void countdownRunsTwentyMinutes() {
        auto page = std::make_unique<ValidateAccountPageController>();
        // With an hour between timer events, no tick of its own can slip in while the test waits
        // for the link.
        page->countdown()->setInterval(3600 * 1000);  // stepped by hand below
        QVERIFY(page->startView());
        page->validateAccount();
        QVERIFY(page->loading());
        QTRY_VERIFY(!page->loading());
        QVERIFY(!page->startView());
        QCOMPARE(page->remainingText(), QStringLiteral("20:00"));
        QVERIFY(!page->qrCode().isEmpty());
        page->tick();
        QCOMPARE(page->remainingText(), QStringLiteral("19:59"));
        for (int i = 0; i < 1199; ++i) page->tick();
        QCOMPARE(page->remainingText(), QStringLiteral("0:00"));
        QVERIFY(!page->startView());
        page->tick();
        QVERIFY(page->startView());
        QVERIFY(!page->countdown()->isActive());
    }

    // A link that arrives after the page closed starts nothing; a failure shows the start view.
    void lateLinksAndFailures() {
        m_gw.reply("POST", "church/v1/generate-validate", GatewayReply::failure("Conta em análise"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ValidateAccountPageController failing;
        failing.validateAccount();
        QTRY_COMPARE(dialogs.count(), 1);
        QVERIFY(failing.startView());
        QVERIFY(!failing.loading());
        // A failed request leaves the full time on the clock, ready for another try.
        QCOMPARE(failing.remainingText(), QStringLiteral("20:00"));

        m_gw.reply("POST", "church/v1/generate-validate", m_fixtures.reply("church/v1/generate-validate", {}, "POST"));
        // Created with new so that it can be destroyed at a chosen moment, right after its request
        // starts and before the event loop can deliver the reply.
        auto* closing = new ValidateAccountPageController;
        closing->validateAccount();
        delete closing;
        // Destroying the page does not stop the request: the gateway still sees it, the second
        // after the failing one. The wait that follows gives its reply time to arrive with no page
        // left to receive it.
        QTRY_COMPARE(m_gw.requestsTo("church/v1/generate-validate").size(), size_t(2));
        QTest::qWait(50);
        QCOMPARE(dialogs.count(), 1);
    }

    void feeSliderFollowsTheLimits() {
        // The slider moves in whole percents: 12.5 rounds up to 13, and the limits 7 and 16 give
        // 16 - 7 = 9 steps.
        const auto s = dashboard::account::feeSlider(12.5, 7, 16);
        QCOMPARE(s.value, 13);
        QCOMPARE(s.steps, 9);
        QCOMPARE(dashboard::account::feeSlider(20, 7, 16).value, 16);  // outside the limits: clamped
        QCOMPARE(dashboard::account::percentText(12.5), QStringLiteral("12.5%"));
        QCOMPARE(dashboard::account::percentText(10.0), QStringLiteral("10%"));
        // This church has no stored fee. The page then starts at 10, shows a dash for the stored
        // fee and offers confirmation before anything is chosen.
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
        FeesAndTermsPageController page;
        page.initState();
        QCOMPARE(page.creditCardFee(), 10.0);
        QCOMPARE(page.sliderSteps(), 9);
        QVERIFY(page.showsConfirmation());  // no stored fee
        QCOMPARE(page.storedFeeText(), QStringLiteral("–%"));
    }

    void feeSaveUpdatesBothStores() {
        church.creditCardFee = 4.0;
        ChurchSMStore::instance()->setCurrent(church);
        SettingsSMStore::instance()->setShowOtherChurches(true);
        // The settings store keeps its own list of churches as maps, separate from the current
        // church, so a save has to update this copy as well.
        SettingsSMStore::instance()->setChurches({json::toVariant(church.toMap())});
        FeesAndTermsPageController page;
        page.initState();
        QVERIFY(!page.showsConfirmation());
        // choose() drops the fraction, so 5.7 becomes 5; rounding would have given 6. Confirmation
        // then shows because 5 differs from the stored 4.
        page.choose(5.7);
        QCOMPARE(page.creditCardFee(), 5.0);
        QVERIFY(page.showsConfirmation());
        page.choose(4.0);
        QVERIFY(!page.showsConfirmation());  // back to the stored one
        page.choose(5.0);
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("church/v1/update").size(), size_t(1));
        const Json body = Json::parse(m_gw.requestsTo("church/v1/update").back().body);
        QCOMPARE(body["creditCardFee"].dump(), Json(5.0).dump());
        // The update sends the church's other fields along with the fee, the name among them.
        QCOMPARE(body["name"].dump(), Json(church.name.toStdString()).dump());
        // 3.99 is neither the old 4.0 nor the 5.0 sent, so the store must take the fee from the
        // gateway's answer, not from the page's choice.
        QTRY_COMPARE(ChurchSMStore::instance()->current()->creditCardFee.value_or(0), 3.99);
        // Read without waiting: once the current church shows the new fee, the list in the
        // settings store must have it too.
        QCOMPARE(SettingsSMStore::instance()->churches().at(0).toMap().value("creditCardFee").toDouble(), 3.99);
    }

    // After a refused update the current church must equal the one set up before the test, with no
    // trace of the chosen 5. Closing the dialog then leaves the page exactly once, as with the
    // malformed list.
    void failedFeeSaveClosesThePage() {
        m_gw.reply("PUT", "church/v1/update", GatewayReply::failure("Sem permissão"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        FeesAndTermsPageController page;
        page.initState();
        page.choose(5.0);
        page.save();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(*ChurchSMStore::instance()->current(), church);
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QCOMPARE(back.count() + home.count(), 1);
    }

    // The ampersand must become %26, or the text would end there and the rest would read as
    // another query parameter. Spaces become %20, not plus signs.
    void supportLinkEncodesItsText() {
        QCOMPARE(TaxDetailsPageState::supportChatLink(QStringLiteral("Suporte sobre conta recusada & mais")),
                 QStringLiteral("https://velmar.app/suporte/chat?text=Suporte%20sobre%20conta%20recusada%20%26%20mais"));
    }
};

// The moc include must follow because the Q_OBJECT class is declared in this source file and not
// in a header.
VELMAR_TEST_MAIN(TestWalletPages)
#include "tst_wallet_pages.moc"
