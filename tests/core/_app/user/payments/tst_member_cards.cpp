/*
 * Tests how a member's cards are kept on the device, listed, removed and added through the
 * new-card form. Cards go through card_store to the secure store's channel, where this class
 * answers from the fake platform's entries while also remembering the order of writes. init()
 * resets the platform first and then installs that handler, sets the current member and prepares a
 * successful registration reply. The form tests follow a save from its field checks to the gateway
 * request and on to the stored entry, and break the chain at different points to see what is kept
 * and what the member is told.
 */
#include "tests/support/test_support.h"
#include "tests/support/sample_service.h"

#include "core/_app/user/payments/member_card_store.h"
#include "core/_app/user/payments/payments_user_page_controller.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/user_sm_store.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The member's saved cards: what the store lists (order, a corrupt entry, the session's tokens,
// another member's cards), removal on this device only, and the new-card form's checks, body,
// refusal and a store that cannot keep the card.
class TestMemberCards : public QObject, private test::UsesSampleService {
    Q_OBJECT

    static CreditCardEntity memberCard(const QString& id, const QString& last4, const QString& brand) {
        // Only the id, the last digits and the brand vary between cards; the rest is fixed, so
        // cards made here differ in just those three fields when they are compared.
        CreditCardEntity c;
        c.id = id;
        c.lastFourDigits = last4;
        c.firstSixDigits = QStringLiteral("411111");
        c.brand = brand;
        c.holderName = QStringLiteral("Ana Souza");
        c.holderDocument = QStringLiteral("39053344705");
        c.expMonth = QStringLiteral("09");
        c.expYear = QStringLiteral("2030");
        c.status = QStringLiteral("active");
        c.metadata = record::FreeMap{Json{{"nickname", "Nubank"}}};
        return c;
    }
    void storeCard(const QString& userId, const CreditCardEntity& card) {
        // Waits for the write to finish, so the order of the calls is the order of the entries in
        // the store.
        test::await(card_store::save(userId, card));
    }
    static Address memberAddress() {
        Address a;
        a.id = QStringLiteral("addr-ana-1");
        a.road = QStringLiteral("Rua das Flores");
        a.number = QStringLiteral("120");
        return a;
    }
    // The secure store as its plug-in answers: the platform fakes' entries, with the keys
    // listed by prefix in the order they were first written (entries put in by hand come last).
    QVariant memberCardsStore(const QString& m, const QVariantMap& a) {
        // Answers the four calls write, delete, read and keys from one map; any other method
        // raises a channel error, so an unexpected call does not pass unnoticed.
        const QString key = a.value("key").toString();
        if (m == "write") {
            // Writing an existing key again keeps its place in the order; only a key not yet known
            // goes to the end.
            if (!m_cardKeyOrder.contains(key)) m_cardKeyOrder.append(key);
            m_platform.secure.insert(key, a.value("value"));
            return true;
        }
        if (m == "delete") {
            // The place is dropped along with the entry, so a card written again after a removal
            // is listed last.
            m_cardKeyOrder.removeAll(key);
            m_platform.secure.remove(key);
            return true;
        }
        // A key that is not there gives an invalid QVariant, not an error.
        if (m == "read") return m_platform.secure.value(key);
        if (m == "keys") {
            // Starts from the remembered order and appends keys that tests inserted straight into
            // the map, as those never went through write. With card-2 and card-1 saved and then a
            // broken entry inserted by hand, the result is card-2, card-1, broken.
            QStringList all = m_cardKeyOrder;
            for (const QString& k : m_platform.secure.keys())
                if (!all.contains(k)) all.append(k);
            QStringList found;
            // The presence check is needed because a test may take an entry out of the map
            // directly, which leaves its key in the remembered order.
            for (const QString& k : all)
                if (m_platform.secure.contains(k) && k.startsWith(a.value("prefix").toString())) found.append(k);
            return found;
        }
        throw embedding::ChannelError(QStringLiteral("unknown"), m);
    }
    void installMemberCardsStore() {
        // The order belongs to one test; keys left from the previous one would change where new
        // cards are listed.
        m_cardKeyOrder.clear();
        embedding::channel(QLatin1String(plugins::names::kSecureStore))
            ->setMethodCallHandler([this](QString m, QVariant a) { return test::readyValue(memberCardsStore(m, a.toMap())); });
    }
    // Keys in the order of their first write, kept beside the map so that listing does not depend
    // on how the map sorts its keys.
    QStringList m_cardKeyOrder;

