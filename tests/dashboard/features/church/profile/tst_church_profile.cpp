/*
 * Qt Test cases for the editors of an open church's details, complementary data and address. The
 * first tests call the rule functions directly; the others drive page controllers that load from
 * ChurchSMStore, take edits as a form would, and save through the sample gateway, whose recorded
 * requests show what went out. Store, toasts, dialogs and loading count are shared singletons, so
 * init sets the church again before each test. Replies arrive through the event loop, which is why
 * results are awaited with QTRY macros. Tests that swap a canned reply put the sample one back at
 * their end, as init sets none itself.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "dashboard/features/church/profile/church_profile_rules.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/church/profile/edit_address_page_controller.h"
#include "dashboard/features/church/profile/edit_church_details_page_controller.h"
#include "dashboard/features/church/profile/edit_complementar_data_page_controller.h"

using namespace velmar;
using namespace velmar::church_profile;
using velmar::test::GatewayReply;

namespace {
// The church the profile editors open on: a Brazilian phone stored without "+", and an
// address the store knows only by its id.
Church profileSampleChurch() {
    Church church("ibe-001", "batistaesperanca", "Igreja Esperança", std::nullopt);
    church.description = QStringLiteral("Uma família em Campinas.");
    church.phone = QStringLiteral("11987654321");
    church.logo = QStringLiteral("https://cdn.example.org/ibe/logo.png");
    church.cover = QStringLiteral("https://cdn.example.org/ibe/capa.jpg");
    church.email = QStringLiteral("contato@ibe.example.org");
    church.documentNumber = QStringLiteral("12345678000195");
    // The category reader does not know this spelling, so the complementary page opens with no
    // category, while a details save still sends the stored text unchanged.
    church.category = QStringLiteral("Baptist");
    // One known and one unknown characteristic: readFeatures keeps "parking" and drops "kids", so
    // the complementary page opens with a single feature.
    church.characteristics = {QStringLiteral("parking"), QStringLiteral("kids")};
    church.tags = {QStringLiteral("família")};
    church.address = Json{{"id", "addr-church-1"}};
    return church;
}
}  // namespace

// Qt Test runs each private slot as a test, apart from initTestCase, init and the _data slots, and
// calls init again for each row of a data-driven test.
class TestChurchProfile : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // The request log is emptied as the last step, so the sizes and the at(0) look-ups in the
    // tests count from the running test's own requests.
    void init() {
        test::resetFlow(m_service, QStringLiteral("/auth/church/onboarding"));
        ChurchSMStore::instance()->setCurrent(profileSampleChurch());
        m_gw.clearRequests();
    }

    // Rows for checkDetails. Each refusal row changes one thing against "all good", so the
    // expected error belongs to that field alone. The dialog flag has its own column because an
    // incomplete visible church is not reported as a field error.
    void detailsChecks_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("username");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<bool>("phoneValid");
        QTest::addColumn<QStringList>("errors");  // name, description, username, phone
        QTest::addColumn<bool>("visibilityDialog");
        // A username has two different refusals: too short gives this text, while a long enough
        // one with a forbidden character gives the longer text below.
        const QString two = "Nome de usuário inválido. Deve ter pelo menos 3 caracteres.";
        const QString shape = "Nome de usuário inválido. Deve conter entre 3 e 24 caracteres e não pode conter "
                              "espaços ou caracteres especiais.";
        const QStringList none{"", "", "", ""};
        QTest::newRow("all good") << "IBE" << "" << "ibe_01" << false << true << none << false;
        // Three characters if the space is counted, and accepted: the name's length is taken
        // without trimming, unlike the description's.
        QTest::newRow("name of two letters and a space") << "IB " << "" << "ibe" << false << true << none << false;
        QTest::newRow("name of two") << "IB" << "" << "ibe" << false << true
                                     << QStringList{"Nome da igreja inválido. Deve ter pelo menos 3 caracteres.", "", "", ""} << false;
        QTest::newRow("username of two") << "IBE" << "" << "ib" << false << true << QStringList{"", "", two, ""} << false;
        // Four characters, so the length is fine and the space alone causes the refusal.
        QTest::newRow("username with a space") << "IBE" << "" << "ib e" << false << true << QStringList{"", "", shape, ""} << false;
        QTest::newRow("username with an accent") << "IBE" << "" << "joão" << false << true << QStringList{"", "", shape, ""} << false;
        // The description is measured after trimming: "  curtos  " leaves six letters, exactly the
        // lower limit.
        QTest::newRow("six letters inside spaces") << "IBE" << "  curtos  " << "ibe" << false << true
                                                         << QStringList{"", "", "", ""} << false;
        // Nine characters as typed but five after trimming, one below the limit of 6.
        QTest::newRow("five letters inside spaces") << "IBE" << "  abcde  " << "ibe" << false << true
                                                    << QStringList{"", "Descrição inválida. Deve conter entre 6 e 256 caracteres.", "", ""} << false;
        QTest::newRow("invalid phone") << "IBE" << "" << "ibe" << false << false << QStringList{"", "", "", "Digite um telefone válido"} << false;
        // An empty description is no field error, as the other rows with one show; it matters once
        // the church is to be visible. So the four errors stay empty and the flag alone makes the
        // check invalid.
        QTest::newRow("visible without description") << "IBE" << "" << "ibe" << true << true << none << true;
    }
    void detailsChecks() {
        QFETCH(QString, name);
        QFETCH(QString, description);
        QFETCH(QString, username);
        QFETCH(bool, visible);
        QFETCH(bool, phoneValid);
        QFETCH(QStringList, errors);
        QFETCH(bool, visibilityDialog);
        // The logo is the same in each row, so the visibility row depends on the description
        // alone. The phone comes in as a ready verdict, not as a number to check.
        const DetailsCheck check = checkDetails({.name = name, .description = description, .username = username,
                                                 .logo = "https://cdn.example.org/l.png", .visible = visible,
                                                 .phoneValid = phoneValid});
        // The extra parentheses keep the preprocessor from taking the commas inside the braces as
        // separate macro arguments.
        QCOMPARE((QStringList{check.nameError, check.descriptionError, check.usernameError, check.phoneError}), errors);
        QCOMPARE(check.visibilityIncomplete, visibilityDialog);
        // Validity needs both parts: in "visible without description" the errors are blank and the
        // result must still be false.
        QCOMPARE(check.valid, errors == QStringList({"", "", "", ""}) && !visibilityDialog);
    }

    // Checks the lookup tables and the tag and video link rules without a page, so a failure here
    // points at the rules and not at a controller.
    void complementaryRules() {
        QVERIFY(!readCategory(QString("Baptist")));
        QCOMPARE(readCategory(QString("nonDenominational"))->label, QStringLiteral("Não-Denominacional"));
        // Names the app does not know are dropped without an error, here "kids".
        QCOMPARE(readFeatures({"kids", "parking", "wifi"}), (QStringList{"parking", "wifi"}));
        QCOMPARE(churchFeatures().size(), 19);
        // The text form is eight lower-case hex digits with the alpha first, so the opaque colour
        // ff9800 becomes "ffff9800".
        QCOMPARE(colourText(mainColours().at(2)), QStringLiteral("ffff9800"));

        // Exactly the permitted number of tags, so a further one is refused even though "kkk" is
        // fine by itself.
        const QStringList ten{"aaa", "bbb", "ccc", "ddd", "eee", "fff", "ggg", "hhh", "iii", "jjj"};
        // Tags are trimmed before they are judged: three spaces count as empty and not as long
        // enough, and " ab " counts as two characters.
        QCOMPARE(tagRefusal("   ", {}), QStringLiteral("A tag não pode estar vazia."));
        QCOMPARE(tagRefusal(" ab ", {}), QStringLiteral("Cada tag deve ter no mínimo 3 caracteres."));
        QCOMPARE(tagRefusal(QString(33, 'a'), {}), QStringLiteral("Cada tag deve ter no máximo 32 caracteres."));
        QCOMPARE(tagRefusal("kkk", ten), QStringLiteral("Você pode adicionar no máximo 10 tags."));
        // Duplicates are found after trimming but with upper and lower case kept apart: " aaa "
        // clashes with "aaa", while "AAA" is accepted, which an empty refusal text means.
        QCOMPARE(tagRefusal(" aaa ", {"aaa"}), QStringLiteral("Esta tag já foi adicionada."));
        QCOMPARE(tagRefusal("AAA", {"aaa"}), QString());

        // A link needs an http or https scheme and a dotted host, and may not contain a space; it
        // need not belong to a known video site. The three refused links break these rules one at
        // a time.
        QVERIFY(isVideoLink("https://youtu.be/abc?t=1"));
        QVERIFY(isVideoLink("http://videos.example.org/ibe/v.mp4"));
        QVERIFY(!isVideoLink("youtube.com/watch?v=1"));
        QVERIFY(!isVideoLink("https://localhost/video"));
        QVERIFY(!isVideoLink("https://a.b/x y"));
        // The video is optional: an empty link passes here although isVideoLink is about real
        // links.
        QVERIFY(checkComplementary("", {}).valid);
        // The whole tag list is checked again on saving, not just the tag being typed: "ok!" has
        // three characters and passes, "ab" gives the error.
        QCOMPARE(checkComplementary("", {"ok!", "ab"}).tagError, QStringLiteral("Cada tag deve ter no mínimo 3 caracteres."));
    }

    // The details go out with the church's other values, and the answer becomes the open church.
    void detailsSaveSendsTheFormAndKeepsTheRest() {
        QSignalSpy dialogs(presenter::UiFeedback::instance(), &presenter::UiFeedback::dialogRequested);
        EditChurchDetailsPageController page;
        page.initLoading();
        // The stored number has area code and subscriber number only; the page puts the country
        // code in front, and that longer form is what is sent.
        QCOMPARE(page.phone(), QStringLiteral("+5511987654321"));
        // Stored as 14 bare digits and masked for display.
        QCOMPARE(page.document(), QStringLiteral("12.345.678/0001-95"));
        page.edit("name", "IB ");
        // Accepted because the sample church has both a description and a logo, which a visible
        // church needs.
        page.setVisible(true);
        page.save();
        // The request leaves asynchronously, so its body may be read only after this wait has seen
        // it arrive.
        QTRY_COMPARE(m_gw.requestsTo("church/v1/update").size(), size_t(1));
        const Json body = m_gw.requestsTo("church/v1/update").at(0).json();
        QCOMPARE(body.value("name", ""), std::string("IB "));
        QCOMPARE(body.value("phone", ""), std::string("+5511987654321"));
        QCOMPARE(body.value("visibility", false), true);
        QCOMPARE(body.value("cover", ""), std::string("https://cdn.example.org/ibe/capa.jpg"));
        QCOMPARE(body.value("category", ""), std::string("Baptist"));  // untouched, kept
        // The name comes from the sample reply and differs from the "IB " that was typed, which
        // proves the store took the service's answer and not the form.
        QTRY_COMPARE(ChurchSMStore::instance()->current()->name, QStringLiteral("Igreja Batista Esperança"));
        QCOMPARE(presenter::UiFeedback::instance()->toasts().size(), 1);
        // Back at zero, the loading indicator was released as often as it was raised.
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        QCOMPARE(dialogs.size(), 0);
    }

    void detailsRefusalsSendNothing() {
        QSignalSpy dialogs(presenter::UiFeedback::instance(), &presenter::UiFeedback::dialogRequested);
        EditChurchDetailsPageController page;
        page.initLoading();
        // The arguments are the full number, whether it is valid, the country code and the text as
        // shown; an erased field reports an invalid empty number.
        page.reportPhone("", false, "55", "");  // typed and erased
        page.edit("description", "");
        page.setVisible(true);
        page.save();
        QCOMPARE(page.errors().value("phone").toString(), QStringLiteral("Digite um telefone válido"));
        // The phone and the visibility are both wrong, yet one save raises one dialog, and the
        // visibility message is the one shown; the phone error appears at its field.
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(),
                 QStringLiteral("Para tornar a igreja visível, é necessário fornecer a descrição e adicionar o logotipo da igreja."));
        page.reportPhone("+5511987654321", true, "55", "(11) 98765 4321");
        QVERIFY(!page.errors().contains("phone"));
        // Hiding the church makes the empty description acceptable again, so the username is the
        // only thing left to refuse and the general message is used.
        page.setVisible(false);
        page.edit("username", "a b");
        page.save();
        QCOMPARE(dialogs.size(), 2);
        QCOMPARE(dialogs.at(1).at(1).toString(), QStringLiteral("Preencha corretamente todos os campos necessários."));
        page.edit("username", "ab_c");
        QVERIFY(!page.errors().contains("username"));  // typing clears the field's error
        // Nothing can be awaited when no request is expected; the pause gives a wrongly sent one
        // time to reach the gateway before the count is read.
        QTest::qWait(50);
        QCOMPARE(m_gw.requestsTo("church/v1/update").size(), size_t(0));

        // A failed upload delivers nothing: the logo stays.
        page.logoDelivered("");
        QCOMPARE(page.logo(), QStringLiteral("https://cdn.example.org/ibe/logo.png"));
    }

    void complementarySendsWhatThePageShows() {
        Church church = profileSampleChurch();
        // Without a stored colour the page preselects the third palette entry, and the save sends
        // it as "ffff9800" though nobody picked it.
        church.color.reset();
        ChurchSMStore::instance()->setCurrent(church);
        EditComplementarDataPageController page;
        page.initState();
        QCOMPARE(page.category(), QString());  // "Baptist" is not a member's name
        QCOMPARE(page.features(), QStringList{"parking"});
        QCOMPARE(page.colours().at(2).toMap().value("selected").toBool(), true);  // orange
        page.editTag("  missões ");
        // An accepted tag is stored trimmed and the input is emptied; a refused one, as below,
        // stays in the input so that it can be corrected.
        page.addTag();
        QCOMPARE(page.tags(), (QStringList{"família", "missões"}));
        QCOMPARE(page.tagInput(), QString());
        page.editTag("família");
        page.addTag();
        QCOMPARE(page.tagError(), QStringLiteral("Esta tag já foi adicionada."));
        QCOMPARE(page.tagInput(), QStringLiteral("família"));
        // A feature switched on goes to the end of the list. From [parking] the three toggles give
        // [parking, wifi], [wifi] and [wifi, parking], which is the order the request must have.
        page.toggleFeature("wifi");
        page.toggleFeature("parking");
        page.toggleFeature("parking");
        page.setCategory("lutheran");

        // Refused for the missing scheme; the error stays on the page and the save stops before
        // any request.
        page.editVideo("youtube.com/x");
        page.save();
        QCOMPARE(page.videoError(), QStringLiteral("Link de vídeo inválido."));
        QTest::qWait(30);
        QCOMPARE(m_gw.requestsTo("church/v1/update").size(), size_t(0));

        page.editVideo("");
        page.save();
        QTRY_COMPARE(m_gw.requestsTo("church/v1/update").size(), size_t(1));
        const Json body = m_gw.requestsTo("church/v1/update").at(0).json();
        // The "?" default tells a key that was left out from one sent empty: a cleared link has to
        // go out as an empty string.
        QCOMPARE(body.value("institutionalVideo", "?"), std::string());
        QCOMPARE(body.value("color", ""), std::string("ffff9800"));
        QCOMPARE(body.value("category", ""), std::string("lutheran"));
        QVERIFY(body["characteristics"] == Json({"wifi", "parking"}));
        QVERIFY(body["tags"] == Json({"família", "missões"}));
        QCOMPARE(body.value("name", ""), std::string("Igreja Esperança"));  // untouched, kept
        QTRY_COMPARE(presenter::UiFeedback::instance()->toasts().size(), 1);
    }

    void failedUpdateKeepsTheChurch() {
        m_gw.reply("PUT", "church/v1/update", GatewayReply::failure("Nome de usuário já existe"));
        // Failures from the service arrive at ErrorSink, while the form's own refusals in the
        // details test are dialogs of UiFeedback.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        EditComplementarDataPageController page;
        page.initState();
        page.chooseColour(0);
        page.save();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Nome de usuário já existe"));
        // The whole church is compared, so a store updated before the reply would show up here.
        QCOMPARE(*ChurchSMStore::instance()->current(), profileSampleChurch());
        QVERIFY(presenter::UiFeedback::instance()->toasts().isEmpty());
        // The choice stays on the page after the failure, so the user can save again without
        // choosing anew.
        QCOMPARE(page.colour().rgba(), mainColours().at(0));
        m_gw.reply("PUT", "church/v1/update", m_fixtures.reply("church/v1/update", {}, "PUT"));
    }

    // Opening fetches the address the store knows by id only; a new code clears the old
    // coordinates and the look-up brings its own; the rest of the loaded record goes back.
    void addressLooksUpAndSendsTheLoadedRecord() {
        EditAddressPageController page;
        // The page may not be used before the fetched address has arrived; readiness is what the
        // later steps wait for.
        QVERIFY(!page.ready());
        page.initializeFields();
        QTRY_VERIFY(page.ready());
        QCOMPARE(page.postalCode(), QStringLiteral("01.310-100"));
        QVERIFY(ChurchSMStore::instance()->current()->address->contains("latitude"));  // the store has it now

        // Set before the code is edited, so that the look-up has no coordinates to offer and any
        // latitude in the saved body could only be the old one.
        m_gw.reply("GET", "address/v1/consult", m_fixtures.reply("address/v1/consult", "no-coordinates"));
        // Seven digits: the old road and city go at once, but no look-up starts. The eighth digit
        // below triggers the first, so the count is 1.
        page.editPostalCode("13.015-10");
        QCOMPARE(page.road(), QString());
        QCOMPARE(page.city(), QString());
        QVERIFY(page.missing("road"));
        page.editPostalCode("13.015-100");
        QTRY_COMPARE(page.lookups(), 1);
        QTRY_VERIFY(!page.city().isEmpty());
        // The look-up gets bare digits, while the saved address keeps the mask, "13.015-100".
        QCOMPARE(m_gw.requestsTo("address/v1/consult").at(0).param("cep"), std::string("13015100"));

        // Each "has none" switch stands for a fixed text in the saved record, such as "S/N" for
        // the number. Switching the reference point twice leaves it off and the field empty, so
        // the first save is refused.
        page.toggleNoNumber();
        page.toggleNoComplement();
        page.toggleNoReferencePoint();
        page.toggleNoReferencePoint();
        QVERIFY(page.missing("referencePoint"));
        page.save();
        QCOMPARE(m_gw.requestsTo("address/v1/update").size(), size_t(0));  // "Dados incompletos"
        page.toggleNoReferencePoint();

        QSignalSpy closed(&page, &EditAddressPageController::closeRequested);
        page.save();
        QTRY_COMPARE(closed.size(), 1);
        const Json body = m_gw.requestsTo("address/v1/update").at(0).json();
        // The identifier is accepted under either key; what matters is that the loaded record's
        // own id goes back, so the existing address is updated.
        QCOMPARE(body.value("_id", body.value("id", "")), std::string("addr-church-1"));
        QCOMPARE(body.value("postalCode", ""), std::string("13.015-100"));
        QCOMPARE(body.value("number", ""), std::string("S/N"));
        QCOMPARE(body.value("complement", ""), std::string("Sem complemento"));
        QCOMPARE(body.value("referencePoint", ""), std::string("Não tem ponto de referência"));
        QVERIFY(body["latitude"].is_null());  // not the old code's coordinates
        // The saved address travels with the close signal, so the opener need not fetch it again.
        QVERIFY(closed.at(0).at(0).canConvert<Address>());
        QVERIFY(ChurchSMStore::instance()->current()->address->contains("postalCode"));
        QCOMPARE(presenter::UiFeedback::instance()->loadingCount(), 0);
        m_gw.reply("GET", "address/v1/consult", m_fixtures.reply("address/v1/consult"));
    }

    // Without an address there is nothing to edit, so the failure is shown and the page then
    // leaves.
    void addressFetchFailureClosesThePage() {
        m_gw.reply("GET", "address/v1/find-by-church", GatewayReply::failure("Endereço não encontrado"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        // Leaving may mean going back or navigating elsewhere; the test accepts either, but the
        // sum of both must be exactly one.
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy home(presenter::KitState::instance(), &presenter::KitState::navigateRequested);
        EditAddressPageController page;
        page.initializeFields();
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Endereço não encontrado"));
        QVERIFY(!page.ready());
        // The fourth signal argument identifies the dialog and must be handed back, so that
        // ErrorSink knows which one was closed.
        presenter::ErrorSink::instance()->dialogClosed(dialogs.at(0).at(3).toInt());
        QCOMPARE(back.count() + home.count(), 1);
        m_gw.reply("GET", "address/v1/find-by-church", m_fixtures.reply("address/v1/find-by-church"));
    }
};

// Supplies the program's entry point. The moc include after it is needed because the Q_OBJECT
// class is declared in a .cpp file.
VELMAR_TEST_MAIN(TestChurchProfile)
#include "tst_church_profile.moc"
