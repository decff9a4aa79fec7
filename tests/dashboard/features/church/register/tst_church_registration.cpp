/*
 * Qt Test cases that walk the church registration from the document check to the created church.
 * Each step's controller takes a record from the navigation, and the steps also share one global
 * wizard state, which wins over the record when a step is reopened. Pressing the button validates,
 * may ask the sample gateway, then moves the router, so the tests read the router's location, the
 * recorded requests and the wizard state. As state, user and router outlive a controller, init
 * resets them before each test.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "dashboard/features/church/register/church_exists_page_controller.h"
#include "core/features/user/domain/entities/user.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "dashboard/features/church/register/register_address_church_page_controller.h"
#include "dashboard/features/church/register/register_check_cnpj_page_controller.h"
#include "dashboard/features/church/register/register_church_state.h"
#include "dashboard/features/church/register/register_onboarding_church_controllers.h"
#include "dashboard/features/church/register/register_review_church_page_controller.h"

using namespace velmar;
using namespace velmar::church;
using velmar::test::GatewayReply;

namespace {
// The mask is kept here; the duplicate check and the creation send the digits, 12345678000195.
const QString kCnpj = QStringLiteral("12.345.678/0001-95");
// Its digits are those of the user signed in by init, which is what makes this the "own" CPF; the
// next one is valid but belongs to nobody signed in.
const QString kOwnCpf = QStringLiteral("529.982.247-25");
const QString kOtherCpf = QStringLiteral("111.444.777-35");

// A registration with all steps filled in. The blanks round the name and the masks on phone,
// postal code and document matter: the creation test expects them gone from the request.
RegisterChurchParams typedRegistration() {
    RegisterChurchParams p;
    p.documentNumber = kCnpj;
    p.documentType = QStringLiteral("cnpj");
    // The empty coordinates are set values, not unset ones: the fields are optional, and
    // comparisons tell "" from nothing.
    return p.copyWith({.name = "  Igreja Batista Esperança ", .email = "Contato@IBE.org", .phone = "+55 (19) 3234-5678",
                       .postalCode = "13.010-111", .road = "Rua das Flores", .neighborhood = "Centro", .city = "Campinas",
                       .state = "SP", .country = "Brasil", .number = "S/N", .complement = "Não tem complemento",
                       .referencePoint = "Perto da praça", .latitude = "", .longitude = ""});
}
}  // namespace

// The church registration wizard against the sample fixtures: the document decision, the
// prefills, the rules of each step, the creation and the request to join an existing church.
class TestChurchRegistration : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        test::resetFlow(m_service, QStringLiteral("/auth/church/onboarding"));
        // The shell's guards have tests of their own; here the wizard's own moves are looked at.
        routers::Router::instance()->setGlobalRedirect({});
        // The wizard state is global and outlives the controllers, so one left by an earlier test
        // would prefill the next test's pages.
        clearRegisterChurchState();
        // The document check compares a CPF with this user's number to tell an own document from
        // another person's.
        UserSMStore::instance()->setCurrentUser(
            User::fromMap(Json{{"_id", "u1"}, {"name", "Ana Souza"}, {"documentNumber", "52998224725"}}));
        // These two replies are set anew for each test, so tests that replace them need not
        // restore them. The other replies replaced below are put back by the tests themselves.
        m_gw.reply("GET", "church/v1/exists", m_fixtures.reply("church/v1/exists", "false"));
        m_gw.reply("POST", "church/v1/insert", m_fixtures.reply("church/v1/insert", {}, "POST"));
    }

    // Rows for the choice after the document check: the type of document, whether the church
    // exists and whose CPF it is decide the next page. The record column is what that page
    // receives: bare digits for joining, the text as typed for a new registration.
    void documentDecision_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("exists");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("record");
        QTest::addColumn<QString>("error");
        QTest::newRow("registered CNPJ") << kCnpj << "true" << "/auth/church/connection" << QVariant("12345678000195") << "";
        QTest::newRow("new CNPJ") << kCnpj << "false" << "/auth/church/start" << QVariant(kCnpj) << "";
        QTest::newRow("own CPF") << kOwnCpf << "false" << "/auth/church/start" << QVariant(kOwnCpf) << "";
        // Another person's CPF is no obstacle when the church is already registered, since the
        // user is only led to ask for access to it.
        QTest::newRow("registered CPF") << kOtherCpf << "true" << "/auth/church/connection" << QVariant("11144477735") << "";
        // The one refused combination: not registered and not the user's own CPF. The page stays
        // where it was and no record is passed.
        QTest::newRow("another person's CPF") << kOtherCpf << "false" << "/auth/church/onboarding" << QVariant()
                                              << "Você não pode cadastrar uma igreja com o CPF de outra pessoa.";
    }
    void documentDecision() {
        QFETCH(QString, document);
        QFETCH(QString, exists);
        QFETCH(QString, location);
        QFETCH(QVariant, record);
        QFETCH(QString, error);
        m_gw.reply("GET", "church/v1/exists", m_fixtures.reply("church/v1/exists", exists.toStdString()));
        updateRegisterChurchState(typedRegistration());  // an abandoned registration
        RegisterCheckCnpjDashboardPageController page;
        page.setDocument(document);
        QVERIFY(page.isValid());
        page.onPressed();
        // On success the route changes and on refusal the text does; each branch waits for the
        // thing that changes, and the location of a refusal is read only after its message has
        // come.
        if (error.isEmpty()) {
            QTRY_COMPARE(test::topLocation(), location);
            QCOMPARE(test::topRecord(), record);
        } else {
            QTRY_COMPARE(page.errorText(), error);
            QCOMPARE(test::topLocation(), location);
        }
        // The service is asked with the normalised document, whichever way it was typed.
        QCOMPARE(m_gw.requestsTo("church/v1/exists").at(0).param("documentNumber"),
                 normalisedDocument(document).toStdString());
        // Joining an existing church ends the registration, so the abandoned state must be gone
        // entirely.
        if (location == u"/auth/church/connection") QVERIFY(!registerChurchState());
        // A new start replaces the old state instead of merging into it: the comparison fails if a
        // name or address from the abandoned registration survives.
        if (location == u"/auth/church/start") {
            RegisterChurchParams started;
            started.documentNumber = document;
            started.documentType = document == kCnpj ? QStringLiteral("cnpj") : QStringLiteral("cpf");
            QCOMPARE(*registerChurchState(), started);
        }
        page.setDocument(document + QLatin1Char(' '));
        QVERIFY(page.errorText().isEmpty());  // typing clears the message
    }

    void documentCheckRefusesBadInputAndRestores() {
        RegisterCheckCnpjDashboardPageController page;
        // Complete in shape but not a possible number: the first twelve ones give a weighted sum
        // of 58, 58 mod 11 is 3, and 11 - 3 asks for the check digit 8, not 1.
        page.setDocument(QStringLiteral("11.111.111/1111-11"));
        QVERIFY(!page.isValid());
        // Pressing in spite of the invalid state shows the message and stops before the service is
        // asked.
        page.onPressed();
        QCOMPARE(page.errorText(), QStringLiteral("Documento inválido."));
        QVERIFY(m_gw.requestsTo("church/v1/exists").empty());

        updateRegisterChurchState(typedRegistration());
        RegisterCheckCnpjDashboardPageController reopened;
        // The reopened page has no input of its own; the document comes back from the wizard state
        // with its mask.
        reopened.initState();
        QCOMPARE(reopened.document(), kCnpj);
        QVERIFY(reopened.isValid());
    }

    // A CNPJ is looked up in the registry and the result travels on as the record of the next
    // page; a CPF has no such entry and starts nearly empty.
    void onboardingPrefillsFromTheRegistry() {
        RegisterOnboardingDashboardPageController page;
        page.setProperty("document", kCnpj);
        QVERIFY(page.isCnpj());
        page.onPressed();
        QTRY_COMPARE(test::topLocation(), "/auth/church/basic");
        // This service receives the CNPJ with its mask, unlike the duplicate check, which gets
        // digits.
        QCOMPARE(m_gw.requestsTo("cnpj/v1/consult").at(0).param("cnpj"), kCnpj.toStdString());
        const auto p = test::topRecord().value<RegisterChurchParams>();
        QCOMPARE(p.name, std::optional<QString>("IGREJA BATISTA ESPERANCA DE CAMPINAS"));  // from "razaoSocial"
        // Phone and postal code are passed on in the registry's own format; the following steps
        // bring them into theirs.
        QCOMPARE(p.phone, std::optional<QString>("1932345678"));
        QCOMPARE(p.postalCode, std::optional<QString>("13010-111"));
        QCOMPARE(p.country, std::optional<QString>("brasil"));
        QVERIFY(!p.referencePoint && !p.latitude);
        QVERIFY(!registerChurchState());  // the onboarding does not touch the wizard state

        // Called without a registry answer, as for a CPF. Name and phone stay unset while the road
        // is set to an empty string, so code reading these values must handle both.
        const RegisterChurchParams cpf = RegisterOnboardingDashboardPageController::prefilled(kOwnCpf, std::nullopt);
        QCOMPARE(cpf.documentType, QStringLiteral("cpf"));
        QVERIFY(!cpf.name && !cpf.phone);
        QCOMPARE(cpf.road, std::optional<QString>(""));

        m_gw.reply("GET", "cnpj/v1/consult", GatewayReply::failure("CNPJ não encontrado"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // The same page can be pressed again after a success. The dialog shows the page's own
        // sentence and not the service's "CNPJ não encontrado".
        page.onPressed();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), "Não foi possível consultar o CNPJ. Por favor, tente novamente.");
        m_gw.reply("GET", "cnpj/v1/consult", m_fixtures.reply("cnpj/v1/consult"));
    }

    // Stored numbers, the text shown for them and the full number handed to the phone field.
    void phonePrefill_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("international");
        // Ten digits are area code 19 and eight more; a third digit of 3 marks a landline, which
        // is left as it is.
        QTest::newRow("landline, third digit 3") << "1932345678" << "(19) 3234 5678" << "+551932345678";
        // The third digit 8 marks a mobile number from before the ninth digit, so a 9 goes in
        // after the area code: 19 82345678 becomes 19 982345678.
        QTest::newRow("old mobile, third digit 8") << "1982345678" << "(19) 98234 5678" << "+5519982345678";
        QTest::newRow("masked, read as Brazilian") << "(11) 98765 4321" << "(11) 98765 4321" << "+5511987654321";
        // A number that cannot be completed gives an empty field and an invalid phone, not a
        // partial number.
        QTest::newRow("too short") << "12345" << "" << "";
    }
    void phonePrefill() {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(QString, international);
        QCOMPARE(RegisterBasicChurchDashboardPageController::prefillPhoneText(stored), shown);
        RegisterBasicChurchDashboardPageController page;
        // The record holds the phone alone, so the result cannot come from another field, and init
        // has cleared the wizard state that would otherwise win.
        page.setRecord(QVariant::fromValue(RegisterChurchParams{}.copyWith({.phone = stored})));
        page.initState();
        QCOMPARE(page.initialPhone(), international);
        QCOMPARE(page.phoneValid(), !international.isEmpty());
    }

    void basicStepValidatesEveryFieldAndPrefersTheWizardState() {
        RegisterBasicChurchDashboardPageController page;
        page.setRecord(QVariant::fromValue(typedRegistration()));
        // Name, e-mail and phone are wrong together, so a single press has to report all three and
        // not stop at the first.
        page.setProperty("name", "Igreja");
        page.setProperty("email", "sem-arroba");
        page.setPhoneValid(false);
        page.onPressed();
        QVERIFY(page.nameError().startsWith("Nome da igreja não é válido."));
        QCOMPARE(page.emailError(), "E-mail inválido.");
        QCOMPARE(page.phoneError(), "Telefone inválido.");
        QCOMPARE(test::topLocation(), "/auth/church/onboarding");

        page.setProperty("name", "Igreja Batista Esperança");
        page.setProperty("email", "contato@ibe.org");
        page.setProperty("phone", "+551932345678");
        page.setPhoneValid(true);
        // The message goes as soon as the phone is reported valid, before the next press.
        QVERIFY(page.phoneError().isEmpty());
        page.onPressed();
        QTRY_COMPARE(test::topLocation(), "/auth/church/address");
        // A successful press writes the step into the wizard state. The document number was not
        // edited on this page, so it must have been carried over from the record.
        QCOMPARE(registerChurchState()->phone, std::optional<QString>("+551932345678"));
        QCOMPARE(registerChurchState()->documentNumber, kCnpj);

        // Back on the step: the wizard state wins over the record of the navigation.
        RegisterBasicChurchDashboardPageController again;
        again.setRecord(QVariant::fromValue(RegisterChurchParams{}.copyWith({.name = "Outro Nome"})));
        again.initState();
        QCOMPARE(again.property("name").toString(), "Igreja Batista Esperança");
    }

    // The address step: restoring a saved code, the look-up it starts, the optional and required
    // fields, and the coordinates in the result.
    void addressStepLooksUpAndValidates() {
        // State and record differ, as "99" against "S/N" for the number, and the code is stored
        // without a mask; the page formats it as "13.010-111".
        updateRegisterChurchState(typedRegistration().copyWith({.postalCode = "13010111", .number = "99"}));
        RegisterAddressChurchDashboardPageController page;
        page.setRecord(QVariant::fromValue(typedRegistration()));
        page.initState();
        QCOMPARE(page.postalCode(), "13.010-111");
        // Nobody typed anything: the restored code already has eight digits, so initState itself
        // starts the look-up.
        QTRY_COMPARE(page.lookups(), 1);
        QTRY_COMPARE(page.road(), "Avenida Paulista");  // the look-up replaces what was restored
        // The look-up fills the address anew, and a house number belonging to the old one may not
        // survive it; the restored "99" is gone.
        QCOMPARE(page.number(), "");
        QVERIFY(page.isValidCep());
        QVERIFY(!page.isValid());  // no number, no reference point
        page.toggleNoNumber();
        page.edit("referencePoint", "Perto do metrô");
        // The complement may be empty, but if given it must not be as short as one letter, so "A"
        // blocks the step and clearing it frees it.
        page.edit("complement", "A");
        QVERIFY(page.complementTooShort());
        QVERIFY(!page.isValid());
        page.edit("complement", "");
        QVERIFY(page.isValid());
        const RegisterChurchParams next = page.result();
        QCOMPARE(next.number, std::optional<QString>("S/N"));
        // These coordinates come from the look-up's reply; the wizard state had an empty latitude.
        QCOMPARE(next.latitude, std::optional<QString>("-23.561414"));
        QCOMPARE(next.postalCode, std::optional<QString>("13.010-111"));

        // Coordinates come from the look-up or not at all.
        m_gw.reply("GET", "address/v1/consult", m_fixtures.reply("address/v1/consult", "no-coordinates"));
        // Opening the code for change makes it invalid at once, so the step cannot be completed
        // with the old address until a look-up has answered.
        page.changePostalCode();
        QVERIFY(!page.isValidCep());
        page.editPostalCode("13.010-111");
        QTRY_COMPARE(page.road(), "Rua das Flores");
        // Empty, and not the -23.561414 of the first look-up: a reply without coordinates must
        // clear the earlier ones.
        QCOMPARE(page.result().latitude, std::optional<QString>(""));
        m_gw.reply("GET", "address/v1/consult", m_fixtures.reply("address/v1/consult"));

        RegisterAddressChurchDashboardPageController shortCep;
        // Seven digits are an unfinished code and start no look-up.
        shortCep.editPostalCode("13.010-11");
        QCOMPARE(shortCep.lookups(), 0);
    }

    void reviewCreatesTheChurchAndOpensIt() {
        updateRegisterChurchState(typedRegistration());
        RegisterReviewChurchDashboardPageController page;
        page.setRecord(QVariant::fromValue(typedRegistration()));
        QCOMPARE(page.churchLines().at(0), "CNPJ: " + kCnpj);
        QCOMPARE(page.addressLines().at(2), "Número: S/N");
        page.onPressed();
        // The wizard's pages are replaced by two entries, so going back from the new church leads
        // to the home page and not into the finished registration.
        QTRY_COMPARE(test::stackLocations(), (QStringList{"/home", "/igreja/ibe-001"}));
        // The id comes from the service's reply; nothing in the typed registration has one.
        QCOMPARE(ChurchSMStore::instance()->current()->id, "ibe-001");
        QVERIFY(!registerChurchState());
        const Json body = m_gw.requestsTo("church/v1/insert").at(0).json();
        // Values are normalised on the way out: document and postal code become digits, and "+55
        // (19) 3234-5678" becomes "+551932345678".
        QVERIFY(body["documentNumber"] == Json("12345678000195"));
        QVERIFY(body["phone"] == Json("+551932345678"));
        QVERIFY(body["postalCode"] == Json("13010111"));
        // The name loses its outer spaces, while the e-mail keeps its capitals.
        QVERIFY(body["name"] == Json("Igreja Batista Esperança"));
        QVERIFY(body["email"] == Json("Contato@IBE.org"));
        QVERIFY(body["complement"] == Json("Não tem complemento"));
        // The number travels under "phone"; this key must not carry a value of its own.
        QVERIFY(body["phoneNumber"].is_null());
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void refusedCreationKeepsEverything() {
        m_gw.reply("POST", "church/v1/insert", m_fixtures.reply("church/v1/insert", "refused", "POST"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // Emptied first, so the check at the end can show that a refused creation opens no church.
        ChurchSMStore::instance()->setCurrent(std::nullopt);
        RegisterReviewChurchDashboardPageController page;
        page.setRecord(QVariant::fromValue(typedRegistration()));
        // init left the wizard state empty, so the registration found there after the refusal was
        // put there by this page from its record; keeping it lets the user correct and retry.
        page.initState();
        page.onPressed();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Ops, ocorreu um erro");
        QCOMPARE(dialogs.at(0).at(1).toString(), "Já existe uma igreja cadastrada com este documento.");
        QCOMPARE(*registerChurchState(), typedRegistration());
        QVERIFY(!ChurchSMStore::instance()->current());
        QCOMPARE(test::topLocation(), "/auth/church/onboarding");
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void joiningAnExistingChurch() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        ChurchExistsPageController page;
        page.setProperty("document", "12345678000195");
        page.setRole("attendee");
        // An unknown role is ignored, so the earlier choice stays and is what the request carries.
        page.setRole("owner");  // not a role
        QCOMPARE(page.role(), "attendee");
        page.requestAccess();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Solicitação enviada");
        // The raw text is compared, which fixes the key names and their order and rules out
        // further fields.
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("peoples/v1/request-connection").at(0).body),
                 R"({"documentNumber":"12345678000195","role":"attendee"})");
        // The confirmation comes first and the page waits behind it; closing the dialog with its
        // own id is what leads home.
        QCOMPARE(test::topLocation(), "/auth/church/onboarding");
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QTRY_COMPARE(test::stackLocations(), QStringList{"/home"});

        // A "no" from the service is shown as a failure; the page stays with its role.
        m_gw.reply("POST", "peoples/v1/request-connection", GatewayReply::envelope(false));
        // The success above has moved the router to the home page, so the wizard's place is
        // restored before the second attempt.
        routers::Router::instance()->go(QStringLiteral("/auth/church/onboarding"));
        page.requestAccess();
        // The spy still holds the first dialog, so the failure is the second entry, at index 1.
        // The request went through; it is the "false" in the reply that counts as a failure.
        QTRY_COMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(1).at(0).toString(), "Ocorreu um erro");
        QCOMPARE(page.role(), "attendee");
        m_gw.reply("POST", "peoples/v1/request-connection",
                   m_fixtures.reply("peoples/v1/request-connection", {}, "POST"));
    }

    // A reply may arrive after its page has been destroyed; it must then neither navigate nor open
    // a dialog.
    void replyAfterThePageClosedShowsNothing() {
        m_gw.reply("GET", "church/v1/exists", m_fixtures.reply("church/v1/exists", "true"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // Held by pointer so that the page can be destroyed with the request still under way.
        auto page = std::make_unique<RegisterCheckCnpjDashboardPageController>();
        page->setDocument(kCnpj);
        page->onPressed();
        page.reset();
        // Destroying the page does not hold back the request. The pause after it gives the reply
        // time to arrive; "true" would have opened the connection page had the controller still
        // been there.
        QTRY_COMPARE(m_gw.requestsTo("church/v1/exists").size(), size_t(1));
        QTest::qWait(100);
        QCOMPARE(test::topLocation(), "/auth/church/onboarding");
        QCOMPARE(dialogs.size(), 0);
        // The loading indicator is shared by the whole application, so it has to be released even
        // though the page that raised it is gone.
        QTRY_COMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }
};

VELMAR_TEST_MAIN(TestChurchRegistration)
#include "tst_church_registration.moc"