    // Makes the secure store refuse writes until the fakes are installed again.
    static void refuseSecureWrites() {
        // Replaces the whole handler, so reads and key listings no longer reach the stored entries
        // either.
        embedding::channel(QLatin1String(plugins::names::kSecureStore))
            ->setMethodCallHandler([](QString m, QVariant) -> QCoro::Task<QVariant> {
                if (m == QLatin1String("write"))
                    throw embedding::ChannelError(QStringLiteral("secure_store_refused"),
                                                  QStringLiteral("O acesso ao armazenamento seguro foi recusado."));
                // Calls other than write succeed with an empty value, so the refusal concerns
                // writing alone.
                co_return QVariant();
            });
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset(test::SampleService::Platform::Fresh);
        // Has to follow reset(), so that this handler is the one left answering on the secure
        // store's channel.
        installMemberCardsStore();
        User ana;
        ana.id = QStringLiteral("user-ana");
        ana.name = QStringLiteral("Ana Souza");
        // The form builds its masked holder text from this document, and the two-word name above
        // is one that the holder check accepts.
        ana.documentNumber = QStringLiteral("39053344705");
        UserSMStore::instance()->setCurrentUser(ana);
        m_gw.reply("POST", "wallet/v1/insert", m_fixtures.reply("wallet/v1/insert", {}, "POST"));
    }

    // Saved order, a card equal to the one written, nothing of the tokens or of another member,
    // and an unreadable entry skipped and counted.
    void storeListsOnlyThisMembersCards() {
        // The card with the higher id is saved first, so a listing sorted by id would give the
        // wrong order and fail the comparison below.
        const CreditCardEntity visa = memberCard("card-2", "1111", "Visa");
        const CreditCardEntity master = memberCard("card-1", "5454", "Mastercard");
        storeCard("user-ana", visa);
        // Lies outside the cards/ prefix, so it must be neither listed nor counted as unreadable.
        m_platform.secure.insert("accessToken", "eyJ.token.sig");
        storeCard("user-bia", memberCard("card-3", "0005", "Amex"));
        storeCard("user-ana", master);
        // Two kinds of bad entry: this text is cut off and does not parse, while the next one is
        // valid JSON but an array instead of an object. Together they make the expected count of
        // 2.
        m_platform.secure.insert(card_store::keyOf("user-ana", "broken"), "{\"id\": 7");
        m_platform.secure.insert(card_store::keyOf("user-ana", "list"), "[1, 2]");

        QCOMPARE(card_store::keyOf("user-ana", "card-2"), QStringLiteral("cards/user-ana/card-2"));
        const Json stored = Json::parse(m_platform.secure.value("cards/user-ana/card-2").toString().toStdString());
        QCOMPARE(stored["id"].get<std::string>(), std::string("card-2"));
        // Counts the top-level keys of the stored form, so adding or dropping a stored field means
        // changing this number too.
        QCOMPARE(stored.size(), size_t(17));

        const card_store::Listing listing = test::await(card_store::list("user-ana"));
        // Compares whole cards, so a field lost between writing and reading shows up here, not
        // just a wrong order.
        QCOMPARE(listing.cards, QList<CreditCardEntity>({visa, master}));
        QCOMPARE(listing.unreadable, 2);

        // A "/" in an id stays inside its own member's entries.
        storeCard("user-ana/x", memberCard("card-9", "9999", "Elo"));
        // If the slash went into the key as it is, cards/user-ana/x/card-9 would start with the
        // first member's prefix and the count here would be 3.
        QCOMPARE(test::await(card_store::list("user-ana")).cards.size(), 2);
        QCOMPARE(test::await(card_store::list("user-ana/x")).cards.size(), 1);
    }

