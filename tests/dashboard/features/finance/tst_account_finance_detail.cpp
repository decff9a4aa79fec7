/*
 * Checks the page of a single account, from the month arithmetic and bar proportions behind it to
 * the sheets that switch or archive the account. The first tests compute values from plain structs
 * with no request. The others give a controller or sheet state its account, start it, and wait for
 * the gateway's answer to show up as a balance, a dialog, a navigator call or a finished signal. A
 * RecordingNavigator logs the routes and supplies, in order, the answers that pushed pages return.
 * Handlers and queued answers must be in place before the action that uses them.
 */
#include "tests/support/test_support.h"
#include "tests/support/recording_navigator.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/account_finance_detail_controller.h"
#include "core/shared/presenter/state/error_sink.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>
#include <set>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// Tests vary only the archive flag. The other values stay fixed so that the archive test can
// recognise them in the body it sends.
Json detailAccountJson(bool archived = false) {
    return Json{{"_id", "acc-1"}, {"nickname", "Conta principal"}, {"resource", "Icons.wallet_outlined"},
                {"color", "#1E6F5C"}, {"balance", 1523490}, {"isArchived", archived}, {"description", "Corrente"}};
}
AccountFinanceEntity detailAccount(bool archived = false) { return AccountFinanceEntity::fromMap(detailAccountJson(archived)); }
// The inflow acts as a marker: it tells a test which month's reply reached the page.
GatewayReply balanceOfMonth(int month, int cashInflow) {
    return GatewayReply::envelope(Json{{"_id", "bal-" + std::to_string(month)}, {"account", "acc-1"}, {"church", "ibe-001"},
                                       {"month", month}, {"year", 2026},
                                       {"cashInflow", cashInflow}, {"cashOutflow", 100}});
}
}  // namespace

