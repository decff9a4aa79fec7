/*
 * Checks the registration wizard step by step through its page controllers, without drawing them.
 * A step validates its fields in next(), writes them into the process-wide register state and
 * navigates on with a record as the argument. Later steps and repeated visits read that state
 * back, which is what lets a user go back without losing data. The review step posts the collected
 * record, signs the user in and clears the state. Before each test the router, the state and the
 * postal code lookup are reset, because they outlive the controllers.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "core/features/register/domain/entities/register_params.h"
#include "core/shared/configs/globals.h"
#include "core/_app/auth/register/register_address_page_controller.h"
#include "core/_app/auth/register/register_basic_page_controller.h"
#include "core/_app/auth/register/register_password_page_controller.h"
#include "core/_app/auth/register/register_personal_page_controller.h"
#include "core/_app/auth/register/register_review_page_controller.h"

#include <memory>

using namespace velmar;
using namespace velmar::auth;
using velmar::test::GatewayReply;

namespace {
// A record complete enough for every step, in stored form: the birthday has dashes and the
// document number is bare digits, while the personal page shows 10/05/1990 and 529.982.247-25.
// Tests blank single fields with the with_ methods to set up their case.
RegisterParams filled() {
    return RegisterParams::fromMap(Json{{"documentNumber", "52998224725"}, {"documentType", "cpf"},
                                        {"name", "Ana Souza"},              {"email", "ana@example.org"},
                                        {"password", "Velmar@2026"},        {"birthday", "10-05-1990"},
                                        {"phone", "+5511987654321"},
                                        {"phoneNumber", {{"countryCode", "55"}, {"number", "11987654321"}, {"areaCode", "0"}, {"type", "mobile_phone"}}},
                                        {"postalCode", "01.310-100"},       {"road", "Avenida Paulista"},
                                        {"neighborhood", "Bela Vista"},     {"city", "São Paulo"},
                                        {"state", "SP"},                    {"country", "Brasil"},
                                        {"number", "1000"},                 {"complement", "Sem complemento"},
                                        {"referencePoint", "Perto do metrô"}, {"latitude", ""}, {"longitude", ""}});
}
// Answers without a network and ignores the code asked for. The values are positional; the last
// two are the latitude and longitude, and the address test checks that -23.56 arrives as latitude.
QCoro::Task<PostalCodeAddress> paulista(QString) {
    co_return PostalCodeAddress{"Avenida Paulista", "Bela Vista", "São Paulo", "SP", "Brasil", "", "", "-23.56", "-46.65"};
}
// Leaves the city empty, which is the case in which the address step must not accept the postal
// code.
QCoro::Task<PostalCodeAddress> noCity(QString) { co_return PostalCodeAddress{"Rua A", "Centro", "", "", "", "", "", "", ""}; }
}  // namespace

class TestRegisterWizard : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    // Runs before each test function and each data row. The register state is shared by the whole
    // process, so without the clearing a record from one row would prefill the next.
    void init() {
        test::resetFlow(m_service);
        clearRegisterUserState();
        // Puts the full address back, since addressWithoutCityKeepsPostalCodeField replaces the
        // lookup for the whole class.
        RegisterAddressPageController::setLookup(&paulista);
    }

    // The record

    void blankRecordMapForm() {
        const Json map = RegisterParams::fromMap(Json::object()).toMap();
        // A blank record still writes its full set of keys. Names and similar texts become "", the
        // address fields listed below become null, and the phone map becomes an empty object.
        QCOMPARE(map.size(), size_t(21));
        // Shows that keys keep the order in which they are written; sorted by name, "city" would
        // come before "documentNumber".
        QVERIFY(map.begin().key() == "documentNumber");
        QVERIFY(map["name"] == "");
        QVERIFY(map["phoneNumber"].is_object() && map["phoneNumber"].empty());
        for (const char* key : {"postalCode", "road", "city", "number", "latitude", "longitude"}) QVERIFY(map[key].is_null());
        // An explicit null for the phone map is read as an empty map, not as an error.
        QCOMPARE(RegisterParams::fromMap(Json{{"phoneNumber", nullptr}}).phoneNumber.size(), 0);
        // Writing and reading back must lose nothing, empty coordinates included.
        QCOMPARE(RegisterParams::fromMap(filled().toMap()), filled());
    }

    void phoneMapOrderDoesNotMatterAndPasswordNeverPrints() {
        const RegisterParams a = RegisterParams::fromMap(Json{{"phoneNumber", {{"a", "1"}, {"b", "2"}}}});
        const RegisterParams b = RegisterParams::fromMap(Json{{"phoneNumber", {{"b", "2"}, {"a", "1"}}}});
        QCOMPARE(a, b);
        // Equal records must hash alike, or a hash container would fail to find one by the other.
        QCOMPARE(qHash(a), qHash(b));
        QVERIFY(filled() != filled().with_city(QString("Rio")));
        const QString text = filled().toString();
        QVERIFY(text.startsWith("RegisterParams(documentNumber: "));
        QVERIFY(!text.contains("Velmar@2026"));
    }

    // Step 1

    void basicStepValidation_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("phone");
        QTest::addColumn<QString>("nameError");
        QTest::addColumn<QString>("phoneError");
        const QString badName = "Nome inválido. Preencha com seu nome completo.";
        const QString badPhone = "Digite um telefone válido";
        // The name is typed in lower case on purpose; the record sent on must hold "Ana Souza".
        QTest::newRow("fine") << "ana souza" << "(11) 98765-4321" << "" << "";
        QTest::newRow("one word") << "Ana" << "11987654321" << badName << "";
        // Between two blanks lies an empty word, and that is enough to refuse the name.
        QTest::newRow("two blanks") << "Ana  Souza" << "11987654321" << badName << "";
        QTest::newRow("empty phone") << "Ana Souza" << "" << "" << badPhone;
        QTest::newRow("short phone") << "Ana Souza" << "1198765" << "" << badPhone;
        // Both messages are expected together, so checking the phone must not be skipped when the
        // name has already failed.
        QTest::newRow("both") << "" << "" << badName << badPhone;
    }
    void basicStepValidation() {
        QFETCH(QString, name);
        QFETCH(QString, phone);
        QFETCH(QString, nameError);
        QFETCH(QString, phoneError);
        RegisterBasicPageController step;
        // Set before initState, as a page would pass it in; the address must reach the record sent
        // on.
        step.setProperty("email", "ana@example.org");
        step.initState();
        step.setName(name);
        step.setPhone(phone);
        step.next();
        QCOMPARE(step.property("nameError").toString(), nameError);
        QCOMPARE(step.property("phoneError").toString(), phoneError);
        if (nameError.isEmpty() && phoneError.isEmpty()) {
            QTRY_COMPARE(test::topLocation(), "/auth/user/register/address");
            const RegisterParams sent = test::topRecord().value<RegisterParams>();
            QCOMPARE(sent.name, "Ana Souza");
            QCOMPARE(sent.email, "ana@example.org");
            // "(11) 98765-4321" loses its punctuation and gains the country code: 11987654321
            // becomes +5511987654321.
            QCOMPARE(sent.phone, "+5511987654321");
            QCOMPARE(registerUserState()->phone, "+5511987654321");
        } else {
            // Nothing signals that a navigation did not happen, so the test waits briefly to catch
            // one that comes late.
            QTest::qWait(30);
            QCOMPARE(test::topLocation(), "/auth/user/onboarding");
        }
    }

    void phoneKinds_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("type");
        // A mobile number has eleven digits here, two for the area and nine for the line; the
        // landline below has ten, and that gives the other type.
        QTest::newRow("mobile") << "11 98765-4321" << "11987654321" << "mobile_phone";
        QTest::newRow("landline") << "(11) 3333-4444" << "1133334444" << "home_phone";
    }
    void phoneKinds() {
        QFETCH(QString, typed);
        QFETCH(QString, number);
        QFETCH(QString, type);
        RegisterBasicPageController step;
        step.initState();
        step.setName("Ana Souza");
        step.setPhone(typed);
        QVERIFY(step.phoneValid());
        step.next();
        // Read straight after next() with no wait, so the step has to store its data before it
        // returns.
        const auto map = registerUserState()->phoneNumber;
        QCOMPARE(map.value("countryCode"), "55");
        QCOMPARE(map.value("number"), number);
        // The area code is the fixed text "0" although the number starts with 11; the area digits
        // stay inside "number".
        QCOMPARE(map.value("areaCode"), "0");
        QCOMPARE(map.value("type"), type);
        QStringList keys;
        const Json body = registerUserState()->toMap();
        for (const auto& [key, value] : body["phoneNumber"].items()) keys << QString::fromStdString(key);
        // The order matters as well as the names: sorted keys would put "areaCode" first.
        QCOMPARE(keys, QStringList({"countryCode", "number", "areaCode", "type"}));
    }

    void nameCapitalisedAndErrorsClearedByTyping() {
        // The rest of a word is lowered, "aNA" becoming "Ana", and the double blank is kept.
        // Spacing is judged by the validation, not repaired here.
        QCOMPARE(RegisterBasicPageController::capitalizeWords("aNA  de souza"), "Ana  De Souza");
        RegisterBasicPageController step;
        step.next();
        QVERIFY(!step.property("nameError").toString().isEmpty());
        step.setName("a");
        QCOMPARE(step.property("nameError").toString(), "");
        // Capitals are applied while typing, so the stored name is already "A" and not the typed
        // "a".
        QCOMPARE(step.name(), "A");
        step.setPhone("1");
        QCOMPARE(step.property("phoneError").toString(), "");
    }

    // The phone entry reports every key with its country: each report clears the error, also
    // one that leaves the number invalid, and the reported country reaches the record.
    void phoneReportsClearTheErrorAndCarryTheCountry() {
        RegisterBasicPageController step;
        step.initState();
        step.setName("Ana Souza");
        step.next();
        QCOMPARE(step.property("phoneError").toString(), "Digite um telefone válido");
        // The number is empty and reported as invalid, yet the message goes, because the report
        // itself clears it. The following next() brings it back.
        step.reportPhone("PT", "", false);
        QCOMPARE(step.property("phoneError").toString(), "");
        step.next();
        QCOMPARE(step.property("phoneError").toString(), "Digite um telefone válido");
        step.reportPhone("PT", "+351912345678", true);
        QCOMPARE(step.property("phoneError").toString(), "");
        QVERIFY(step.phoneValid());
        step.next();
        QCOMPARE(registerUserState()->phone, "+351912345678");
        const auto map = registerUserState()->phoneNumber;
        // The reported country splits the number: +351912345678 gives "351" and "912345678", with
        // no Brazilian prefix added.
        QCOMPARE(map.value("countryCode"), "351");
        QCOMPARE(map.value("number"), "912345678");
        QCOMPARE(map.value("type"), "mobile_phone");
    }

    // Step 2

    void addressStepFillsFromLookupAndValidates() {
        // Without postal code and road the step has to start by asking for the postal code, which
        // the first isValidCe() check confirms.
        updateRegisterUserState(filled().with_postalCode(std::nullopt).with_road(std::nullopt));
        RegisterAddressPageController step;
        step.setRecord(QVariant::fromValue(*registerUserState()));
        step.initState();
        QVERIFY(!step.isValidCe());
        step.setPostalCode("01.310-100");
        // The lookup is a coroutine, so its result is waited for rather than read directly.
        QTRY_VERIFY(step.isValidCe());
        QCOMPARE(step.road(), "Avenida Paulista");
        QCOMPARE(step.cityLine(), "em São Paulo - SP");
        QVERIFY(!step.isValid());  // number and reference still missing
        step.setNumber("1000");
        // One character is too short for a reference point; the longer text below is accepted.
        step.setReferencePoint("x");
        QVERIFY(!step.isValid());
        step.setReferencePoint("Perto do metrô");
        QVERIFY(step.isValid());
        // The complement is optional but not free: empty is valid, a single character is not.
        step.setComplement("A");
        QVERIFY(step.complementTooShort());
        QVERIFY(!step.isValid());
        step.setComplement("");
        QVERIFY(step.isValid());
        // Ten characters are too many: next() shows a toast and stays on the page. Nine, tried
        // below, pass.
        step.setNumber("1234567890");
        step.next();
        QCOMPARE(presenter::UiFeedback::instance()->toasts().size(), 1);
        QCOMPARE(test::topLocation(), "/auth/user/onboarding");
        step.setNumber("123456789");
        step.setNoReference(true);
        step.next();
        QTRY_COMPARE(test::topLocation(), "/auth/user/register/personal-information");
        const RegisterParams& s = *registerUserState();
        QCOMPARE(*s.number, "123456789");
        QCOMPARE(*s.complement, "Sem complemento");
        // The chip wins over the reference text typed earlier, and the fixed sentence is stored in
        // its place. The empty complement likewise becomes "Sem complemento".
        QCOMPARE(*s.referencePoint, "Não tem ponto de referência");
        QCOMPARE(*s.latitude, "-23.56");
    }

    void addressWithoutCityKeepsPostalCodeField() {
        RegisterAddressPageController::setLookup(&noCity);
        RegisterAddressPageController step;
        step.setPostalCode("01.310-100");
        // A fixed wait, because isValidCe() is false from the start and a polling check would pass
        // before the lookup had answered.
        QTest::qWait(30);
        QVERIFY(!step.isValidCe());
    }

    // "Não tem" keeps a typed number; "S/N" only when the field is blank.
    void noNumberChip_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("chip");
        QTest::addColumn<QString>("sent");
        QTest::newRow("typed, chip on") << "12" << true << "12";
        QTest::newRow("blank, chip on") << "" << true << "S/N";
    }
    void noNumberChip() {
        QFETCH(QString, typed);
        QFETCH(bool, chip);
        QFETCH(QString, sent);
        RegisterAddressPageController step;
        step.setPostalCode("01.310-100");
        QTRY_VERIFY(step.isValidCe());
        // Number first, chip second: the chip must not erase what is already typed, and "S/N" is
        // sent for the blank field alone.
        step.setNumber(typed);
        step.setNoNumber(chip);
        step.setReferencePoint("Perto do metrô");
        step.next();
        // The state was cleared before the test, so its presence shows that next() accepted the
        // page.
        QTRY_VERIFY(registerUserState().has_value());
        QCOMPARE(*registerUserState()->number, sent);
    }

    // Step 3

    void birthDateRule_data() {
        QTest::addColumn<QString>("text");
        // Held as int, so that the enum needs no registration as a test data type.
        QTest::addColumn<int>("check");
        using C = RegisterPersonalPageController::DateCheck;
        // Both limits are inclusive. Counted from 15/06/2026, twelve years back is 15/06/2014 and
        // 120 years back is 15/06/1906; one day past either limit is refused.
        QTest::newRow("12th birthday today") << "15/06/2014" << int(C::Accepted);
        QTest::newRow("one day younger") << "16/06/2014" << int(C::OutOfAgeRange);
        QTest::newRow("120th birthday today") << "15/06/1906" << int(C::Accepted);
        QTest::newRow("one day older") << "14/06/1906" << int(C::OutOfAgeRange);
        QTest::newRow("future") << "01/01/2030" << int(C::OutOfAgeRange);
        // A date that does not exist is a different result from one outside the age range, because
        // the page shows a different message for it.
        QTest::newRow("31 February does not exist") << "31/02/1990" << int(C::Unreadable);
        QTest::newRow("month 13") << "10/13/1990" << int(C::Unreadable);
    }
    void birthDateRule() {
        QFETCH(QString, text);
        QFETCH(int, check);
        // The clock is passed in, which keeps the fixed dates of the rows valid whatever day the
        // test runs.
        const QDateTime now(QDate(2026, 6, 15), QTime(10, 0));
        QCOMPARE(int(RegisterPersonalPageController::checkBirthDate(text, now)), check);
    }

    void personalStepMessages_data() {
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("cpf");
        QTest::addColumn<QString>("dateError");
        QTest::addColumn<QString>("cpfError");
        const QString badCpf = "Digite um CPF válido";
        QTest::newRow("fine") << "10/05/1990" << "529.982.247-25" << "" << "";
        QTest::newRow("nine characters") << "10/05/199" << "529.982.247-25" << "Data de nascimento inválida" << "";
        // Computed from today because the page uses the real clock; a fixed date would grow old
        // enough to be accepted.
        QTest::newRow("too young") << QDate::currentDate().addYears(-5).toString("dd/MM/yyyy") << "529.982.247-25"
                                   << "Data de nascimento inválida. Certifique-se de ter entre 12 e 120 anos de idade." << "";
        QTest::newRow("non-existent day") << "31/02/1990" << "529.982.247-25" << "Data de nascimento inválida" << "";
        // The check digits follow from the first nine: the weighted sum 295 leaves 9 modulo 11,
        // giving 2, and the second sum 347 leaves 6, giving 5. Only 25 fits, so 26 is refused.
        QTest::newRow("wrong check digit") << "10/05/1990" << "529.982.247-26" << "" << badCpf;
        // Equal digits satisfy the checksum arithmetic (54 leaves 10 modulo 11, giving 1), so they
        // need a rule of their own.
        QTest::newRow("equal digits, both") << "" << "111.111.111-11" << "Data de nascimento inválida" << badCpf;
    }
    void personalStepMessages() {
        QFETCH(QString, date);
        QFETCH(QString, cpf);
        QFETCH(QString, dateError);
        QFETCH(QString, cpfError);
        // Birthday and document number are blanked, so the values checked at the end can come from
        // nowhere but the typed text.
        updateRegisterUserState(filled().with_birthday(QString()).with_documentNumber(QString()));
        RegisterPersonalPageController step;
        step.setBirthDate(date);
        step.setCpf(cpf);
        step.next();
        QCOMPARE(step.property("birthDateError").toString(), dateError);
        QCOMPARE(step.property("cpfError").toString(), cpfError);
        if (dateError.isEmpty() && cpfError.isEmpty()) {
            QTRY_COMPARE(test::topLocation(), "/auth/user/register/password");
            QCOMPARE(registerUserState()->documentNumber, "52998224725");
            QCOMPARE(registerUserState()->birthday, "10-05-1990");
        }
    }

    void personalStepShowsStoredValuesAndPickerStart() {
        updateRegisterUserState(filled());
        RegisterPersonalPageController step;
        step.initState();
        QCOMPARE(step.cpf(), "529.982.247-25");
        QCOMPARE(step.birthDate(), "10/05/1990");
        QCOMPARE(step.pickerInitialDate(), QDate(1990, 5, 10));
        step.setBirthDate("01/01/2090");
        // A birth date in the future cannot open the picker, which falls back to today.
        QCOMPARE(step.pickerInitialDate(), QDate::currentDate());
    }

    // Step 4

    void passwordStep_data() {
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("passwordError");
        QTest::addColumn<QString>("confirmationError");
        QTest::newRow("7 matching") << "1234567" << "1234567" << "Senha muito curta" << "";
        // Length and match are judged separately, so a short password that also differs shows both
        // messages.
        QTest::newRow("7 differing") << "1234567" << "7654321" << "Senha muito curta" << "As senhas não coincidem";
        QTest::newRow("8 differing") << "12345678" << "12345679" << "" << "As senhas não coincidem";
        // Two blanks, three letters and three blanks make eight, the shortest length accepted;
        // trimming would leave three and fail.
        QTest::newRow("blanks count") << "  abc   " << "  abc   " << "" << "";
    }
    void passwordStep() {
        QFETCH(QString, password);
        QFETCH(QString, confirmation);
        QFETCH(QString, passwordError);
        QFETCH(QString, confirmationError);
        updateRegisterUserState(filled().with_password(QString()));
        RegisterPasswordPageController step;
        step.initState();
        step.setPassword(password);
        step.setConfirmation(confirmation);
        step.next();
        QCOMPARE(step.property("passwordError").toString(), passwordError);
        QCOMPARE(step.property("confirmationError").toString(), confirmationError);
        if (passwordError.isEmpty() && confirmationError.isEmpty()) {
            QTRY_COMPARE(test::topLocation(), "/auth/user/register/review");
            // The state keeps the typed password for the review step, while the record passed
            // along with the navigation has it blank.
            QCOMPARE(registerUserState()->password, password);
            // The password never rides with the navigation.
            QCOMPARE(test::topRecord().value<RegisterParams>().password, "");
        }
    }

    // Going back and forth

    void goingBackKeepsLaterSteps() {
        // Held by pointer because destroying the first page is what ends the wizard, and the test
        // must choose that moment. The other controllers may come and go without clearing the
        // state.
        auto basic = std::make_unique<RegisterBasicPageController>();
        basic->setProperty("email", "ana@example.org");
        basic->initState();
        basic->setName("Ana Souza");
        basic->setPhone("11987654321");
        basic->next();
        RegisterAddressPageController address;
        address.setRecord(test::topRecord());
        address.initState();
        address.setPostalCode("01.310-100");
        QTRY_VERIFY(address.isValidCe());
        address.setNumber("10");
        address.setNoReference(true);
        address.next();
        {
            RegisterPersonalPageController personal;
            personal.setRecord(test::topRecord());
            personal.initState();
            personal.setBirthDate("10/05/1990");
            personal.setCpf("529.982.247-25");
            // Leaving backwards has to store the typed values too; this controller is destroyed
            // right after and a new one must find them.
            personal.leaveBackwards();  // back to the address step without "Próximo"
        }
        // The address step writes its own fields again and must leave the birth date and document
        // number from the later step alone.
        address.next();  // forwards again from step 2
        RegisterPersonalPageController again;
        again.setRecord(test::topRecord());
        again.initState();
        QCOMPARE(again.birthDate(), "10/05/1990");
        QCOMPARE(again.cpf(), "529.982.247-25");
        again.next();
        RegisterPasswordPageController password;
        password.initState();
        password.setPassword("Velmar@2026");
        password.setConfirmation("Velmar@2026");
        password.next();
        basic->next();  // back at step 1: name, phone rewritten, the rest kept
        QCOMPARE(*registerUserState()->road, "Avenida Paulista");
        QCOMPARE(registerUserState()->documentNumber, "52998224725");
        RegisterPasswordPageController back;
        back.initState();
        // The password comes from the state, not from a record, and fills the confirmation too, so
        // the user need not retype either.
        QCOMPARE(back.password(), "Velmar@2026");
        QCOMPARE(back.confirmation(), "Velmar@2026");
        // Leaving the wizard (its first page closes) forgets the typed password.
        basic.reset();
        QVERIFY(!registerUserState().has_value());
    }

    // Step 5

    void reviewPostsAndSignsIn_data() {
        QTest::addColumn<QString>("redirect");
        QTest::addColumn<QStringList>("stack");
        QTest::newRow("welcome") << "" << QStringList{"/auth/user/register/welcome"};
        // With a redirect the home page is placed below the target, so going back from it leads
        // home.
        QTest::newRow("redirect") << "/jogos/2048" << QStringList{"/", "/jogos/2048"};
    }
    void reviewPostsAndSignsIn() {
        QFETCH(QString, redirect);
        QFETCH(QStringList, stack);
        m_gw.reply("POST", "auth/v1/register",
                   GatewayReply::envelope({{"_id", "u9"}, {"name", "Ana Souza"}},
                                          {{"accessToken", test::validJwt().toStdString()}, {"refreshToken", "r9"}}));
        updateRegisterUserState(filled());
        RegisterReviewPageController review;
        // The record arrives without a password, as the password step sends it; the one posted
        // must be taken from the state set just above.
        review.setRecord(QVariant::fromValue(filled().with_password(QString())));
        if (!redirect.isEmpty()) review.setProperty("query", QVariantMap{{"redirectUrl", redirect}});
        QCOMPARE(review.addressLines().at(2).toString(), "Número: 1000");
        QCOMPARE(review.personalLines().at(1).toString(), "CPF: 529.982.247-25");
        review.createAccount();
        QTRY_COMPARE(test::stackLocations(), stack);
        QCOMPARE(userSM()->current()->id, "u9");
        QCOMPARE(m_platform.secure.value("refreshToken").toString(), "r9");
        // After success the state is dropped, and the typed password with it.
        QVERIFY(!registerUserState().has_value());
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);

        Json body = m_gw.requestsTo("auth/v1/register").at(0).json();
        QCOMPARE(QByteArray::fromBase64(QByteArray::fromStdString(body["password"].get<std::string>())).size(), 128);  // the development key's RSA-1024 block
        QCOMPARE(body["did"].get<std::string>().size(), size_t(64));
        QVERIFY(!body["userAgent"].get<std::string>().empty());
        // These three fields are taken out on both sides since the posted password is encrypted
        // and the other two are filled in for the request. The rest must match as text, so key
        // order counts as well.
        Json expected = filled().toMap();
        for (const char* k : {"password", "did", "userAgent"}) {
            body.erase(k);
            expected.erase(k);
        }
        QCOMPARE(QString::fromStdString(body.dump()), QString::fromStdString(expected.dump()));
    }

    void reviewRefusalShowsDialogAndKeepsState() {
        m_gw.reply("POST", "auth/v1/register", GatewayReply::failure("Já existe uma conta com este e-mail."));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        updateRegisterUserState(filled());
        RegisterReviewPageController review;
        review.setRecord(QVariant::fromValue(filled().with_password(QString())));
        review.createAccount();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), "Houve um erro");
        // The gateway's own message is shown as the body of the dialog, under a fixed title.
        QCOMPARE(dialogs.at(0).at(1).toString(), "Já existe uma conta com este e-mail.");
        QCOMPARE(dialogs.at(0).at(2).toString(), "Fechar");
        QVERIFY(dialogs.at(0).at(3).toBool());  // the one button is outlined
        // The password and the rest of the record stay, so the user can correct the cause and send
        // again without starting over.
        QCOMPARE(registerUserState()->password, "Velmar@2026");
        QVERIFY(!userSM()->current());
        QCOMPARE(test::topLocation(), "/auth/user/onboarding");
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
    }

    void reviewClosedMidRequestStillRemovesOverlay() {
        m_gw.reply("POST", "auth/v1/register",
                   GatewayReply::delayed(GatewayReply::envelope({{"_id", "u9"}, {"name", "Ana"}},
                                                                {{"accessToken", "a"}, {"refreshToken", "r"}}),
                                         300));
        updateRegisterUserState(filled());
        auto review = std::make_unique<RegisterReviewPageController>();
        review->setRecord(QVariant::fromValue(filled()));
        review->createAccount();
        // The controller must not be destroyed before the overlay is up, or the test would miss
        // the case it is about; the delayed reply leaves time for that.
        QTRY_COMPARE(presenter::UiFeedback::instance()->loadingCount(), 1);
        review.reset();
        // The request outlives its page: the reply still signs the user in and takes the overlay
        // away. Only the navigation is dropped, so the location stays where it was.
        QTRY_VERIFY(userSM()->current().has_value());
        QTRY_COMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        QCOMPARE(test::topLocation(), "/auth/user/onboarding");
    }

private:
};

VELMAR_TEST_MAIN(TestRegisterWizard)
#include "tst_register_wizard.moc"