    // The page empties its list before it reads, shows what the store holds, toasts an unreadable
    // entry, and a removal forgets the card here without asking the service.
    void pageListsAndForgets() {
        storeCard("user-ana", memberCard("card-2", "1111", "Visa"));
        storeCard("user-ana", memberCard("card-1", "5454", "Mastercard"));
        m_platform.secure.insert(card_store::keyOf("user-ana", "broken"), "nope");
        // Separate from the dialogs: a card that cannot be read is reported in passing and does
        // not stop the others from being shown.
        QSignalSpy toasts(presenter::ErrorSink::instance(), &presenter::ErrorSink::toastRequested);

        PaymentsUserPageController page;
        QList<int> shown;
        // Records the number of cards at each change, which is how the emptying before the read
        // becomes visible; the final list alone would not show it.
        connect(&page, &PaymentsUserPageController::cardsChanged, this, [&] { shown << int(page.cards().size()); });
        page.carregarCartoes();
        QTRY_COMPARE(page.cards().size(), 2);
        QCOMPARE(shown, QList<int>({0, 2}));
        QCOMPARE(page.cards().at(0).toMap().value("title").toString(), QStringLiteral("•••• 1111"));
        QCOMPARE(page.cards().at(0).toMap().value("subtitle").toString(), QStringLiteral("Cartão (Visa)"));
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.at(0).at(0).toString(), QStringLiteral("Um cartão salvo não pôde ser lido."));

        page.removeCard(0, "card-1");  // not the card at that place: nothing happens
        // The place and the id must agree. The card-1 entry was saved second, so it sits at place
        // 1, and the call before this one named place 0.
        page.removeCard(1, "card-1");
        QTRY_COMPARE(page.cards().size(), 1);
        QVERIFY(!m_platform.secure.contains("cards/user-ana/card-1"));
        QVERIFY(m_platform.secure.contains("cards/user-ana/card-2"));
        // Covers the whole test: neither the listing nor the removal sent a request.
        QCOMPARE(m_gw.requestCount(), size_t(0));

