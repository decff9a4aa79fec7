/*
 * Drives the transaction filter state through its setters and checks the map apply() hands back,
 * with canned gateway replies standing behind the load. The usual path is to hand in values, call
 * initState(), wait until loading() turns false, edit, then apply. startEach() registers a default
 * options reply, so a test that needs another registers its own before initState(). The last test
 * moves to the home controller and checks which answers it accepts.
 */
#include "tests/support/test_support.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/finance/filters_transactions_screen_state.h"
#include "tests/support/sample_service.h"
#include "dashboard/features/finance/transactions_finance_home_controller.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;

// The filter screen's working copy: what "Aplicar" answers, what "Limpar" clears, the two
// range checks and a failed load of the options.
class TestFiltersTransactionsScreen : public test::FinanceTestCase {
    Q_OBJECT
    void startEach() override {
        FinanceTestCase::startEach();
        m_gw.reply("GET", "finance/v1/transaction/filters", m_fixtures.reply("finance/v1/transaction/filters"));
    }

private slots:
    void rulesOfTheFields_data() {
        QTest::addColumn<QString>("iso");
        QTest::addColumn<QString>("shown");
        // The time is 23:30 UTC, so a conversion to a zone east of UTC would show 02/03/2026. The
        // day must be read from the text as it stands.
        QTest::newRow("service time keeps its own day") << "2026-03-01T23:30:00.000Z" << "01/03/2026";
        QTest::newRow("local midnight") << "2026-12-31T00:00:00.000" << "31/12/2026";
        QTest::newRow("not a date") << "ontem" << "";
    }
    void rulesOfTheFields() {
        QFETCH(QString, iso);
        QFETCH(QString, shown);
        QCOMPARE(filter_screen::formatDate(iso), shown);
        QCOMPARE(filter_screen::isoDay(QDate(2026, 3, 1)), QStringLiteral("2026-03-01T00:00:00.000"));
        // The digits are kept as cents: "R$ 1.234,56" becomes "123456". Empty input stays empty
        // and does not turn into "0".
        QCOMPARE(filter_screen::centsText(QStringLiteral("R$ 1.234,56")), QStringLiteral("123456"));
        QCOMPARE(filter_screen::centsText(QString()), QString());
    }

    void everyKeyComesBackAndHiddenOnesAsHandedIn() {
        const QStringList callerAccounts{"acc-1", "acc-gone"};
        FiltersTransactionsScreenState s;
        s.setValues({{"startDate", "2026-01-01T00:00:00.000"}, {"endDate", "2026-01-31T00:00:00.000"},
                     {"accounts", callerAccounts}, {"status", QStringList{"open", "weird"}}});
        // Hidden fields still take part in the answer: their values pass through apply() unchanged
        // and clearFilters() leaves them alone, even a status such as "weird".
        s.setHiddenFields({"dates", "status"});
        s.initState();
        QTRY_VERIFY(!s.loading());
        QVERIFY(!s.shownFields().value("dates").toBool());
        // Toggling adds a missing id at the end and removes a present one: [acc-1, acc-gone]
        // becomes [acc-1, acc-gone, acc-2], then [acc-gone, acc-2]. The untouched acc-gone must
        // survive.
        s.toggle("accounts", "acc-2");
        s.toggle("accounts", "acc-1");
        s.setSearch("luz");
        s.setSearch("");
        s.setRecurring("true");
        const QVariantMap first = s.apply().toMap();
        // A key without a value is still in the map, as null, so the size equals the full key
        // list.
        QCOMPARE(first.size(), transactionFilterKeys().size());
        QCOMPARE(first.value("accounts").toStringList(), (QStringList{"acc-gone", "acc-2"}));
        QCOMPARE(first.value("isRecurring"), QVariant(true));
        QVERIFY(!first.value("search").isNull());  // typed and erased: empty text, not absent
        QCOMPARE(first.value("search").toString(), QString());
        QCOMPARE(first.value("tags").toStringList(), QStringList());
        QVERIFY(first.value("minAmount").isNull());

        // Clearing empties the visible fields instead of going back to the values handed in:
        // accounts ends empty, not [acc-1, acc-gone]. The search becomes null again, unlike the
        // erased text above.
        s.clearFilters();
        const QVariantMap cleared = s.apply().toMap();
        QCOMPARE(cleared.value("startDate").toString(), QStringLiteral("2026-01-01T00:00:00.000"));
        QCOMPARE(cleared.value("status").toStringList(), (QStringList{"open", "weird"}));
        QCOMPARE(cleared.value("accounts").toStringList(), QStringList());
        QVERIFY(cleared.value("isRecurring").isNull());
        QVERIFY(cleared.value("search").isNull());
        QCOMPARE(callerAccounts, (QStringList{"acc-1", "acc-gone"}));
    }

