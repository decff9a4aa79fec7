/*
 * Drives the payment registration wizard from its plain rules up to the request it posts. One
 * RegisterPaymentChurch record passes from step to step: startRecord() makes it from the church,
 * the holder and bank steps take it through setRecord(), check their fields with isValid() and
 * hand on a fuller copy from result(), and the review step turns it into the request. Prefilled
 * values come from the church and user stores, which init() sets first. The bank list is a side
 * path with its own host, and it falls back to a typed number when no list can be had.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "core/features/user/domain/entities/user.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/features/church/payment/list_banks_page_controller.h"
#include "dashboard/features/church/payment/payment_wizard_controllers.h"
#include "dashboard/features/church/payment/payment_wizard_rules.h"
#include "dashboard/features/church/payment/register_review_payment_page_controller.h"

#include <chrono>
#include <memory>

using namespace velmar;
using namespace velmar::payment_wizard;
using velmar::test::GatewayReply;

namespace {
// A church registered with the administrator's own CPF.
Church wizardSampleChurch(const QString& documentType = QStringLiteral("cpf")) {
    // The CPF is written with punctuation here and as plain digits in wizardSampleUser(). The
    // digits are the same, and the holder step has to see that to fill in the user's name. Other
    // document types get the 14-digit number.
    Church church("ibe-001", "ibe", "Igreja Esperança", std::nullopt);
    church.documentType = documentType;
    church.documentNumber = documentType == u"cpf" ? QStringLiteral("123.456.789-09") : QStringLiteral("12345678000195");
    church.email = QStringLiteral("contato@ibe.example.org");
    church.phone = QStringLiteral("11987654321");
    return church;
}
User wizardSampleUser() {
    // The birthday is stored year first, while the holder step shows it as day, month and year.
    // The occupation turns up again as the profession on the review page.
    User user;
    user.id = QStringLiteral("user-ana");
    user.name = QStringLiteral("Ana Souza");
    user.documentNumber = QStringLiteral("12345678909");
    user.birthday = QStringLiteral("1990-03-05");
    user.occupation = QStringLiteral("Pastora");
    return user;
}
Address wizardSampleAddress(std::optional<QString> id) {
    Address a;
    // The id is optional because an address without one can be chosen but not submitted.
    a.id = std::move(id);
    a.road = QStringLiteral("Avenida Paulista");
    a.number = QStringLiteral("1578");
    return a;
}
}  // namespace

class TestPaymentWizard : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        // Restarts the flow with one page on the stack. That page is the one left over when the
        // six wizard pages close.
        test::resetFlow(m_service, QStringLiteral("/auth/church/onboarding"));
        ChurchSMStore::instance()->setCurrent(wizardSampleChurch());
        UserSMStore::instance()->setCurrentUser(wizardSampleUser());
        // Cleared last, so the requests counted in a test are its own and not ones sent while the
        // flow was being reset.
        m_gw.clearRequests();
    }

    // Each failing row breaks one rule. 2000 was a leap year and 2001 was not, so 29 February is
    // accepted for the first alone. A profession is measured without its outer spaces: " abc "
    // passes with three letters and " ab " fails with two. An income of 1 is enough, 0 is not.
    void holderChecks_data() {
        QTest::addColumn<QString>("birthdate");
        QTest::addColumn<QString>("profession");
        QTest::addColumn<qint64>("income");
        QTest::addColumn<QStringList>("failing");
        QTest::newRow("complete") << "29/02/2000" << " abc " << qint64(1) << QStringList{};
        QTest::newRow("no 29 February") << "29/02/2001" << "Pastor" << qint64(100) << QStringList{"birthdate"};
        QTest::newRow("31 February") << "31/02/2000" << "Pastor" << qint64(100) << QStringList{"birthdate"};
        QTest::newRow("short date") << "01/01/19" << "Pastor" << qint64(100) << QStringList{"birthdate"};
        QTest::newRow("two-letter profession") << "05/03/1990" << " ab " << qint64(100) << QStringList{"profession"};
        QTest::newRow("no income") << "05/03/1990" << "Pastor" << qint64(0) << QStringList{"monthlyIncome"};
    }
    void holderChecks() {
        QFETCH(QString, birthdate);
        QFETCH(QString, profession);
        QFETCH(qint64, income);
        QFETCH(QStringList, failing);
        const QVariantMap errors = holderErrors("individual", {.name = "Ana", .birthdate = birthdate,
                                                               .profession = profession, .monthlyIncome = income});
        // Comparing the whole key list also proves that no other field was reported. An empty map
        // means that the holder data is complete.
        QCOMPARE(errors.keys(), failing);
        if (failing == QStringList{"birthdate"})
            QCOMPARE(errors.value("birthdate").toString(), QStringLiteral("Data de nascimento inválida"));
    }

    void ageAndCompanyChecks() {
        const QDateTime now(QDate(2026, 12, 16), QTime(10, 0));
        // 378432000 seconds are 4380 days, which is 12 times 365 without leap days. Counted back
        // from 16 December 2026 that is 19 December 2014, so the limit falls three days short of
        // twelve calendar years. A birth on that day is old enough, one a day later is not.
        const QDate limit = now.addSecs(-378432000).date();
        QVERIFY(validAge(limit.toString("dd/MM/yyyy"), now));
        QVERIFY(!validAge(limit.addDays(1).toString("dd/MM/yyyy"), now));
        // Today is a real date but far too recent, so the answer is the age message and not the
        // one for an invalid date. No time is passed to holderErrors() here, hence the current
        // date.
        QCOMPARE(holderErrors("individual", {.name = "Ana", .birthdate = QDate::currentDate().toString("dd/MM/yyyy"),
                                             .profession = "Pastor", .monthlyIncome = 1})
                     .value("birthdate").toString(),
                 QStringLiteral("Você ainda não tem idade para usar nossos serviços :("));
        // For a company the missing personal fields are not reported. A blank legal name counts as
        // missing and a revenue of 0 as not given. The map returns its keys sorted, so the
        // expected list has to be in alphabetical order.
        const QVariantMap company = holderErrors("company", {.legalName = " ", .tradeName = "IBE", .annualRevenue = 0});
        QCOMPARE(company.keys(), (QStringList{"annualRevenue", "legalName"}));
        QCOMPARE(company.value("legalName").toString(), QStringLiteral("Você precisa informar a razão social do CNPJ"));
    }

    void bankListRules() {
        const QVariantList banks = readBanks(QByteArray::fromStdString(
            m_fixtures.reply("banks/v1/list").body));
        QStringList numbers;
        for (const QVariant& b : banks) numbers << b.toMap().value("number").toString();
        QCOMPARE(numbers, (QStringList{"001", "033", "104", "133", "237", "330"}));  // no null code, by code
        // A search matches any part of the padded number, so "33" finds 033, 133 and 330, or any
        // part of the name. An empty search keeps the whole list in its order.
        auto found = [&](const QString& search) {
            QStringList out;
            for (const QVariant& b : searchBanks(banks, search)) out << b.toMap().value("number").toString();
            return out;
        };
        QCOMPARE(found("33"), (QStringList{"033", "133", "330"}));
        QCOMPARE(found("BRA"), (QStringList{"001", "033", "237"}));
        QCOMPARE(found(""), numbers);
        QCOMPARE(paddedCode(7), QStringLiteral("007"));
        // An object where a list is expected raises an exception and is not taken for an empty
        // list.
        QVERIFY_THROWS_EXCEPTION(std::exception, readBanks("{\"code\": 1}"));
        QCOMPARE(bankListUrl("brasilapi.com.br").toString(), QStringLiteral("https://brasilapi.com.br/api/banks/v1"));
        // The public host is asked over https but the loopback address over http, which lets the
        // page tests fetch from the local gateway.
        QCOMPARE(bankListUrl("127.0.0.1:8080").scheme(), QStringLiteral("http"));
    }

    void bankListPageFetchesOrFallsBack() {
        // Set before the page makes its request and removed at the end, because an environment
        // variable belongs to the whole process.
        qputenv("VELMAR_BANK_LIST_HOST", m_gw.host().toUtf8());
        m_gw.reply("GET", "/api/banks/v1", m_fixtures.reply("banks/v1/list"));
        {
            // Kept in a block of its own, so this page is gone before the gateway's answer changes
            // to a failure.
            ListBanksPageController page;
            page.callApi();
            QTRY_VERIFY(!page.loading());
            QVERIFY(!page.failed());
            QCOMPARE(page.banks().size(), 6);
            // The list comes from a public service and not from the app's own gateway, so the
            // user's authorization must not go along.
            QVERIFY(!m_gw.requestsTo("/api/banks/v1").at(0).hasHeader("Authorization"));
            page.setSearch("caixa");
            // pick() counts within the filtered list: row 0 under "caixa" is bank 104, although
            // the full list starts with 001.
            QCOMPARE(page.pick(0), (QVariantMap{{"number", "104"}, {"name", "Caixa Econômica Federal"}}));
        }
        m_gw.reply("GET", "/api/banks/v1", GatewayReply::empty(500));
        // Stays at zero to the end, since a failed fetch is answered with the manual entry and not
        // with an error dialog.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ListBanksPageController page;
        page.callApi();
        QTRY_VERIFY(page.failed());
        QVERIFY(!page.loading());
        // Letters are dropped and the rest is padded to three digits, so "7a" becomes "007". An
        // empty entry is not refused but gives "000".
        page.setManualNumber("7a");
        QCOMPARE(page.manualAnswer(), (QVariantMap{{"number", "007"}}));
        page.setManualNumber("");
        QCOMPARE(page.manualAnswer().value("number").toString(), QStringLiteral("000"));
        QCOMPARE(dialogs.size(), 0);
        qunsetenv("VELMAR_BANK_LIST_HOST");
    }

    // The list is small and has one deadline for the whole reply: a list that trickles past it,
    // or one far larger than any bank list, shows the manual entry instead.
    void bankListOutsideItsBoundsFallsBack_data() {
        QTest::addColumn<QString>("reply");
        QTest::newRow("trickled past the deadline") << "trickled";
        QTest::newRow("over the size bound") << "oversize";
    }
    void bankListOutsideItsBoundsFallsBack() {
        QFETCH(QString, reply);
        qputenv("VELMAR_BANK_LIST_HOST", m_gw.host().toUtf8());
        const std::string list = m_fixtures.reply("banks/v1/list").body;
        if (reply == "trickled") {
            // Each byte well within any wait for the next, the whole well past the deadline.
            m_gw.reply("GET", "/api/banks/v1", GatewayReply::trickled(GatewayReply::text(200, list, "application/json"), 3));
            // The deadline is static and so shared by pages built later. It is shortened for this
            // row and set back to kDeadline at the end.
            ListBanksPageController::setDeadline(std::chrono::milliseconds(300));
        } else {
            // A readable list of the same banks over and over, twice the bound.
            const nlohmann::ordered_json banks = nlohmann::ordered_json::parse(list);
            nlohmann::ordered_json many = nlohmann::ordered_json::array();
            // The division rounds down. With a bound of 1000 bytes and a list of 300 it would make
            // 6 copies, about 1800 bytes, which is still well past the bound.
            for (size_t copies = 2 * size_t(ListBanksPageController::kMaxBytes) / banks.dump().size(); copies > 0; --copies)
                for (const auto& bank : banks) many.push_back(bank);
            m_gw.reply("GET", "/api/banks/v1", GatewayReply::json(many));
        }
        ListBanksPageController page;
        page.callApi();
        QTRY_VERIFY(!page.loading());
        QVERIFY(page.failed());
        QCOMPARE(page.banks().size(), 0);
        ListBanksPageController::setDeadline(ListBanksPageController::kDeadline);
        qunsetenv("VELMAR_BANK_LIST_HOST");
    }

    // From the basic step to the request: the record each step hands on.
    void recordFlowsToTheRequest() {
        // The rows are ready for display: the label names the document type, and the digits
        // 11987654321 are grouped as "(11) 98765 4321".
        RegisterBasicPaymentChurchDashboardPageController basic;
        QCOMPARE(basic.rows().value("documentLabel").toString(), QStringLiteral("Documento da Igreja (CPF)"));
        QCOMPARE(basic.rows().value("phone").toString(), QStringLiteral("(11) 98765 4321"));
        QCOMPARE(stepLocation("ibe-001", "complementar"), QStringLiteral("/igreja/ibe-001/financial/tax-details/register/complementar"));
        // The record keeps the document as the church has it, punctuation included, and a CPF
        // makes the type "individual".
        const RegisterPaymentChurch start = startRecord(*ChurchSMStore::instance()->current());
        QCOMPARE(start.document, std::optional<QString>("123.456.789-09"));
        QCOMPARE(start.type, QStringLiteral("individual"));
        QCOMPARE(start.toMap().size(), size_t(21));

        RegisterComplementarPaymentChurchDashboardPageController holder;
        // The record goes in before initState(), which then fills the fields from it and from the
        // stores.
        holder.setRecord(QVariant::fromValue(start));
        holder.initState();
        QCOMPARE(holder.property("name").toString(), QStringLiteral("Ana Souza"));  // the church has her CPF
        QCOMPARE(holder.property("birthdate").toString(), QStringLiteral("05/03/1990"));
        QCOMPARE(holder.property("tradeName").toString(), QStringLiteral("Igreja Esperança"));
        QVERIFY(!holder.isValid());  // no profession, no income
        holder.setProperty("profession", "Pastora");
        holder.setProperty("monthlyIncome", qint64(50));
        QVERIFY(holder.isValid());
        // A revenue that was not entered is handed on as 0 and not left absent.
        const RegisterPaymentChurch withHolderData = holder.result();
        QCOMPARE(withHolderData.monthlyIncome, std::optional<qint64>(50));
        QCOMPARE(withHolderData.annualRevenue, std::optional<qint64>(0));

        QSignalSpy dialogs(presenter::UiFeedback::instance(), &presenter::UiFeedback::dialogRequested);
        RegisterBankAccountChurchDashboardPageController bank;
        bank.setRecord(QVariant::fromValue(withHolderData));
        // The digit field drops other characters and keeps two digits, so "x12345" ends as "12".
        bank.edit("digit", "x12345");
        QCOMPARE(bank.digit(), QStringLiteral("12"));
        // isValid() also tells the user what is wrong. The missing bank is reported in a dialog,
        // while agency and account get errors on their fields, so the bank is not among the error
        // keys.
        QVERIFY(!bank.isValid());  // no bank, agency or account
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(bank.errors().keys(), (QStringList{"account", "agency"}));
        // The number is cut to three characters, so "0011" is kept as "001".
        bank.takeBank(QVariantMap{{"number", "0011"}, {"name", "Banco do Brasil S.A."}});
        bank.takeBank(QVariant());  // back without a bank keeps the choice
        QCOMPARE(bank.bank(), QStringLiteral("001"));
        bank.edit("agency", "1234");
        bank.edit("account", "98765");
        bank.setProperty("accountType", "Conta Poupança");
        QVERIFY(bank.isValid());
        // The account holder is not typed in this step: the name comes from the holder step and
        // the document from the one the record started with.
        const RegisterPaymentChurch withBank = bank.result();
        QCOMPARE(withBank.bankAccountHolderName, std::optional<QString>("Ana Souza"));
        QCOMPARE(withBank.bankAccountHolderDocument, std::optional<QString>("123.456.789-09"));

        // Turns the shown account type into the value that is sent, "Conta Poupança" into
        // "savings", and adds the church id and the address. The answers of the earlier steps,
        // such as the income of 50, stay in the record.
        const RegisterPaymentChurch sent = reviewRequest(withBank, "ibe-001", {.addressId = "addr-1", .legalRepresentative = false});
        QCOMPARE(sent.bankAccountType, std::optional<QString>("savings"));
        QCOMPARE(sent.selfDeclaredLegalRepresentative, std::optional<bool>(true));  // an individual always answers for the account
        QCOMPARE(sent.monthlyIncome, std::optional<qint64>(50));
        QCOMPARE(sent.church, std::optional<QString>("ibe-001"));
    }

    // The review reports one problem at a time, in the order profession, income, address, so each
    // call fills in one more value to reach the next message.
    void reviewChecksInOrder() {
        RegisterPaymentChurch company;
        company.type = QStringLiteral("company");
        QCOMPARE(reviewRefusal(company, {}), QStringLiteral("Você precisa informar a profissão"));
        QCOMPARE(reviewRefusal(company, {.profession = "Pastor"}), QStringLiteral("Você precisa informar a renda mensal"));
        QCOMPARE(reviewRefusal(company, {.profession = "Pastor", .monthlyIncome = 1}),
                 QStringLiteral("Você precisa informar um endereço"));
        RegisterPaymentChurch person;
        person.type = QStringLiteral("individual");
        // An individual gave profession and income in the holder step, so the address is all that
        // is asked here. An empty text means that nothing stands in the way.
        QCOMPARE(reviewRefusal(person, {.addressId = "a"}), QString());
        const RegisterPaymentChurch sent = reviewRequest(
            company.copyWith({.bankAccountType = QString("Conta Corrente")}), "ibe-001",
            {.profession = "Pastor", .monthlyIncome = 900, .addressId = "a", .legalRepresentative = false});
        QCOMPARE(sent.bankAccountType, std::optional<QString>("checking"));
        QCOMPARE(sent.professionalOccupation, std::optional<QString>("Pastor"));
        // For a company the answer goes out as given, unlike for an individual.
        QCOMPARE(sent.selfDeclaredLegalRepresentative, std::optional<bool>(false));
    }

    // Success: the answer becomes the church and the six wizard pages close; a failure keeps
    // everything; a reply after the page closed updates the church and shows nothing.
    void submitRegistersAndClosesTheWizard() {
        ChurchSMStore::instance()->setCurrent(wizardSampleChurch("cnpj"));
        // Six pages on top of the starting one make a stack of seven, so closing the wizard has to
        // bring it back to one.
        for (int i = 0; i < 6; ++i) routers::Router::instance()->push(QStringLiteral("/auth/church/start"));
        QTRY_COMPARE(test::stackLocations().size(), 7);
        RegisterPaymentChurch record;
        record.type = QStringLiteral("company");
        record.bankAccountType = QStringLiteral("Conta Corrente");

        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        RegisterReviewPaymentChurchDashboardPageController page;
        page.setRecord(QVariant::fromValue(record));
        page.initState();
        // initState() takes the profession from the user's occupation, while the income has to be
        // entered by hand.
        QCOMPARE(page.property("profession").toString(), QStringLiteral("Pastora"));
        page.setProperty("monthlyIncome", qint64(123456));
        page.chooseAddress(QVariant::fromValue(wizardSampleAddress(std::nullopt)));
        page.submit();  // an address without id is no address
        QCOMPARE(m_gw.requestsTo("church/v1/register-payments").size(), size_t(0));
        page.chooseAddress(QVariant::fromValue(wizardSampleAddress(QString("addr-1"))));
        page.chooseAddress(QVariant());  // closed without a choice
        QCOMPARE(page.addressText(), QStringLiteral("Avenida Paulista, 1578"));

        m_gw.reply("POST", "church/v1/register-payments", GatewayReply::failure("Conta bancária recusada"));
        page.submit();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ops, ocorreu um erro"));
        // After the refusal the church still has its old name and the six pages stay open, so the
        // same page can submit again.
        QCOMPARE(ChurchSMStore::instance()->current()->name, QStringLiteral("Igreja Esperança"));
        QCOMPARE(test::stackLocations().size(), 7);

        m_gw.reply("POST", "church/v1/register-payments", m_fixtures.reply("church/v1/register-payments", {}, "POST"));
        page.submit();
        // The new name comes from the recorded answer and not from the record, which shows that
        // the reply has replaced the church in the store.
        QTRY_COMPARE(ChurchSMStore::instance()->current()->name, QStringLiteral("Igreja Batista Esperança"));
        QTRY_COMPARE(test::stackLocations().size(), 1);
        const Json body = m_gw.requestsTo("church/v1/register-payments").back().json();
        QCOMPARE(body.value("monthlyIncome", 0), 123456);
        QCOMPARE(body.value("address", ""), std::string("addr-1"));
        QCOMPARE(body.value("church", ""), std::string("ibe-001"));
        QCOMPARE(body.value("bankAccountType", ""), std::string("checking"));
        QCOMPARE(body.value("professionalOccupation", ""), std::string("Pastora"));
        QCOMPARE(presenter::UiFeedback::instance()->toasts().size(), 1);
        // The counter is back at zero after a refused, a failed and a successful submit, so no
        // loading indicator is left on screen.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);

        // The earlier success changed the church, so the old one is put back. Otherwise the wait
        // for the new name below would end at once, before the late reply had come.
        ChurchSMStore::instance()->setCurrent(wizardSampleChurch("cnpj"));
        routers::Router::instance()->push(QStringLiteral("/auth/church/start"));
        QTRY_COMPARE(test::stackLocations().size(), 2);
        // The delay leaves time to destroy the page while its request is still on the way.
        m_gw.reply("POST", "church/v1/register-payments",
                   GatewayReply::delayed(m_fixtures.reply("church/v1/register-payments", {}, "POST"), 200));
        // Held by a pointer so that the test can end the page's life in the middle of the request.
        auto closing = std::make_unique<RegisterReviewPaymentChurchDashboardPageController>();
        closing->setRecord(QVariant::fromValue(record));
        closing->setProperty("profession", "Pastor");
        closing->setProperty("monthlyIncome", qint64(1));
        closing->chooseAddress(QVariant::fromValue(wizardSampleAddress(QString("addr-1"))));
        closing->submit();
        closing.reset();
        QTRY_COMPARE(ChurchSMStore::instance()->current()->name, QStringLiteral("Igreja Batista Esperança"));
        // Gives a late close or dialog time to happen. The stack of two and the dialog count of
        // one then show that the reply left the screen alone.
        QTest::qWait(50);
        QCOMPARE(test::stackLocations().size(), 2);
        QCOMPARE(dialogs.size(), 1);
        // Puts the undelayed answer back in place of the slow one.
        m_gw.reply("POST", "church/v1/register-payments", m_fixtures.reply("church/v1/register-payments", {}, "POST"));
    }
};

VELMAR_TEST_MAIN(TestPaymentWizard)
#include "tst_payment_wizard.moc"