        // A second controller reads the store afresh, which shows that the removal reached the
        // store and not just the first page's own list.
        PaymentsUserPageController reopened;
        reopened.carregarCartoes();
        QTRY_COMPARE(reopened.cards().size(), 1);
        QCOMPARE(reopened.cardList().at(0).id, QStringLiteral("card-2"));
    }

    void fieldChecks_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("validity");
        QTest::addColumn<QString>("cvv");
        QTest::addColumn<QString>("numberError");
        QTest::addColumn<QString>("validityError");
        QTest::addColumn<QString>("cvvError");
        const QString badNumber = QStringLiteral("Número do cartão inválido");
        const QString badValidity = QStringLiteral("Data de validade inválida");
        const QString badCvv = QStringLiteral("CVV inválido");
        // An empty error column means that the field passes. Apart from this first row, each row
        // breaks exactly one field, so a wrong message can be traced to one check.
        QTest::newRow("all good, month 12") << "4111 1111 1111 1111" << "12/2031" << "123" << "" << "" << "";
        // Also covers the CVV of four digits, which is accepted here.
        QTest::newRow("month 13") << "4111 1111 1111 1111" << "13/2031" << "1234" << "" << badValidity << "";
        QTest::newRow("two-digit year") << "4111 1111 1111 1111" << "12/31" << "123" << "" << badValidity << "";
        // Read with the next row this fixes the lower bound for the number: 13 digits are refused
        // and 14 are accepted.
        QTest::newRow("13 digits") << "4111 1111 1111 1" << "12/2031" << "123" << badNumber << "" << "";
        // A date in the past raises no error, so the check looks at the form of the validity and
        // not at today's date; the only fault in this row is the CVV of two digits.
        QTest::newRow("past validity passes") << "4111 1111 1111 11" << "01/2001" << "12" << "" << "" << badCvv;
    }
    void fieldChecks() {
        QFETCH(QString, number);
        QFETCH(QString, validity);
        QFETCH(QString, cvv);
        NewCreditCardPageController form;
        form.initState();
        const bool passes = form.validateFields(number, validity, cvv);
        QFETCH(QString, numberError);
        QFETCH(QString, validityError);
        QFETCH(QString, cvvError);
        QCOMPARE(form.numberError(), numberError);
        QCOMPARE(form.validityError(), validityError);
        QCOMPARE(form.cvvError(), cvvError);
        // The returned flag must agree with the three messages: true exactly when they are all
        // empty.
        QCOMPARE(passes, numberError.isEmpty() && validityError.isEmpty() && cvvError.isEmpty());
        QVERIFY(form.holderIsUser());
        // Clearing takes the field as an argument, so editing one field can remove its own
        // message.
        form.clearError(NewCreditCardPageController::Validity);
        QVERIFY(form.validityError().isEmpty());
    }

    // A one-word member name opens the holder fields with their errors; without an address
    // nothing is sent; then the card is registered, kept under the member and handed back.
    void saveChecksSendsAndKeeps() {
        // Changes a copy and puts it back before the form is initialised, so that the form starts
        // from the one-word name.
        User ana = *UserSMStore::instance()->current();
        ana.name = QStringLiteral("Ana");
        UserSMStore::instance()->setCurrentUser(ana);
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        NewCreditCardPageController form;
        form.initState();
        // The mask leaves the fourth to ninth digits: 39053344705 is shown as •••.533.447-••.
        QCOMPARE(form.holderText(), QStringLiteral("Ana (•••.533.447-••)"));
        form.save("4111 1111 1111 1111", "09/2030", "123", "  ");
        // No waiting is needed, as the checks run and report within save() itself.
        QCOMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Verifique todas as informações"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Preencha todos os campos obrigatórios."));
        // The holder fields open with the member's name already in them, so it can be corrected
        // instead of typed again.
        QVERIFY(!form.holderIsUser());
        QCOMPARE(form.holderName(), QStringLiteral("Ana"));
        QCOMPARE(form.nameError(), QStringLiteral("Nome do titular inválido"));

        form.setHolderName("Ana Souza");
        // Entered with punctuation on purpose; the request further down must carry the digits
        // alone, 12345678000195.
        form.setHolderDocument("12.345.678/0001-95");
        form.save("4111 1111 1111 1111", "09/2030", "123", "  ");  // still no address
        QCOMPARE(dialogs.count(), 2);
        // The name error is gone although the save was stopped again, so the missing address is
        // what stopped it.
        QVERIFY(form.nameError().isEmpty());
        QCOMPARE(m_gw.requestsTo("wallet/v1/insert").size(), size_t(0));

        // A value of another type must leave the form without an address, not with an empty one.
        form.setAddress(QVariant(QStringLiteral("not an address")));
        QVERIFY(!form.hasAddress());
        form.setAddress(QVariant::fromValue(memberAddress()));
        QCOMPARE(form.addressText(), QStringLiteral("Rua das Flores, 120"));
        QSignalSpy saved(&form, &NewCreditCardPageController::saved);
        form.save("4111 1111 1111 1111", "09/2030", "123", "  ");
        QVERIFY(saved.wait());
        const CreditCardEntity card = saved.at(0).at(0).value<CreditCardEntity>();
        // The id comes from the service's reply; the form has none to offer before the card is
        // registered.
        QCOMPARE(card.id, QStringLiteral("card_ibe_05"));
        // Shows what the form does to its input: the number loses its spaces and 09/2030 is split
        // into month and year. The blank nickname stays as typed in the metadata but becomes null
        // in the top-level field.
        const Json body = Json::parse(m_gw.requestsTo("wallet/v1/insert").back().body);
        QCOMPARE(body.dump(), Json::parse(R"({"number":"4111111111111111","holderName":"Ana Souza",
            "holderDocument":"12345678000195","expMonth":"09","expYear":"2030","cvv":"123",
            "metadata":{"nickname":"  "},"nickname":null,"addressId":"addr-ana-1","churchId":null})").dump());
        const card_store::Listing listing = test::await(card_store::list("user-ana"));
        QCOMPARE(listing.cards, QList<CreditCardEntity>({card}));
        // Still the two dialogs from the refused attempts, so the successful save raised none.
        QCOMPARE(dialogs.count(), 2);
        // The full number is sent to the service but must not end up in the entry kept on the
        // device.
        QVERIFY(!m_platform.secure.value("cards/user-ana/card_ibe_05").toString().contains("4111111111111111"));
    }

    // The page closed while the card was on the way: the device still keeps the card the service
    // took, and nothing toasts.
    void closedWhileSavingKeepsTheCardQuietly() {
        // The delay of 300 ms leaves a gap between the request and its reply in which the form can
        // be closed.
        m_gw.reply("POST", "wallet/v1/insert", GatewayReply::delayed(m_fixtures.reply("wallet/v1/insert", {}, "POST"), 300));
        QSignalSpy toasts(presenter::UiFeedback::instance(), &presenter::UiFeedback::toastsChanged);
        // Created on the heap so that the test can destroy it in the middle of the save.
        auto* form = new NewCreditCardPageController;
        form->initState();
        form->setAddress(QVariant::fromValue(memberAddress()));
        form->save("4111 1111 1111 1111", "09/2030", "123", "Nubank");
        // The form is deleted only after the request has reached the gateway; deleted sooner, it
        // might not have sent anything.
        QTRY_COMPARE(m_gw.requestsTo("wallet/v1/insert").size(), size_t(1));
        delete form;
        QTRY_VERIFY(m_platform.secure.contains("cards/user-ana/card_ibe_05"));
        // An absence cannot be waited for, so this leaves time for a late toast to appear before
        // the check.
        QTest::qWait(300);
        QVERIFY(toasts.isEmpty());
    }

    // A refused registration keeps nothing; a card the store cannot keep says it was registered.
    void failuresKeepTheForm() {
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        NewCreditCardPageController form;
        form.initState();
        form.setAddress(QVariant::fromValue(memberAddress()));
        // Watches both attempts below; it must still be empty at the end, as neither of them
        // completes.
        QSignalSpy saved(&form, &NewCreditCardPageController::saved);

        m_gw.reply("POST", "wallet/v1/insert", GatewayReply::failure("Cartão recusado pela operadora"));
        form.save("4111 1111 1111 1111", "09/2030", "123", "Nubank");
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Ocorreu um erro"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Cartão recusado pela operadora"));
        // A nickname with text is sent in the top-level field as a string, unlike the blank one,
        // which becomes null.
        QCOMPARE(Json::parse(m_gw.requestsTo("wallet/v1/insert").back().body)["nickname"].dump(), std::string("\"Nubank\""));
        QVERIFY(m_platform.secure.isEmpty());

        // The service accepts the card again, so in this second attempt the only thing that fails
        // is the write to the device.
        m_gw.reply("POST", "wallet/v1/insert", m_fixtures.reply("wallet/v1/insert", {}, "POST"));
        refuseSecureWrites();
        form.save("4111 1111 1111 1111", "09/2030", "123", "Nubank");
        QTRY_COMPARE(dialogs.count(), 2);
        // Only the start is compared, which leaves the rest of the message free to change.
        QVERIFY(dialogs.at(1).at(1).toString().startsWith("O cartão foi cadastrado, mas não pôde ser salvo neste dispositivo."));
        QCOMPARE(saved.count(), 0);
        // The form keeps its holder choice and its address after both failures, so the member can
        // try again without filling them in.
        QVERIFY(form.holderIsUser());
        QVERIFY(form.hasAddress());
    }
};

VELMAR_TEST_MAIN(TestMemberCards)
#include "tst_member_cards.moc"