    void rangesAreCheckedAsTypedAndOnApply() {
        FiltersTransactionsScreenState s;
        s.initState();
        QTRY_VERIFY(!s.loading());
        // The spy starts before the typing, so the count of 1 after apply() also shows that typing
        // a bad range raises no dialog, just the inline error.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        s.setMinAmountText("R$ 10,00");
        s.setMaxAmountText("R$ 5,00");
        QCOMPARE(s.amountError(), QStringLiteral("O valor mínimo não pode ser maior que o valor máximo."));
        s.pickDate("start", QDate(2026, 2, 1));
        s.pickDate("end", QDate(2026, 1, 1));
        QCOMPARE(s.periodError(), QStringLiteral("A data inicial não pode ser posterior à data final."));
        QCOMPARE(s.startText(), QStringLiteral("01/02/2026"));
        // Both ranges are wrong at this point, 1000 over 500 cents and 1 February after 1 January,
        // yet one dialog appears and the answer is an invalid QVariant.
        QVERIFY(!s.apply().isValid());
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Erro de Validação"));
        QCOMPARE(dialogs.first().at(1).toString(), s.periodError());  // the period speaks first

        s.pickDate("end", QDate(2026, 2, 1));  // equal days pass
        s.setMinAmountText("R$ 5,00");
        s.setMaxAmountText("R$ 10,00");
        const QVariantMap ok = s.apply().toMap();
        // Amounts leave the screen as text in cents, so "R$ 5,00" is answered as "500".
        QCOMPARE(ok.value("minAmount").toString(), QStringLiteral("500"));
        QCOMPARE(ok.value("maxAmount").toString(), QStringLiteral("1000"));
        QCOMPARE(ok.value("endDate").toString(), QStringLiteral("2026-02-01T00:00:00.000"));
    }

    void chipsFollowTheTablesAndTheOptions() {
        m_gw.reply("GET", "finance/v1/transaction/filters",
                   GatewayReply::envelope(Json{{"accounts", Json::array()}, {"costCenters", Json::array()},
                                               {"categories", Json::array({{{"_id", "cat-1"}, {"name", "Dízimos"}}})}}));
        FiltersTransactionsScreenState s;
        s.setValues({{"type", QStringList{"expense"}}});
        s.initState();
        // The reply has not been handled yet. After the load the same call is true although the
        // list is empty, which tells "not loaded" from "loaded with nothing in it".
        QVERIFY(!s.hasOptions("costCenters"));
        QTRY_VERIFY(!s.loading());
        QVERIFY(s.hasOptions("costCenters"));
        QCOMPARE(s.chips("costCenters").size(), 0);  // "Nenhum item encontrado"
        QCOMPARE(s.chips("categories").first().toMap().value("label").toString(), QStringLiteral("Dízimos"));
        const QVariantList types = s.chips("type");
        QCOMPARE(types.size(), 3);
        QCOMPARE(types.at(1).toMap().value("selected").toBool(), true);
        // The reply carries no statuses or payment methods, so these chips must come from the
        // program's own tables.
        QCOMPARE(s.chips("status").size(), 7);
        QCOMPARE(s.chips("paymentMethods").first().toMap().value("label").toString(), QStringLiteral("Dinheiro"));
    }

    void aFailedLoadShowsItsPageOnceTheDialogIsClosed() {
        m_gw.reply("GET", "finance/v1/transaction/filters", GatewayReply::failure("Sem acesso"));
        FiltersTransactionsScreenState s;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        s.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Erro"));
        // The state keeps loading while the dialog is open. Closing it, with the id the signal
        // carried as its fourth argument, is what switches to the failure page.
        QVERIFY(s.loading());
        presenter::ErrorSink::instance()->dialogClosed(dialogs.first().at(3).toInt());
        QVERIFY(s.loadFailed());
        QVERIFY(!s.loading());
        QCOMPARE(s.loadError(), dialogs.first().at(1).toString());
    }

    void theListTakesOnlyAMapAnswer() {
        m_gw.reply("POST", "finance/v1/transaction/list", m_fixtures.reply("finance/v1/transaction/list", {}, "POST"));
        TransactionsFinanceHomeController c;
        const QVariantMap before = c.filters();
        // An invalid QVariant is what a refused or dismissed screen gives. Neither it nor a bare
        // true may change the filters in use.
        c.answerFilters(QVariant());
        c.answerFilters(QVariant(true));
        QCOMPARE(c.filters(), before);
        c.answerFilters(QVariantMap{{"search", "luz"}});
        QCOMPARE(c.filters().value("search").toString(), QStringLiteral("luz"));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its generated .moc included after the class, or
// the meta-object code is missing.
VELMAR_TEST_MAIN(TestFiltersTransactionsScreen)
#include "tst_filters_transactions_screen.moc"
