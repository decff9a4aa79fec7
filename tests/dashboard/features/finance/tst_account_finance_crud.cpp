/*
 * Checks the account form from its plain functions up to the page that saves it, then the picker
 * that supplies its icon or logo. The first tests call accountProblem, newAccountOf, accountFormOf
 * and accountChangesOf directly and send nothing. The later ones drive a page controller or picker
 * state, then read the request body, the navigator's calls and the dialogs raised on the shared
 * ErrorSink. Replies are set inside each test before the call that sends the request, because the
 * base class resets the service before each one. Answers arrive through the event loop, so results
 * that depend on them are awaited with the QTRY_ macros.
 */
#include "tests/support/test_support.h"
#include "tests/support/recording_navigator.h"

#include "tests/dashboard/features/finance/finance_test_setup.h"

#include "dashboard/features/finance/account_finance_crud_page_controller.h"
#include "core/shared/configs/globals.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::finance;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

namespace {
// The lower-case colour, the set archive flag and the filled description are there on purpose: the
// edit test needs a value to normalise, one to hold and one to clear.
AccountFinanceEntity storedAccount() {
    return AccountFinanceEntity::fromMap(Json{{"_id", "acc-7"}, {"nickname", "Caixa"}, {"resource", "Icons.wallet_outlined"},
                                              {"color", "#4caf50"}, {"isArchived", true}, {"description", "Caixa da cantina"}});
}
}  // namespace

