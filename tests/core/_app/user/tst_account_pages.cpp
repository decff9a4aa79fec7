/*
 * Drives the account page controllers (profile, addresses, account deletion, personal data, app
 * lock) and checks their state, their signals and the requests they send. Most tests queue replies
 * on m_gw, put a user in UserSMStore where one is needed, run a controller and wait for a signal
 * or for its busy or loading flag to drop. The stores, ErrorSink, UiFeedback and NavigatorKey are
 * reached through shared instances, so outcomes are read there as well as on the page. Spies are
 * attached before the action they watch, because some signals fire before the call returns.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/_app/user/address_details_page_controller.h"
#include "core/_app/user/account_page_controller.h"
#include "core/_app/user/address_user_page_controller.h"
#include "core/_app/user/delete_account_page_controller.h"
#include "core/_app/user/edit_user_page_controller.h"
#include "core/_app/user/request_personal_data_page_controller.h"
#include "core/_app/user/security_page_controller.h"
#include "core/shared/presenter/pages/address_form_controller.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/phone.h"
#include "core/shared/utils/qz_format.h"
#include "tests/support/gateway/fixture_store.h"
#include "tests/support/recording_navigator.h"

#include <QSignalSpy>

using namespace velmar;
using velmar::test::GatewayReply;
using presenter::AddAddressLocalPageController;
using presenter::ErrorSink;

namespace {
// Serves both as the look-up answer and as the base of stored(). It has no id, number, complement
// or reference point, which is why a page filled from it alone still needs input. The coordinates
// are text, and tests compare them as text.
const Json kFound = {{"postalCode", "01310100"}, {"road", "Avenida Paulista"}, {"neighborhood", "Bela Vista"},
                     {"city", "São Paulo"}, {"state", "SP"}, {"country", "Brasil"},
                     {"latitude", "-23.56"}, {"longitude", "-46.65"}};

// The access token decides the path a save takes: an expired JWT makes the client renew first, a
// valid one does not, and "a" stands where the token's content has no bearing on the test. Marital
// status and gender hold accepted codes so the form can be saved, and phone is left unset, which
// profileWithoutPhoneKeepsNoPhone relies on.
User ana(const QString& access, const QString& refresh = QStringLiteral("r-old")) {
    User u;
    u.id = "u1";
    u.name = "Ana Souza";
    u.nickname = "Ana";
    u.username = "ana_souza";
    u.maritalStatus = "married";
    u.gender = "female";
    u.accessToken = access;
    u.refreshToken = refresh;
    return u;
}

// An address with every field of the details form filled, so a test can blank or change one field
// and know that field caused the result. The id "a1" is what the removal and list tests look for.
Address stored() {
    Address a = Address::fromMap(kFound);
    a.id = "a1";
    a.number = "1000";
    a.complement = "Apto 12";
    a.referencePoint = "Perto do metrô";
    a.nickname = "Casa";
    return a;
}
}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot of the same name. The class declares no fields; m_service, m_gw, m_platform and m_fixtures
// come from the base.
class TestAccountPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    // Runs once, before the first test. With SetByTest the replies come from the tests, so each
    // one queues what its requests need before triggering them.
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    // Runs before every test and every data row. Without it a row would see what the previous one
    // left: the "authenticated" app lock row stores "bloquear" as true, and the "cancelled" row
    // after it expects false.
    void init() {
        m_service.reset();
        m_platform.preferences.clear();
    }

    // A renewal during the save replaces the tokens; the saved user keeps the renewed ones.
    void profileSaveKeepsRenewedTokens() {
        // The expired access token makes the save renew first, with the default refresh token
        // "r-old".
        UserSMStore::instance()->setCurrentUser(ana(test::expiredJwt()));
        const QString renewed = test::validJwt();
        // The new tokens travel in the envelope's second argument, beside the user data. The
        // update reply queued next carries no tokens, so the renewed pair can reach the final user
        // only if the save takes it from the renewal.
        m_gw.reply("POST", "auth/v1/refresh-token",
                   GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana Souza"}},
                                          {{"accessToken", renewed.toStdString()}, {"refreshToken", "r-new"}}));
        m_gw.reply("PUT", "users/v1/update",
                   GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana Souza"}, {"nickname", "Aninha"}}));
        EditUserPageController page;
        page.initLoading();
        // setProperty finds the property by its name at run time. A misspelt name still compiles
        // and merely adds a dynamic property, leaving the form unchanged.
        page.setProperty("nickname", "Aninha");
        QSignalSpy saved(&page, &EditUserPageController::saved);
        page.save();
        QVERIFY(saved.wait());
        const auto& current = UserSMStore::instance()->current();
        QCOMPARE(*current->nickname, "Aninha");
        QCOMPARE(*current->accessToken, renewed);
        QCOMPARE(*current->refreshToken, "r-new");
        const Json sent = m_gw.requestsTo("users/v1/update").front().json();
        QVERIFY(sent["nickname"] == Json("Aninha"));
        // The body carries the whole user and not just the edited nickname. The count of 27
        // top-level keys changes when a field is added to or dropped from the upload, so adjust it
        // together with such a change.
        QCOMPARE(sent.size(), size_t(27));
    }

    // The page closed while the save was on the way: the signed-in user still takes the answer,
    // but nothing toasts.
    void profileClosedWhileSavingKeepsTheAnswerQuietly() {
        UserSMStore::instance()->setCurrentUser(ana(test::validJwt()));
        // The 300 ms delay leaves room to delete the page after the request has arrived but before
        // its answer is sent.
        m_gw.reply("PUT", "users/v1/update",
                   GatewayReply::delayed(GatewayReply::envelope({{"_id", "u1"}, {"name", "Ana Souza"}, {"nickname", "Aninha"}}),
                                         300));
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // Allocated on the heap so that the test can destroy it halfway through, while the save is
        // still pending.
        auto* page = new EditUserPageController;
        page->initLoading();
        page->setProperty("nickname", "Aninha");
        page->save();
        // Wait until the service has the request. Deleting the page sooner could mean nothing was
        // sent, and the test would no longer cover an answer that outlives its page.
        QTRY_COMPARE(m_gw.requestsTo("users/v1/update").size(), size_t(1));
        delete page;
        // The store starts with "Ana", so seeing "Aninha" proves the answer was applied after the
        // page was gone.
        QTRY_COMPARE(UserSMStore::instance()->current()->nickname.value_or(QString()), QStringLiteral("Aninha"));
        // Gives a late toast time to show up; checking the spy straight away could pass before the
        // toast was raised.
        QTest::qWait(300);
        QVERIFY(toasts.isEmpty());
    }

    // The last column is the complete error map the page must report, and an empty map means the
    // form is valid.
    void profileValidation_data() {
        QTest::addColumn<QString>("username");
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<QString>("biography");
        QTest::addColumn<QString>("maritalStatus");
        QTest::addColumn<QString>("gender");
        QTest::addColumn<QVariantMap>("errors");
        const QString username = "Nome de usuário inválido. Deve conter entre 3 e 24 caracteres e "
                                 "não pode conter espaços ou caracteres especiais.";
        const QString status = "Estado civil inválido.";
        const QString gender = "Gênero inválido. Deve ser \"masculino\" ou \"feminino\".";
        QTest::newRow("valid, empty biography") << "ana_2" << "Ana" << "" << "single" << "male" << QVariantMap();
        // "an" has 2 characters, one below the minimum of 3. The next two rows are long enough and
        // fail on the characters themselves: an accent, then a hyphen.
        QTest::newRow("short username") << "an" << "Ana" << "" << "single" << "male" << QVariantMap{{"username", username}};
        QTest::newRow("accent in username") << "anã" << "Ana" << "" << "single" << "male" << QVariantMap{{"username", username}};
        QTest::newRow("hyphen in username") << "ana-s" << "Ana" << "" << "single" << "male" << QVariantMap{{"username", username}};
        // Two fields fail together and both are reported, so validation does not stop at the first
        // error. The 2-letter nickname is under 3 and the 1-letter biography under 2, while an
        // empty biography is accepted in the other rows.
        QTest::newRow("short nickname, one-letter biography")
            << "ana" << "An" << "x" << "single" << "male"
            << QVariantMap{{"biography", "Biografia inválida. Deve ter pelo menos 2 caracteres."},
                           {"nickname", "Apelido inválido. Deve ter pelo menos 3 caracteres."}};
        QTest::newRow("no marital status") << "ana" << "Ana" << "" << "" << "male" << QVariantMap{{"maritalStatus", status}};
        QTest::newRow("unknown marital status") << "ana" << "Ana" << "" << "engaged" << "male" << QVariantMap{{"maritalStatus", status}};
        QTest::newRow("no gender") << "ana" << "Ana" << "" << "single" << "" << QVariantMap{{"gender", gender}};
        QTest::newRow("other gender") << "ana" << "Ana" << "" << "single" << "other" << QVariantMap{{"gender", gender}};
    }
    // initLoading is not called, so no username from the store is exempt and each row's username
    // is judged by the pattern. The phone stays untouched and adds no error.
    void profileValidation() {
        QFETCH(QString, username);
        QFETCH(QString, nickname);
        QFETCH(QString, biography);
        QFETCH(QString, maritalStatus);
        QFETCH(QString, gender);
        QFETCH(QVariantMap, errors);
        EditUserPageController page;
        page.setProperty("username", username);
        page.setProperty("nickname", nickname);
        page.setProperty("biography", biography);
        page.setProperty("maritalStatus", maritalStatus);
        page.setProperty("gender", gender);
        QCOMPARE(page.isValid(), errors.isEmpty());
        // Comparing the whole map catches an unexpected extra error as well as a missing or
        // reworded one.
        QCOMPARE(page.errors(), errors);
    }

    // The service's own username passes even where our pattern would refuse it; once edited it
    // is judged. Nothing chosen and a code outside the table read alike, as invalid.
    void profileJudgesOnlyWhatTheMemberChanged() {
        // The hyphens in this username would fail the pattern, yet no username error is expected
        // while it stays as loaded. The missing marital status and the gender "other" get no such
        // exemption.
        User u = ana("a");
        u.username = "user-demo-001";
        u.maritalStatus = std::nullopt;
        u.gender = "other";
        UserSMStore::instance()->setCurrentUser(u);
        EditUserPageController page;
        page.initLoading();
        QVERIFY(!page.isValid());
        // A QVariantMap returns its keys in alphabetical order, so this list says nothing about
        // the order of the form. firstInvalidField() has its own order: it names maritalStatus
        // here, although gender sorts first.
        QCOMPARE(page.errors().keys(), (QStringList{"gender", "maritalStatus"}));
        QCOMPARE(page.errors().value("maritalStatus").toString(), "Estado civil inválido.");
        QCOMPARE(page.errors().value("gender").toString(), "Gênero inválido. Deve ser \"masculino\" ou \"feminino\".");
        QCOMPARE(page.firstInvalidField(), "maritalStatus");

        page.setProperty("maritalStatus", "single");
        // An empty gender must give the same message as the unknown code "other" did above.
        page.setProperty("gender", "");
        QVERIFY(!page.isValid());
        QCOMPARE(page.errors().value("gender").toString(), "Gênero inválido. Deve ser \"masculino\" ou \"feminino\".");
        page.setProperty("gender", "female");
        QVERIFY(page.isValid());

        // Differs from the loaded username in its last digit only, which is enough to count as an
        // edit. At 13 characters the length is fine, so the hyphens are what fail.
        page.setProperty("username", "user-demo-002");
        QVERIFY(!page.isValid());
        QCOMPARE(page.firstInvalidField(), "username");
        // Clearing the field counts as an edit too, so an empty username is invalid and not read
        // as unchanged.
        page.setProperty("username", "");
        QVERIFY(!page.isValid());
    }

    void profileWithoutPhoneKeepsNoPhone() {
        User u = ana("a");
        UserSMStore::instance()->setCurrentUser(u);
        EditUserPageController page;
        page.initLoading();
        // changedUser() puts the form's values on the given user. An untouched phone must stay
        // absent and not become an empty string or a bare calling code.
        QVERIFY(!page.changedUser(u).phone);
        // With no stored phone the region is Brazil, so the digits 11987654321 get the prefix +55
        // and the separators are dropped.
        page.setPhoneNumber("11 98765-4321");
        QVERIFY(page.phoneValid());
        QCOMPARE(*page.changedUser(u).phone, "+5511987654321");
        // A typed number that cannot be read blocks the save. That differs from an unreadable
        // stored phone, which profileReadsTheStoredPhone expects to leave the page valid.
        page.setPhoneNumber("123");
        QVERIFY(!page.isValid());
        QVERIFY(page.errors().contains("phone"));
    }

    // The editor starts from the stored phone; one without "+" is Brazilian, not country 1.
    void profileReadsTheStoredPhone_data() {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("region");
        QTest::addColumn<QString>("number");
        // Eleven digits starting with 1 could be taken for country code 1, so this row pins the
        // Brazilian reading. The next row drops the leading 55 and ends at the same national
        // number.
        QTest::newRow("national") << "11987654321" << "BR" << "11987654321";
        QTest::newRow("country code, no plus") << "5511987654321" << "BR" << "11987654321";
        QTest::newRow("foreign") << "+14155552671" << "US" << "4155552671";
        // An unreadable phone shows as an empty Brazilian number, so the member sees a blank field
        // and not stray digits.
        QTest::newRow("unreadable") << "123" << "BR" << "";
    }
    // Also checks what an untouched save sends. A readable phone is rebuilt as plus sign, calling
    // code and number, so "5511987654321" becomes "+5511987654321". An unreadable one such as
    // "123" goes back exactly as it was stored.
    void profileReadsTheStoredPhone() {
        QFETCH(QString, stored);
        QFETCH(QString, region);
        QFETCH(QString, number);
        User u = ana("a");
        u.phone = stored;
        UserSMStore::instance()->setCurrentUser(u);
        EditUserPageController page;
        page.initLoading();
        QCOMPARE(page.phoneRegion(), region);
        QCOMPARE(page.phoneNumber(), number);
        QVERIFY(page.phoneValid());
        // Saving untouched keeps a readable phone as it was and an unreadable one unchanged.
        QCOMPARE(*page.changedUser(u).phone, number.isEmpty() ? stored : u'+' + QString::number(phone::callingCode(region)) + number);
    }

    // Each row starts from the complete stored() address. "nothing changed" is expected to be
    // invalid, so a full form alone is not enough to submit; something must differ from the
    // record.
    void addressDetailsValidation_data() {
        QTest::addColumn<QString>("edits");  // field=value;... applied in order
        QTest::addColumn<QString>("chips");  // n, c, r toggled
        QTest::addColumn<bool>("valid");
        QTest::newRow("nothing changed") << "" << "" << false;
        QTest::newRow("nickname changed") << "nickname=Trabalho" << "" << true;
        QTest::newRow("last edit erased") << "nickname=" << "" << false;
        QTest::newRow("blank number") << "number= " << "" << false;
        // The same blank number is refused in the row above. The chip supplies the missing answer
        // and also counts as the change the form needs.
        QTest::newRow("blank number, no number chip") << "number= " << "n" << true;
        QTest::newRow("empty complement, chip") << "complement=;nickname=X" << "c" << true;
        // The nickname change alone would make the form valid. Switching the reference chip on and
        // off again must leave it invalid, so the stored reference point does not count as given
        // after the second toggle.
        QTest::newRow("reference chip then off") << "nickname=X" << "rr" << false;
        QTest::newRow("empty road") << "road=" << "" << false;
    }
    void addressDetailsValidation() {
        QFETCH(QString, edits);
        QFETCH(QString, chips);
        QFETCH(bool, valid);
        AddressDetailsPageController page;
        page.start(std::optional<Address>(stored()));
        // The stored postal code counts as confirmed on opening; no look-up reply is queued in
        // this test.
        QVERIFY(page.isValidCep());
        // SkipEmptyParts makes an empty edits column mean no edits, where a plain split would
        // yield one empty part.
        for (const QString& edit : edits.split(';', Qt::SkipEmptyParts)) {
            const auto parts = edit.split('=');
            // "nickname=" splits into the name and an empty string, which clears the field.
            // value(1) also gives an empty string when a part has no "=", where indexing would go
            // out of range.
            page.editField(parts[0], parts.value(1));
        }
        // Each letter toggles once, so a repeated letter switches the chip back off.
        for (QChar chip : chips) {
            if (chip == 'n') page.toggleNoNumber();
            if (chip == 'c') page.toggleNoComplement();
            if (chip == 'r') page.toggleNoReferencePoint();
        }
        QCOMPARE(page.isValid(), valid);
    }

    // "Não tem" keeps a typed number or complement; the fixed texts fill only blank fields.
    void chipsFillOnlyBlankFields_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("complement");
        QTest::addColumn<QString>("sentNumber");
        QTest::addColumn<QString>("sentComplement");
        QTest::newRow("typed texts stay") << "1000" << "Apto 12" << "1000" << "Apto 12";
        // Two spaces count as blank, so the complement gets its fixed text just as the empty
        // number does.
        QTest::newRow("blank fields") << "" << "  " << "S/N" << "Sem complemento";
    }
    void chipsFillOnlyBlankFields() {
        QFETCH(QString, number);
        QFETCH(QString, complement);
        QFETCH(QString, sentNumber);
        QFETCH(QString, sentComplement);
        AddressDetailsPageController page;
        page.start(std::optional<Address>(stored()));
        page.editField("number", number);
        page.editField("complement", complement);
        page.toggleNoNumber();
        page.toggleNoComplement();
        // Unlike number and complement, the reference point gives way to the chip: stored() has
        // "Perto do metrô", yet the fixed text is what gets sent.
        page.toggleNoReferencePoint();
        const Address sent = page.updatedAddress();
        QCOMPARE(*sent.number, sentNumber);
        QCOMPARE(*sent.complement, sentComplement);
        QCOMPARE(*sent.referencePoint, "Não tem ponto de referência");
        // The id and the coordinates have no edit in this test and must be carried over from the
        // opened record.
        QCOMPARE(sent.id, stored().id);
        QCOMPARE(*sent.latitude, "-23.56");

        // The local form follows different rules from the details page. Its number chip replaces a
        // typed "12" with "S/N", its complement text is worded differently, and its result has a
        // fixed type and value with no id or nickname.
        AddAddressLocalPageController local;
        local.editField("number", "12");
        local.toggleNoNumber();
        local.toggleNoComplement();
        const Address venue = local.result();
        QCOMPARE(*venue.number, "S/N");
        QCOMPARE(*venue.complement, "Não tem complemento");
        QCOMPARE(venue.type, "event");
        QCOMPARE(venue.value, "uuid");
        QVERIFY(!venue.id && !venue.nickname);
    }

    // In the dialog column an empty string means no dialog, "*" means a dialog with any text, and
    // other values must match the message exactly.
    void postalCodeLookup_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("road");
        QTest::addColumn<bool>("validCep");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("found") << GatewayReply::envelope(kFound) << "Avenida Paulista" << true << "";
        // A blank city still fills the road but leaves the postal code unconfirmed, so a partial
        // answer does not pass as a found address.
        QTest::newRow("found without city")
            << GatewayReply::envelope(Json{{"road", "Rua X"}, {"city", ""}}) << "Rua X" << false << "";
        QTest::newRow("not found") << GatewayReply::failure("CEP não encontrado") << "" << false << "CEP não encontrado";
        QTest::newRow("service failure") << GatewayReply::transientFailure() << "" << false << "*";
    }
    // Runs the same steps on both address forms against one queued reply, because the look-up
    // belongs to their shared base class.
    void postalCodeLookup() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, road);
        QFETCH(bool, validCep);
        QFETCH(QString, dialog);
        m_gw.reply("GET", "address/v1/consult", reply);
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        AddressDetailsPageController details;
        AddAddressLocalPageController local;
        // The two pointers have different types, so both are cast to the base to let the braced
        // list form a single element type.
        for (presenter::AddressFormController* form : {static_cast<presenter::AddressFormController*>(&details),
                                                        static_cast<presenter::AddressFormController*>(&local)}) {
            // Seven digits, one short of a full postal code, so no look-up starts. The eighth
            // digit in the next edit starts exactly one.
            form->editPostalCode("01.310-10");
            QCOMPARE(form->lookups(), 0);
            form->editPostalCode("01.310-100");
            QCOMPARE(form->lookups(), 1);
            QTRY_VERIFY(!form->busy());
            QCOMPARE(form->road(), road);
            QCOMPARE(form->isValidCep(), validCep);
            QCOMPARE(form->lookups(), 1);  // a reply never starts another look-up
        }
        // The look-up sends bare digits: "01.310-100" goes out as "01310100".
        QCOMPARE(QString::fromStdString(m_gw.requestsTo("address/v1/consult").front().param("cep")), "01310100");
        // Both forms share the one ErrorSink, so a failing reply yields two dialogs, one per form.
        QCOMPARE(dialogs.size(), dialog.isEmpty() ? 0 : 2);
        if (!dialog.isEmpty() && dialog != "*") QCOMPARE(dialogs.front().at(1).toString(), dialog);
    }

    void detailsSubmitClosesWithTheStoredRecord() {
        Address answer = stored();
        m_gw.reply("POST", "address/v1/insert", GatewayReply::envelope(answer.toMap()));
        m_gw.reply("GET", "address/v1/consult", GatewayReply::envelope(kFound));
        AddressDetailsPageController page;
        // An empty QVariant opens the page for a new address, so the fields begin without a record
        // behind them.
        page.start(QVariant());
        page.editPostalCode("01.310-100");
        // The address parts are filled by the look-up's answer, so the remaining fields are typed
        // after it has arrived.
        QTRY_VERIFY(page.isValidCep());
        page.editField("number", "1000");
        page.editField("complement", "Apto 12");
        QVERIFY(!page.isValid());  // the reference point is still required
        page.toggleNoReferencePoint();
        QVERIFY(page.isValid());
        QSignalSpy closed(&page, &AddressDetailsPageController::closeRequested);
        page.submit();
        QVERIFY(closed.wait());
        // The page closes with the record from the service's answer, which has the id "a1" that
        // the submitted address lacked.
        QCOMPARE(closed.front().at(0).value<Address>(), answer);
        const Json sent = m_gw.lastRequest().json();
        QVERIFY(!sent.contains("id"));
        // The insert sends the postal code with its punctuation as typed, whereas the look-up
        // sends digits only.
        QVERIFY(sent["postalCode"] == Json("01.310-100"));
        QVERIFY(sent["referencePoint"] == Json("Não tem ponto de referência"));
    }

    // Only a true answer closes the page with true; "false" or a refusal keeps the address.
    void detailsRemoval_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("failure");  // empty: removed
        // The second argument picks the fixture's variant: empty braces give the default answer
        // and "kept" the one that means nothing was deleted.
        QTest::newRow("removed") << m_fixtures.reply("address/v1/delete", {}, "DELETE") << QString();
        QTest::newRow("false answer") << m_fixtures.reply("address/v1/delete", "kept", "DELETE")
                                      << "Não foi possível concluir a exclusão. Tente novamente.";
        QTest::newRow("refused") << GatewayReply::failure("Endereço em uso") << "Endereço em uso";
    }
    void detailsRemoval() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, failure);
        m_gw.reply("DELETE", "address/v1/delete", reply);
        AddressDetailsPageController page;
        page.start(stored());
        QSignalSpy closed(&page, &AddressDetailsPageController::closeRequested);
        QSignalSpy failed(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.remove();
        // This wait relies on remove() having set busy before it returns; otherwise it would pass
        // before the reply came.
        QTRY_VERIFY(!page.busy());
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().param("id")), "a1");
        // The loading count must be back at zero after a refusal as well as after a success.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        if (failure.isEmpty()) {
            QCOMPARE(closed.size(), 1);
            // A plain true is the result AddressUserPageController::mergeEdited takes as a
            // removal, as listMergesSheetResults shows.
            QCOMPARE(closed.front().at(0), QVariant(true));
            QCOMPARE(failed.size(), 0);
        } else {
            QCOMPARE(closed.size(), 0);
            QCOMPARE(failed.size(), 1);
            QCOMPARE(failed.front().at(1).toString(), failure);
        }
    }

    void listMergesSheetResults() {
        UserSMStore::instance()->setCurrentUser(ana("a"));
        Address second = stored();
        second.id = "a2";
        second.nickname = "";
        m_gw.reply("GET", "address/v1/list-by-user",
                   GatewayReply::envelope(Json::array({stored().toMap(), second.toMap()})));
        AddressUserPageController page;
        QVERIFY(!page.loaded());
        page.load();
        QTRY_VERIFY(page.loaded());
        // The list is asked for with the id of the user in the store, set at the top of this test.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().param("id")), "u1");
        QCOMPARE(page.list().size(), 2);

        Address edited = second.copyWith({.nickname = QString("Trabalho")});
        // A sheet that closes with an Address replaces the entry at the given index and leaves the
        // rest of the list alone.
        page.mergeEdited(1, QVariant::fromValue(edited));
        QCOMPARE(page.list().at(1), edited);
        page.mergeEdited(1, QVariant());  // closed without a result
        // true removes index 0, so "a2" moves from index 1 to 0. Indexes held from before a
        // removal no longer point at the same address.
        page.mergeEdited(0, true);
        QCOMPARE(page.list().size(), 1);
        QCOMPARE(page.list().at(0).id, std::optional<QString>("a2"));
        // A new address goes to the end of the list, which is why the card is read at index 1
        // next.
        page.mergeAdded(QVariant::fromValue(stored()));
        QCOMPARE(page.list().size(), 2);
        QCOMPARE(page.addresses().at(1).toMap().value("basic").toString(), "Avenida Paulista, 1000");
    }

    // The card of the settings store's current address is outlined; "Desmarcar endereço" clears it.
    void currentAddressFollowsTheSettingsStore_data() {
        QTest::addColumn<QVariant>("current");
        QTest::addColumn<QString>("outlined");  // one digit per card
        QTest::addColumn<bool>("hasCurrent");
        Address a2 = stored();
        a2.id = "a2";
        Address noId = stored();
        noId.id = std::nullopt;
        QTest::newRow("none: only the card without id") << QVariant() << "001" << false;
        QTest::newRow("an Address") << QVariant::fromValue(a2) << "010" << true;
        // The store may hold a raw map as well as an Address; there the id is read from "_id".
        QTest::newRow("a map with _id") << QVariant(QVariantMap{{"_id", "a1"}}) << "100" << true;
        QTest::newRow("an Address without id") << QVariant::fromValue(noId) << "001" << false;
    }
    void currentAddressFollowsTheSettingsStore() {
        QFETCH(QVariant, current);
        QFETCH(QString, outlined);
        QFETCH(bool, hasCurrent);
        UserSMStore::instance()->setCurrentUser(ana("a"));
        Address second = stored();
        second.id = "a2";
        Address third = stored();
        third.id = std::nullopt;
        m_gw.reply("GET", "address/v1/list-by-user",
                   GatewayReply::envelope(Json::array({stored().toMap(), second.toMap(), third.toMap()})));
        AddressUserPageController page;
        page.load();
        QTRY_VERIFY(page.loaded());
        // Attached after loading, so it counts just the signals caused by the change in the
        // settings store.
        QSignalSpy changed(&page, &AddressUserPageController::addressesChanged);
        SettingsSMStore::instance()->setAddressCurrent(current);
        auto marks = [&page] {
            QString out;
            for (const QVariant& card : page.addresses()) out += card.toMap().value("current").toBool() ? '1' : '0';
            return out;
        };
        QCOMPARE(marks(), outlined);
        QCOMPARE(page.hasCurrentAddress(), hasCurrent);
        // Setting an empty value when none was set must not signal, while a real value must, even
        // one without an id.
        QCOMPARE(changed.isEmpty(), !current.isValid());

        page.clearCurrentAddress();
        QVERIFY(!SettingsSMStore::instance()->addressCurrent().isValid());
        // Clearing leads back to the same picture as the "none" row: the card without an id is
        // outlined again.
        QCOMPARE(marks(), "001");
        QVERIFY(!page.hasCurrentAddress());
    }

    void listFailureShowsTheDialogThenClosesThePage() {
        m_gw.reply("GET", "address/v1/list-by-user", GatewayReply::failure("Sem permissão"));
        AddressUserPageController page;
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        QSignalSpy closing(&page, &AddressUserPageController::closeRequested);
        page.load();
        QVERIFY(dialogs.wait());
        QCOMPARE(dialogs.front().at(1).toString(), "Sem permissão");
        // No user is set in this test, and the id then goes out as the text "null".
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().param("id")), "null");
        QCOMPARE(closing.size(), 0);  // the page stays until the dialog is closed
        // The fourth argument of the request identifies the dialog. Reporting that id as closed
        // makes the page ask to close before dialogClosed() returns, so no wait is needed.
        ErrorSink::instance()->dialogClosed(dialogs.front().at(3).toInt());
        QCOMPARE(closing.size(), 1);
    }

    // An answer of false is a completed request that deleted nothing. It has to end like a
    // refusal, with a dialog and no sign-out.
    void deletion_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<bool>("deleted");
        QTest::newRow("true") << GatewayReply::envelope(true) << true;
        QTest::newRow("false") << GatewayReply::envelope(false) << false;
        QTest::newRow("refused") << GatewayReply::failure("Existe saldo a receber") << false;
    }
    void deletion() {
        QFETCH(GatewayReply, reply);
        QFETCH(bool, deleted);
        UserSMStore::instance()->setCurrentUser(ana(test::validJwt()));
        m_gw.reply("DELETE", "users/v1/delete-account", reply);
        QSignalSpy navigations(NavigatorKey::instance(), &NavigatorKey::navigate);
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        DeleteAccountPageController page;
        page.revealDetails();
        page.deleteAccount();
        QTRY_VERIFY(!page.busy());
        // A refusal must not be retried: one request is expected for each outcome.
        QCOMPARE(m_gw.requestsTo("users/v1/delete-account").size(), size_t(1));
        if (deleted) {
            QCOMPARE(navigations.size(), 1);
            QCOMPARE(navigations.front().at(0).toString(), "/auth/user/logout");
            // ClearStack drops the pages behind the logout route, so the member cannot go back
            // into the deleted account.
            QCOMPARE(navigations.front().at(1).value<NavigatorKey::Mode>(), NavigatorKey::Mode::ClearStack);
            QCOMPARE(dialogs.size(), 0);
        } else {
            QCOMPARE(navigations.size(), 0);
            QCOMPARE(dialogs.size(), 1);
            // After a failure the user stays in the store and the details stay open, so the member
            // can try again from the same page.
            QVERIFY(UserSMStore::instance()->current().has_value());
            QVERIFY(page.showDetails());
        }
    }

    void personalDataSelection() {
        RequestPersonalDataPageController page;
        QCOMPARE(page.rows().size(), 15);
        QVERIFY(!page.selectAll());
        QSignalSpy empty(&page, &RequestPersonalDataPageController::nothingSelected);
        // With nothing ticked the page answers with nothingSelected before request() returns.
        page.request();
        QCOMPARE(empty.size(), 1);

        page.toggleSelectAll(true);
        QCOMPARE(page.selectedNames().size(), 15);
        // Unticking one of the 15 categories is enough to turn selectAll off.
        page.setSelected("contributions", false);
        QVERIFY(!page.selectAll());
        page.toggleSelectAll(false);
        QVERIFY(page.selectedNames().isEmpty());

        // Order follows the categories, not the ticking.
        page.setSelected("chats", true);
        page.setSelected("addresses", true);
        page.setSelected("personalInformation", true);
        QCOMPARE(page.selectedNames(), (QStringList{"personalInformation", "addresses", "chats"}));
        // Ticking the rows one at a time turns selectAll on, so it reflects the rows and not just
        // the last toggleSelectAll call.
        for (const QVariant& row : page.rows()) page.setSelected(row.toMap().value("category").toString(), true);
        QVERIFY(page.selectAll());

        page.toggleSelectAll(false);
        page.setSelected("devices", true);
        m_gw.reply("POST", "users/v1/request-my-data", GatewayReply::envelope(Json{{"devices", {{"count", 1}}}}));
        // The report page takes this page's place with the report as its record (a redirect
        // location lost it: the report page then sent the user back here).
        test::RecordingNavigator nav;
        page.request();
        QTRY_COMPARE(nav.calls, QStringList{"replace /app/personal-data/confirmed"});
        // The body lists just the ticked categories, under the single key selectedData.
        QVERIFY(m_gw.lastRequest().json() == Json::parse(R"({"selectedData":["devices"]})"));
        QVERIFY(nav.records.front().canConvert<PersonalDataUser>());
        // Both sides are turned back into JSON, so the check covers the report's whole content and
        // not just its type.
        QCOMPARE(nav.records.front().value<PersonalDataUser>().toJson(),
                 PersonalDataUser::fromJson(Json{{"devices", {{"count", 1}}}}).toJson());
    }

    void personalDataReport() {
        // Built to hit the edge cases: a count that disagrees with its items, a section counted as
        // zero that still has an item, and items lacking the expected keys.
        const Json reply = Json::parse(R"({
            "personalInformation": {"name": "Ana Souza", "birthday": "1990-04-12", "gender": "other", "createdAt": "2024-01-02T10:00:00Z"},
            "additionalInformation": {"schooling": "masters"},
            "addresses": {"count": 3, "items": [{"road": "Rua A", "city": "Campinas", "state": "SP"}, {"id": "x9"}]},
            "posts": {"count": 0, "items": [{"title": "t"}]},
            "feedbacks": {"count": 2, "items": [{"subject": "Ideia", "comment": "Mais cores"}, {"other": 1}, "texto"]}
        })");
        PersonalDataReportController report;
        report.setReport(PersonalDataUser::fromJson(reply));
        const QVariantList info = report.infoBlocks();
        QCOMPARE(info.size(), 2);
        // The birthday is turned into day/month/year, while createdAt and the gender code are
        // printed as received.
        QCOMPARE(info[0].toMap().value("lines").toStringList(),
                 (QStringList{"Nome: Ana Souza", "Data de Nascimento: 12/04/1990", "Gênero: other",
                              "Criado em: 2024-01-02T10:00:00Z"}));
        QCOMPARE(info[1].toMap().value("lines").toStringList(), QStringList{"Escolaridade: Mestrado"});
        const QVariantList sections = report.sections();
        QCOMPARE(sections.size(), 2);  // posts counted 0
        // The header counts the two items present and not the 3 the service states in count.
        QCOMPARE(sections[0].toMap().value("header").toString(), "Endereços (2)");
        // An address with road, city and state is printed as one line; one with just an id falls
        // back to that id.
        QCOMPARE(sections[0].toMap().value("lines").toStringList(), (QStringList{"Rua A, Campinas/SP", "ID: x9"}));
        // An object without known keys gets the generic text, and an item that is plain text is
        // printed as it is.
        QCOMPARE(sections[1].toMap().value("lines").toStringList(),
                 (QStringList{"Ideia - Mais cores", "Dados registrados", "texto"}));
        // The index refers to the sections shown. Posts is left out, so 1 means feedbacks.
        // sections() returns the list anew, so it has to be read again to see the change.
        report.setExpanded(1, true);
        QVERIFY(report.sections()[1].toMap().value("expanded").toBool());

        PersonalDataReportController nothing;
        nothing.setReport(PersonalDataUser::fromJson(Json::object()));
        QVERIFY(nothing.empty());
    }

    void profileWithoutUserAsksNothing() {
        MyProfilePageController page;
        page.initState();
        // Runs the event loop for a moment so that a request started late would still be counted.
        QTest::qWait(50);
        QVERIFY(!page.signedIn());
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

    // A failed reload keeps the list and offers the retry; the retry clears the failure first.
    void profileSectionsLoadAndRetry() {
        UserSMStore::instance()->setCurrentUser(ana(test::validJwt()));
        m_gw.reply("GET", "module_section/v1/list", m_fixtures.reply("module_section/v1/list"));
        MyProfilePageController page;
        // Loading is already true before initState(), so the page does not first appear as an
        // empty list.
        QVERIFY(page.sectionsLoading());
        page.initState();
        QTRY_VERIFY(!page.sectionsLoading());
        const auto request = m_gw.lastRequest();
        QCOMPARE(QString::fromStdString(request.param("screen")), "my_profile_page");
        QCOMPARE(QString::fromStdString(request.param("skip")), "0");
        QCOMPARE(QString::fromStdString(request.param("limit")), "60");
        const QVariantList loaded = page.sections();
        QVERIFY(!loaded.isEmpty());
        QVERIFY(!page.retryGiven());

        // Replaces the earlier reply for the same route, so the next reload fails.
        m_gw.reply("GET", "module_section/v1/list", GatewayReply::failure("Serviço indisponível"));
        page.callApi();  // pull-to-refresh
        QTRY_VERIFY(page.retryGiven());
        QCOMPARE(page.sectionsError(), "Serviço indisponível");
        // The failed reload must leave the list from the first load in place, next to the error.
        QCOMPARE(page.sections(), loaded);

        // The delay holds the answer back long enough to look at the page in the middle of the
        // retry.
        m_gw.reply("GET", "module_section/v1/list",
                   GatewayReply::delayed(m_fixtures.reply("module_section/v1/list"), 200));
        page.callApi();
        // Checked with no wait: callApi() itself must clear the failure, before any answer
        // arrives.
        QVERIFY(!page.retryGiven());
        QTRY_VERIFY(!page.refreshing());
        QCOMPARE(page.sectionsError(), "");
    }

    void profileSignOutReplacesTheHistory() {
        UserSMStore::instance()->setCurrentUser(ana(test::validJwt()));
        QSignalSpy navigations(NavigatorKey::instance(), &NavigatorKey::navigate);
        MyProfilePageController page;
        // The navigation is expected by the time signOut() returns, and the user's access token is
        // valid, so logging out does not depend on an expired session.
        page.signOut();
        QCOMPARE(navigations.size(), 1);
        QCOMPARE(navigations.front().at(0).toString(), "/auth/user/logout");
        QCOMPARE(navigations.front().at(1).value<NavigatorKey::Mode>(), NavigatorKey::Mode::ClearStack);
    }

    // Each list record is printed by its own record's readable text; one that does not read as
    // the record its keys suggest falls to the plain rules.
    void personalDataReportPrintsTheRecords() {
        PersonalDataReportController report;
        report.setReport(PersonalDataUser::fromJson(m_fixtures.message("users/v1/request-my-data", "records")));
        // Keyed by title so that the checks below do not depend on the order of the sections.
        QMap<QString, QStringList> lines;
        for (const QVariant& section : report.sections())
            lines.insert(section.toMap().value("title").toString(), section.toMap().value("lines").toStringList());
        // Produced by the same formatter the app uses, so the check covers where the amount
        // appears and not the formatter's spacing.
        const QString money = QzFormat::toRealCurrency(qint64(1000), false, true);
        QCOMPARE(lines.value("Contribuições"),
                 QStringList{"Valor: \t" + money + " | Tipo: online | Método: pix | Status: paid | Data: \t05/03/2024"
                             " | Igreja: Igreja Esperança | Usuário: Ana Souza"});
        // The first record reads fully and prints its parts joined by bars. The second prints a
        // short text of its own without upsetting the first.
        QCOMPARE(lines.value("Pedidos de Oração"),
                 (QStringList{"Saúde da família | Oração pela saúde | Igreja: Igreja Esperança | Data: \t05/03/2024",
                              "Pedido antigo"}));
        QCOMPARE(lines.value("Testemunhos"), QStringList{"family | Deus é fiel | Data: \t05/03/2024"});
        QCOMPARE(lines.value("Vínculos com Igreja"),
                 QStringList{"Ana Souza | Função: member | Igreja: Igreja Esperança | Status: accepted"
                             " | Membro desde: \t10/01/2020"});
        QCOMPARE(lines.value("Atendimentos Pastorais"),
                 QStringList{"Motivo: grief | Igreja: Igreja Esperança | Atendido por: Pr. João | Data: \t05/03/2024"});
        QCOMPARE(lines.value("Posts, Devocionais e Anotações"),
                 (QStringList{"Anotação | Hoje aprendi a esperar. | Data: 05/03/2024 | Privado | Não público",
                              "Como organizar o culto | Dicas práticas | Tags: , Liturgia | Publicado: 05/03/2024"
                              " | Stats: 10 visualizações, 3 min de leitura | Destaque"}));
        // A saved card matches no reader's keys: its id. A feedback has a prayer's keys but does not
        // read as one (no church): its title.
        QCOMPARE(lines.value("Cartões de Crédito"), QStringList{"ID: card_ana_01"});
        QCOMPARE(lines.value("Feedbacks"), QStringList{"Erro ao abrir a Bíblia"});
    }

    // The answer column scripts the device's reply: "true" and "false" are results, "crash" is an
    // unexpected exception, and other text becomes the code of a ChannelError.
    void appLockNeedsTheDevice_data() {
        QTest::addColumn<bool>("supported");
        QTest::addColumn<QString>("answer");  // "true", "false" or an error code
        QTest::addColumn<bool>("locked");
        QTest::newRow("authenticated") << true << "true" << true;
        QTest::newRow("cancelled") << true << "false" << false;
        QTest::newRow("unsupported device") << false << "true" << false;
        QTest::newRow("locked out") << true << "LockedOut" << false;
        QTest::newRow("service breaks") << true << "crash" << false;
    }
    void appLockNeedsTheDevice() {
        QFETCH(bool, supported);
        QFETCH(QString, answer);
        QFETCH(bool, locked);
        QStringList asked;
        // Takes the place of the platform side of the channel. The handler captures this row's
        // variables by reference, so every row installs its own.
        embedding::channel(QLatin1String(plugins::names::kLocalAuth))
            ->setMethodCallHandler([&](QString method, QVariant args) -> QCoro::Task<QVariant> {
                asked << method;
                if (method == "isDeviceSupported") co_return supported;
                asked << args.toMap().value("localizedReason").toString();
                if (answer == "true" || answer == "false") co_return answer == "true";
                // Not a ChannelError, so it has no code. The page must still leave its
                // authenticating state with the lock off, and no authFailed is expected.
                if (answer == "crash") throw std::runtime_error("broken");
                throw embedding::ChannelError(answer, "x");
            });
        SecurityPageController page;
        page.verificar();
        QSignalSpy failures(&page, &SecurityPageController::authFailed);
        page.requestLock(true);
        QTRY_VERIFY(!page.isAuthenticating());
        QCOMPARE(page.appLockEnabled(), locked);
        // The stored preference must agree with the property, so the lock is not kept on after a
        // failed or cancelled attempt.
        QCOMPARE(m_platform.preferences.value("bloquear").toBool(), locked);
        // On a supported device the list holds the support question, the next method and its
        // reason, which makes 3. An unsupported device is asked one thing and never prompted.
        QCOMPARE(asked.size(), supported ? 3 : 1);
        if (supported) QCOMPARE(asked.at(2), "Por favor, autentique-se para habilitar a proteção do app.");
        // Only the coded error is reported through authFailed; cancelling, an unsupported device
        // and the exception without a code pass without it.
        QCOMPARE(failures.size(), answer == "LockedOut" ? 1 : 0);
        // An unknown code still yields a description, with the code itself in brackets.
        QCOMPARE(SecurityPageController::authErrorDialog("Xyz").value("description").toString(),
                 "Ocorreu um erro desconhecido (Xyz).");
    }

private:
};

// Supplies the program's entry point for this class. The .moc include after it is needed because a
// Q_OBJECT class defined in a .cpp has its generated code compiled in the same file.
VELMAR_TEST_MAIN(TestAccountPages)
#include "tst_account_pages.moc"