// One account's page, the switcher and the archive sheet.
class TestAccountFinanceDetail : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    void monthsStepWithoutBounds_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("prevMonth");
        QTest::addColumn<int>("prevYear");
        QTest::addColumn<int>("nextMonth");
        QTest::addColumn<int>("nextYear");
        QTest::newRow("January") << 1 << 2026 << 12 << 2025 << 2 << 2026;
        QTest::newRow("December") << 12 << 2026 << 11 << 2026 << 1 << 2027;
        // Stepping back from January 2000 gives December 1999, so the arithmetic does not stop
        // where the picker's years do.
        QTest::newRow("past the picker's years") << 1 << 2000 << 12 << 1999 << 2 << 2000;
    }
    void monthsStepWithoutBounds() {
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(int, prevMonth);
        QFETCH(int, prevYear);
        QFETCH(int, nextMonth);
        QFETCH(int, nextYear);
        const MonthOfYear m{month, year};
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(m.previous(), (MonthOfYear{prevMonth, prevYear}));
        QCOMPARE(m.next(), (MonthOfYear{nextMonth, nextYear}));
    }

    void monthLabelsAreCapitalisedPortuguese() {
        QCOMPARE(monthLabel({3, 2026}), QStringLiteral("Março / 2026"));
        QCOMPARE(monthLabel({12, 1999}), QStringLiteral("Dezembro / 1999"));
    }

    void viewsNetAndFill() {
        // Only the cash and the income and expense fields are set; the third view is left with
        // nothing to count, which is the case tested last.
        BalanceFinanceEntity b;
        b.cashInflow = 300;
        b.cashOutflow = 100;
        b.income = 0;
        b.expense = 250;
        const QList<AccountingView> views = accountingViews(b);
        QCOMPARE(views.size(), 3);
        QCOMPARE(views[0].net(), 200);
        // Each bar is its side's share of both sides together: 300 / (300 + 100) is 0.75 in and
        // 100 / 400 is 0.25 out.
        QCOMPARE(views[0].inFill(), 0.75);
        QCOMPARE(views[0].outFill(), 0.25);
        QCOMPARE(views[1].net(), -250);
        // A side at zero stays at exactly 0.0 when the other side moved. The sliver of 0.01
        // appears only when both are zero, where the share would otherwise be a division by zero.
        QCOMPARE(views[1].inFill(), 0.0);
        // Nothing moved: both bars keep a sliver.
        QCOMPARE(views[2].net(), 0);
        QCOMPARE(views[2].inFill(), 0.01);
        QCOMPARE(views[2].outFill(), 0.01);
        QCOMPARE(views[2].title, QStringLiteral("Projeção de movimentações"));
    }

    // The count pills say one transaction in the singular, none and several in the plural.
    void countPillsTakeTheNumberOfTheirCount_data() {
        QTest::addColumn<int>("income");
        QTest::addColumn<int>("expense");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("none") << 0 << 0 << QStringList{"0 transações", "0 entradas", "0 saídas"};
        QTest::newRow("one each way") << 1 << 0 << QStringList{"1 transação", "1 entrada", "0 saídas"};
        // The first pill adds both counts, 2 + 1 = 3, and each pill picks singular or plural from
        // its own number, so "1 saída" stands beside "2 entradas".
        QTest::newRow("several") << 2 << 1 << QStringList{"3 transações", "2 entradas", "1 saída"};
    }
    void countPillsTakeTheNumberOfTheirCount() {
        QFETCH(int, income);
        QFETCH(int, expense);
        QFETCH(QStringList, texts);
        m_gw.on("GET", "finance/v1/balance/account", [&](const GatewayRequest&) {
            return GatewayReply::envelope(Json{{"_id", "bal-1"}, {"account", "acc-1"}, {"church", "ibe-001"}, {"month", 6},
                                               {"year", 2026}, {"transactionCountIncome", income},
                                               {"transactionCountExpense", expense}});
        });
        AccountFinanceDetailController c;
        // Without a balance there are no pills at all, as opposed to pills that show zero.
        QVERIFY(c.countPills().isEmpty());
        c.setAccount(QVariant::fromValue(detailAccount()));
        c.setMonth({6, 2026});
        c.initState();
        QTRY_VERIFY(c.hasBalance());
        QStringList shown, tones;
        for (const QVariant& pill : c.countPills()) {
            shown << pill.toMap().value("text").toString();
            tones << pill.toMap().value("tone").toString();
        }
        QCOMPARE(shown, texts);
        // The tones are the same for every row, so they belong to the pill's position and not to
        // its count.
        QCOMPARE(tones, (QStringList{"warning", "success", "error"}));
    }

    void aMonthChangeSupersedesTheRefreshStillRunning() {
        // The first request (a refresh of the start month) answers after the second. Replies go
        // by the month asked, not by arrival: two connections may reach the gateway in any order.
        m_gw.on("GET", "finance/v1/balance/account", [](const GatewayRequest& r) {
            // June is held back for 400 ms while July is answered at once, which makes the older
            // request finish last.
            return r.param("month") == "6" ? GatewayReply::delayed(balanceOfMonth(6, 111), 400) : balanceOfMonth(7, 222);
        });
        AccountFinanceDetailController c;
        c.setAccount(QVariant::fromValue(detailAccount()));
        c.setMonth({6, 2026});
        c.initState();
        // Loading is already on when initState returns, before the event loop has run.
        QVERIFY(c.isLoading());
        c.nextMonth();
        // The change of month leaves no balance on show until the new one arrives, so the wait
        // below can end only on a fresh reply.
        QVERIFY(!c.hasBalance());
        QTRY_VERIFY(c.hasBalance());
        QCOMPARE(c.balanceRecord()->cashInflow, 222);
        QVERIFY(!c.isLoading());
        // The wait must be longer than the 400 ms delay of the June reply, or the check after it
        // would pass before that reply could do harm.
        QTest::qWait(500);  // the older reply lands and is dropped
        QCOMPARE(c.balanceRecord()->cashInflow, 222);
        const auto sent = m_gw.requestsTo("finance/v1/balance/account");
        // Both requests reached the gateway, so the value 222 comes from ignoring the June reply
        // and not from June never having been asked.
        QCOMPARE(sent.size(), size_t(2));
        // Either may have arrived first.
        QCOMPARE((std::set<std::string>{sent[0].param("month"), sent[1].param("month")}), (std::set<std::string>{"6", "7"}));
        for (const auto& r : sent) {
            QCOMPARE(r.param("account"), std::string("acc-1"));
            QCOMPARE(r.param("church"), std::string("ibe-001"));
        }
    }

    void pickerAnswersAndAFailureClosesThePage() {
        m_gw.reply("GET", "finance/v1/balance/account", GatewayReply::failure("Conta não encontrada"));
        AccountFinanceDetailController c;
        c.setAccount(QVariant::fromValue(detailAccount()));
        c.setMonth({6, 2026});
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        c.answerMonthPicker(QVariant());  // dismissed: nothing asked
        QCOMPARE(m_gw.requestCount(), size_t(0));
        // An answer from the picker sets the month and loads its balance by itself; initState is
        // not called in this test.
        c.answerMonthPicker(QVariantMap{{"month", 2}, {"year", 2030}});
        QCOMPARE(c.selectedMonth(), 2);
        QCOMPARE(c.selectedYear(), 2030);
        QTRY_COMPARE(dialogs.count(), 1);
        QVERIFY(!c.isLoading());
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Ocorreu um erro"));
        // The gateway's message becomes the dialog's text under a general title, and loading has
        // ended by then.
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Conta não encontrada"));
    }

    void editClosesOnlyOnASavedAccount() {
        AccountFinanceDetailController c;
        c.setAccount(QVariant::fromValue(detailAccount()));
        test::RecordingNavigator nav;
        // One answer is used per push: the first form is left without saving, the second returns a
        // saved account. That account is archived, unlike the one the page was given, so the two
        // can be told apart.
        nav.answers << QVariant() << QVariant::fromValue(detailAccount(true));
        const QString form = QStringLiteral("push /igreja/ibe-001/manager/finance/accounts/detalhes/acc-1/edit");
        c.editAccount();
        QTRY_COMPARE(nav.calls, QStringList{form});
        // The push is already recorded, so a wrong pop would come later; this short wait gives it
        // time to show.
        QTest::qWait(20);
        QCOMPARE(nav.calls, QStringList{form});  // not closed
        c.editAccount();
        QTRY_COMPARE(nav.calls, (QStringList{form, form, "pop"}));
        // The page closes with the account the form returned, not with the one it was opened on.
        QCOMPARE(nav.records.last().value<AccountFinanceEntity>().isArchived, true);
        // A bare true is not an account, so the page stays open and the count remains at the
        // single pop from the edit.
        c.answerArchive(QVariant(true));
        QCOMPARE(nav.calls.count("pop"), 1);
    }

    void switcherShowsTheFirst30AndReplacesThePage() {
        m_gw.on("GET", "finance/v1/account/list", [](const GatewayRequest&) {
            Json items = Json::array();
            // The ids follow the index, so choosing row 3 must lead to acc-3.
            for (int i = 0; i < 30; ++i) items.push_back(Json{{"_id", "acc-" + std::to_string(i)}, {"nickname", "Conta"}, {"balance", i}});
            // The total of 31 is one more than the items sent, so a second page exists, and the
            // request count below shows that it is not fetched.
            return GatewayReply::envelope(Json{{"items", items}, {"totalCount", 31}, {"totalPages", 2}});
        });
        SwitchAccountScreenState s;
        test::RecordingNavigator nav;
        QSignalSpy closes(&s, &SwitchAccountScreenState::closeRequested);
        s.initState();
        s.initState();  // ignored while the first runs
        QTRY_VERIFY(s.loaded());
        QCOMPARE(s.accounts().size(), 30);
        const auto asked = m_gw.requestsTo("finance/v1/account/list");
        QCOMPARE(asked.size(), size_t(1));
        QCOMPARE(asked.front().param("limit"), std::string("30"));
        QCOMPARE(asked.front().param("skip"), std::string("0"));
        s.chooseAccount(3);
        QCOMPARE(closes.count(), 1);
        // The detail route is replaced instead of pushed, and the chosen account travels with it
        // as the record.
        QCOMPARE(nav.calls, QStringList{"replace /igreja/ibe-001/manager/finance/accounts/detalhes/acc-3"});
        QCOMPARE(nav.records.first().value<AccountFinanceEntity>().id, QStringLiteral("acc-3"));

        // A new account leaves the sheet and its page for the module; leaving the form does not.
        const QString form = QStringLiteral("push /igreja/ibe-001/manager/finance/accounts/new");
        // Clearing the calls lets the next comparisons list only what createAccount causes.
        nav.calls.clear();
        nav.answers << QVariant() << QVariant::fromValue(detailAccount());
        s.createAccount();
        QTest::qWait(20);
        QCOMPARE(nav.calls, QStringList{form});
        nav.calls.clear();
        s.createAccount();
        // The order matters: the pop leaves the page beneath the sheet, then the module replaces
        // what is left.
        QTRY_COMPARE(nav.calls, (QStringList{form, "pop", "replace /igreja/ibe-001/manager/finance"}));
        // One close came from choosing an account and one from the saved form; the form left
        // without saving added none.
        QCOMPARE(closes.count(), 2);
    }

    void archiveFlipsTheFlagAndKeepsTheRest_data() {
        QTest::addColumn<bool>("archived");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("explains");
        // The explanation is shown only when archiving, not when an account is brought back.
        QTest::newRow("active") << false << "Arquivar conta" << true;
        QTest::newRow("archived") << true << "Desarquivar conta" << false;
    }
    void archiveFlipsTheFlagAndKeepsTheRest() {
        QFETCH(bool, archived);
        QFETCH(QString, title);
        QFETCH(bool, explains);
        m_gw.on("PUT", "finance/v1/account/update", [](const GatewayRequest& r) {
            // The handler echoes the request, so the entity that closes the sheet reflects what
            // was sent. The id is added under "_id", the key the account JSON uses in these tests.
            Json back = r.json();
            back["_id"] = "acc-1";
            return GatewayReply::envelope(back);
        });
        ArchiveAccountFinanceState s;
        s.setAccount(QVariant::fromValue(detailAccount(archived)));
        // The texts depend on the account alone and can be read before anything is confirmed.
        QCOMPARE(s.texts().value("title").toString(), title);
        QCOMPARE(s.texts().value("explains").toBool(), explains);
        QSignalSpy finished(&s, &ArchiveAccountFinanceState::finished);
        s.confirm();
        QTRY_COMPARE(finished.count(), 1);
        const QVariant closedWith = finished.first().at(0);
        QVERIFY(closedWith.isValid());
        // The sheet finishes with the updated account: an active one comes back archived, and an
        // archived one comes back active.
        QCOMPARE(closedWith.value<AccountFinanceEntity>().isArchived, !archived);
        const Json sent = m_gw.lastRequest().json();
        QVERIFY(sent["isArchived"] == !archived);
        // The other keys carry the account's values, not null.
        QVERIFY(sent["nickname"] == "Conta principal");
        QVERIFY(sent["color"] == "#1E6F5C");
    }
};

VELMAR_TEST_MAIN(TestAccountFinanceDetail)
#include "tst_account_finance_detail.moc"