// The account form: its checks in order, the two bodies and the icon picker's choice.
class TestAccountFinanceCrud : public test::FinanceTestCase {
    Q_OBJECT
private slots:
    void checksRunInTheirOrder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("resource");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("title");
        // All three fields are wrong in this row, yet only the name is reported, which proves that
        // the name is checked before the icon and the description.
        QTest::newRow("short name") << "ab" << "" << "x" << "Nome inválido";
        // Two of the three characters are spaces and the name still passes, so it is measured
        // untrimmed. An empty title means that no problem is expected, and the empty description
        // shows that the field is optional.
        QTest::newRow("spaces count") << "a  " << "Icons.wallet_outlined" << "" << "";
        QTest::newRow("no icon") << "Caixa" << "" << "" << "Ícone obrigatório";
        // Two characters are too few and the three of the next row are enough, so the minimum
        // applies only once something has been typed.
        QTest::newRow("short description") << "Caixa" << "Icons.wallet_outlined" << "ab" << "Descrição inválida";
        QTest::newRow("all fine") << "Caixa" << "Icons.wallet_outlined" << "abc" << "";
    }
    void checksRunInTheirOrder() {
        QFETCH(QString, name);
        QFETCH(QString, resource);
        QFETCH(QString, description);
        QFETCH(QString, title);
        AccountForm f{.name = name, .description = description};
        // The field is left at its default when the column is empty, so the "no icon" row tests a
        // form in which nothing was picked.
        if (!resource.isEmpty()) f.resource = resource;
        const auto problem = accountProblem(f);
        // Having no problem gives a null QString, which compares equal to the empty title of the
        // passing rows.
        QCOMPARE(problem ? problem->first : QString(), title);
    }

    void bodiesOfANewAndAnEditedAccount() {
        // No colour or description is set here, so what the new body holds for them comes from the
        // defaults of the form and of newAccountOf.
        AccountForm f{.name = "Caixa", .resource = QStringLiteral("https://bancos.example/logo.png")};
        const FinanceApi::NewAccount created = newAccountOf(f, "ibe-001");
        QCOMPARE(created.color.value_or(QString()), QStringLiteral("#673AB7"));  // sent for a logo too
        QVERIFY(!created.description.has_value());
        QCOMPARE(created.initialBalance, 0);

        const AccountFinanceEntity stored = storedAccount();
        AccountForm edited = accountFormOf(stored);
        // Loading the stored account into the form turns "#4caf50" into upper case.
        QCOMPARE(edited.color, QStringLiteral("#4CAF50"));
        // The stored account still has a description at this point, so the check below shows that
        // a cleared text leaves the changes without a value instead of falling back to the stored
        // one.
        edited.description.clear();
        const FinanceApi::AccountChanges changes = accountChangesOf(edited, stored);
        QCOMPARE(changes.isArchived, std::optional<bool>(true));  // held, not dropped
        QVERIFY(!changes.description.has_value());
        QCOMPARE(changes.nickname.value_or(QString()), QStringLiteral("Caixa"));
    }

    void thePickedResourceNamesTheAccountAndTheSaveClosesWithIt() {
        m_gw.reply("POST", "finance/v1/account/insert", m_fixtures.reply("finance/v1/account/insert", {}, "POST"));
        AccountFinanceCrudPageController c;
        c.initState();
        test::RecordingNavigator nav;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        c.setName("Minha conta");
        // This save stops at the missing icon. The dialog is requested before save() returns, so
        // the count can be checked without waiting.
        c.save();
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(0).toString(), QStringLiteral("Ícone obrigatório"));
        c.chooseResource(QVariant::fromValue(BankResourceEntity{QStringLiteral("Icons.savings_outlined"), QStringLiteral("Cofrinho")}));
        // The picked resource's name replaces the one already typed, "Minha conta", and is also
        // what the body carries as nickname further down.
        QCOMPARE(c.name(), QStringLiteral("Cofrinho"));
        QVERIFY(!c.resourceIsLogo());
        c.setColor("#f44336");
        c.save();
        // The page closes only after the gateway has answered. Waiting for the pop therefore also
        // ensures that the request read below has been recorded.
        QTRY_COMPARE(nav.calls, QStringList{"pop"});
        const QVariant closedWith = nav.records.first();
        QCOMPARE(closedWith.metaType(), QMetaType::fromType<AccountFinanceEntity>());
        const Json sent = m_gw.lastRequest().json();
        QVERIFY(sent["nickname"] == "Cofrinho");
        QVERIFY(sent["resource"] == "Icons.savings_outlined");
        QVERIFY(sent["color"] == "#F44336");
        QVERIFY(sent["church"] == "ibe-001");
    }

    // Renaming an account with bank details sends every value it holds, the bank's included.
    void anEditSendsTheHeldValuesOfWhatItDoesNotChange() {
        // The insert fixture serves as the answer here because the test examines the request; of
        // the reply it asks only that the page closes with a valid value.
        m_gw.reply("PUT", "finance/v1/account/update", m_fixtures.reply("finance/v1/account/insert", {}, "POST"));
        const AccountFinanceEntity stored = AccountFinanceEntity::fromMap(
            Json{{"_id", "acc-7"}, {"nickname", "Conta principal"}, {"resource", "https://bancos.example/bb.png"},
                 {"type", "bankAccount"}, {"showBalanceStart", true}, {"isArchived", false}, {"color", "#4CAF50"},
                 {"description", "Conta do templo"}, {"bankName", "Banco do Brasil"}, {"agencyNumber", "1234"},
                 {"agencyDigit", "5"}, {"accountNumber", "998877"}, {"accountDigit", "0"}});
        AccountFinanceCrudPageController c;
        c.setRecord(QVariant::fromValue(stored));
        c.initState();
        test::RecordingNavigator nav;
        c.setName("Conta da sede");
        c.save();
        QTRY_COMPARE(nav.calls, QStringList{"pop"});
        QVERIFY(nav.records.first().isValid());
        // Comparing the dumped text fixes the order of the keys as well as their values, and a
        // missing or extra key fails too. Only the nickname differs from the stored account.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().json().dump()),
                 QStringLiteral(R"({"id":"acc-7","nickname":"Conta da sede","resource":"https://bancos.example/bb.png",)"
                                R"("type":"bankAccount","showBalanceStart":true,"isArchived":false,"color":"#4CAF50",)"
                                R"("description":"Conta do templo","bankName":"Banco do Brasil","agencyNumber":"1234",)"
                                R"("agencyDigit":"5","accountNumber":"998877","accountDigit":"0"})"));
    }

    void thePickerOffersBanksThenTheGenericIcons() {
        m_gw.reply("GET", "finance/v1/account/bank-resource", m_fixtures.reply("finance/v1/account/bank-resource"));
        SelectResourceScreenState s;
        s.initState();
        QTRY_VERIFY(s.loaded());
        QVERIFY(!s.tiles().isEmpty());
        s.setSegment("icons");
        // The tiles and resourceAt both follow the chosen segment. With three icons the valid
        // indexes are 0 to 2, and index 3 gives an invalid QVariant.
        QCOMPARE(s.tiles().size(), 3);
        QCOMPARE(s.resourceAt(2).value<BankResourceEntity>().name, QStringLiteral("Cofrinho"));
        QVERIFY(!s.resourceAt(3).isValid());
    }

    void aFailedLoadClosesThePickerOnceItsDialogIsClosed() {
        m_gw.reply("GET", "finance/v1/account/bank-resource", GatewayReply::failure("Serviço indisponível"));
        SelectResourceScreenState s;
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        QSignalSpy closes(&s, &SelectResourceScreenState::closeRequested);
        s.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.first().at(1).toString(), QStringLiteral("Serviço indisponível"));
        // The picker stays open while the dialog is showing, so this has to be checked before the
        // dialog is reported closed.
        QCOMPARE(closes.count(), 0);
        // The signal's fourth argument identifies the dialog and is handed back to dialogClosed,
        // which is what lets the picker link the closing to its own failure.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.first().at(3).toInt());
        QTRY_COMPARE(closes.count(), 1);
    }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
VELMAR_TEST_MAIN(TestAccountFinanceCrud)
#include "tst_account_finance_crud.moc"
