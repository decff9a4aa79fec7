/*
 * Checks the controllers behind the support pages against a local gateway: the conversation with
 * the assistant, reading a message aloud, the FAQ lists, the answer page, and the search with its
 * AI card. A test registers its replies first, then creates a controller, acts on it and polls its
 * properties, since replies arrive through the event loop. init() signs a user in and marks a page
 * as lying behind, so a test that needs a visitor or an only page changes that itself. The
 * conversation tests steer time with the poll interval: a long one holds the waiting state still
 * for inspection, a short one lets it run out.
 */
#include "tests/support/test_support.h"

#include "core/_app/support/assistant_conversation.h"
#include "core/_app/support/card_message_controller.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/features/_faqQuestion/domain/entities/faq_question.h"
#include "core/_app/support/faq_list_controller.h"
#include "core/_app/support/message_text.h"
#include "core/_app/support/search_page_controller.h"
#include "tests/support/sample_service.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <memory>

using namespace velmar;
using velmar::test::GatewayReply;
using presenter::ErrorSink;

namespace {
// The id is the owner that categoriesPaging() expects to find in its query.
User supportUser() {
    User u;
    u.id = QStringLiteral("user-demo-001");
    u.name = QStringLiteral("Ana Clara Souza");
    return u;
}

// Builds a message as the service lists it, with the text inside an array of typed parts at
// content[0].text.value. A test can therefore append parts to it, as
// boxJoinsTheTextPartsOfAMessage() does.
Json supportMessage(const char* id, const char* role, const char* text) {
    return Json{{"id", id}, {"role", role}, {"content", Json::array({Json{{"type", "text"}, {"text", Json{{"value", text}}}}})},
                {"metadata", Json::object()}};
}

// The conversation's id travels in the second part of the envelope, beside the messages, so a
// reply with an empty message array still opens a conversation. No test here compares firstId or
// lastId.
GatewayReply supportConversation(Json messages) {
    return GatewayReply::envelope(std::move(messages), Json{{"id", "thr-9"}, {"firstId", "a"}, {"lastId", "b"}});
}

// A page of `count` categories (or questions) out of `totalPages` pages.
GatewayReply supportPage(int count, int totalPages, const char* prefix = "c") {
    // Ids count from 0 in every reply, so a second page served from the same reply repeats them.
    // categoriesPaging() still expects 120 rows after two pages of 60, so the list must not merge
    // rows by id.
    Json items = Json::array();
    for (int i = 0; i < count; ++i)
        items.push_back(Json{{"_id", std::string(prefix) + std::to_string(i)}, {"title", "T" + std::to_string(i)},
                             {"category", "faqc-001"}});
    // totalCount is just the product: 60 items and 3 pages give 180, and 59 items and 3 pages give
    // 177.
    return GatewayReply::envelope(Json{{"items", items}, {"totalCount", count * totalPages}, {"totalPages", totalPages}});
}

std::string supportBody(const test::GatewayRequest& r) { return r.body; }
}  // namespace

// Each private slot is a test; a slot whose name ends in _data supplies the rows for the slot of
// the same name, and init() runs again before each row.
class TestSupportPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        // The sink, the user store and the kit state are singletons, so what one test leaves in
        // them would reach the next.
        ErrorSink::instance()->resetForTests();
        UserSMStore::instance()->setCurrentUser(supportUser());
        presenter::KitState::instance()->setCanGoBack(true);
    }

    // The first send opens the conversation; the next joins it, with the id from the opening.
    void createThenInsert() {
        m_gw.reply("POST", "nerio/v1/create", supportConversation(Json::array({supportMessage("m1", "user", "Olá Nerio!")})));
        m_gw.reply("POST", "nerio/v1/insert-message", supportConversation(Json::array()));
        m_gw.replySequence("GET", "nerio/v1/list-messages",
                           {supportConversation(Json::array({supportMessage("m1", "user", "Olá Nerio!"),
                                                             supportMessage("m2", "assistant", "Oi! **Tudo** bem.")}))});
        support::AssistantConversationController chat;
        // The tester watches every change of the model and fails on wrong row signals, even where
        // the final rows look right.
        QAbstractItemModelTester tester(chat.bubbles());
        chat.setAgent("nerio");
        // A minute between polls keeps the chat waiting, so its id and the kept input can be
        // checked before any answer comes.
        chat.setPollIntervalMs(60000);
        chat.setInputText("Olá Nerio!");
        chat.sendMessage();
        QTRY_VERIFY(chat.waiting());
        QCOMPARE(chat.conversationId(), QStringLiteral("thr-9"));
        QCOMPARE(chat.inputText(), QStringLiteral("Olá Nerio!"));  // kept until the answer
        // The new interval applies to the wait already running; otherwise the next poll would
        // still be a minute away and the check below would time out.
        chat.setPollIntervalMs(5);
        QTRY_VERIFY(!chat.waiting());
        // The polled list stands for the whole conversation: m1 and m2 make 2 rows, and the
        // question already on screen is not shown a second time.
        QCOMPARE(chat.bubbles()->count(), 2);
        QCOMPARE(chat.bubbles()->get(1).value("text").toString(), QStringLiteral("Oi! **Tudo** bem."));
        QVERIFY(chat.inputText().isEmpty());

        chat.setInputText("E os eventos?");
        chat.sendMessage();
        // With polls 5 ms apart the second exchange may be over before it is looked at, so either
        // state is accepted as a sign that the insert was answered.
        QTRY_VERIFY(chat.waiting() || !chat.sending());
        const auto inserts = m_gw.requestsTo("/_functions/nerio/v1/insert-message");
        QCOMPARE(inserts.size(), size_t(1));
        // The body is compared as text, so the order of the keys counts too. With no church open,
        // churchId is the string "null" here, while the request that opens a conversation carries
        // a JSON null, as lengthRulePerVariant() checks.
        QCOMPARE(QString::fromStdString(inserts[0].body),
                 QStringLiteral(R"({"id":"thr-9","content":"E os eventos?","agent":"nerio","churchId":"null"})"));
        // Still a single create: the second send joined the conversation that the first one
        // opened.
        QCOMPARE(m_gw.requestsTo("/_functions/nerio/v1/create").size(), size_t(1));
    }

    void lengthRulePerVariant_data() {
        QTest::addColumn<bool>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("sent");  // "" when refused
        // The page counts and sends the blanks: 2 + 6 + 2 makes 10 characters.
        QTest::newRow("page, blanks kept") << false << "  Salmos  " << "  Salmos  ";
        // Trimming leaves exactly 6 characters, so this row also shows that the minimum itself is
        // accepted.
        QTest::newRow("box, trimmed") << true << "  Salmos  " << "Salmos";
        QTest::newRow("five letters") << false << "Salmo" << "";
        // 6 characters as typed but 4 once trimmed: the box measures the length after trimming.
        QTest::newRow("six with two blanks") << true << " Salm " << "";
        QTest::newRow("the text null") << false << "null" << "";
    }
    void lengthRulePerVariant() {
        QFETCH(bool, box);
        QFETCH(QString, typed);
        QFETCH(QString, sent);
        m_gw.reply("POST", "nerio/v1/create", supportConversation(Json::array()));
        support::AssistantConversationController chat;
        chat.setBox(box);
        chat.setAgent("tobin");
        // Long enough that no poll runs during the test, so the last request seen further down is
        // the create.
        chat.setPollIntervalMs(100000);
        chat.setInputText(typed);
        chat.sendMessage();
        if (sent.isEmpty()) {
            QCOMPARE(chat.inputError(), QStringLiteral("A mensagem deve ter pelo menos 6 caracteres."));
            QVERIFY(!chat.sending());
            // A request would go out through the event loop, so the count is read only after a
            // short wait.
            QTest::qWait(20);
            QCOMPARE(m_gw.requestCount(), size_t(0));
            return;
        }
        QTRY_VERIFY(chat.waiting());
        const Json body = Json::parse(m_gw.lastRequest().body);
        QCOMPARE(QString::fromStdString(body["content"].get<std::string>()), sent);
        QVERIFY(body["churchId"].is_null());  // no church open
        QCOMPARE(chat.inputText().isEmpty(), box);  // the box clears its field at once
    }

    // Replies that are no answer yet count as attempts; the 30th gives up with the dialog once.
    // A reply slower than the poll interval holds the next poll back: polls never overlap.
    void unansweredPollsTimeOut_data() {
        QTest::addColumn<QByteArray>("lastMessage");
        QTest::addColumn<int>("replyDelayMs");
        QTest::newRow("the person's own") << QByteArray(R"({"role": "user"})") << 0;
        QTest::newRow("assistant without parts") << QByteArray(R"({"role": "assistant", "content": []})") << 0;
        // Each reply takes 40 ms against an interval of 2 ms. Polls sent by the clock alone would
        // pile up and break the count of 30 at the end.
        QTest::newRow("slower than the interval") << QByteArray(R"({"role": "user"})") << 40;
    }
    void unansweredPollsTimeOut() {
        QFETCH(QByteArray, lastMessage);
        QFETCH(int, replyDelayMs);
        Json last = supportMessage("m2", "assistant", "x");
        const Json changes = Json::parse(lastMessage.toStdString());
        // Only the keys named in the row are replaced: the first row changes the role and keeps
        // the text, the second keeps the assistant's role and empties the parts.
        for (auto it = changes.begin(); it != changes.end(); ++it) last[it.key()] = it.value();
        m_gw.reply("POST", "nerio/v1/create", supportConversation(Json::array()));
        m_gw.reply("GET", "nerio/v1/list-messages",
                   GatewayReply::delayed(supportConversation(Json::array({last})), replyDelayMs));
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        support::AssistantConversationController chat;
        chat.setAgent("nerio");
        chat.setPollIntervalMs(2);
        chat.setInputText("Quero saber algo");
        chat.sendMessage();
        QTRY_VERIFY(chat.waiting());
        // 30 polls of at least 40 ms each take 1.2 seconds or more, so the limit is set well above
        // that.
        QTRY_VERIFY_WITH_TIMEOUT(!chat.waiting(), 10000);
        QCOMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0][1].toString(),
                 QStringLiteral("A resposta está demorando mais do que o esperado. Por favor, tente novamente."));
        // Fifteen intervals of 2 ms, enough for a stray poll after giving up to show in the count.
        QTest::qWait(30);
        QCOMPARE(m_gw.requestsTo("/_functions/nerio/v1/list-messages").size(), size_t(30));
        QCOMPARE(chat.bubbles()->count(), 1);  // the person's message stays
        QVERIFY(chat.started());
    }

    void failedPollEndsTheWait() {
        m_gw.reply("POST", "nerio/v1/create", supportConversation(Json::array()));
        m_gw.reply("GET", "nerio/v1/list-messages", GatewayReply::failure("Conversa não encontrada."));
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        support::AssistantConversationController chat;
        chat.setPollIntervalMs(60000);
        chat.setInputText("Quero saber algo");
        chat.sendMessage();
        QTRY_VERIFY(chat.waiting());
        // Polls are let loose only after the waiting state has been seen; with 2 ms from the
        // start, the failure could end the wait before the check above looked.
        chat.setPollIntervalMs(2);
        // A refused poll ends the wait at once, unlike a list without an answer, which only uses
        // up one of the attempts.
        QTRY_VERIFY(!chat.waiting());
        QVERIFY(!chat.polling());
        QTRY_COMPARE(dialogs.size(), 1);
        QCOMPARE(dialogs[0][1].toString(), QStringLiteral("Conversa não encontrada."));
    }

    void failedCreateKeepsEverything() {
        m_gw.reply("POST", "nerio/v1/create", GatewayReply::failure("Assistente indisponível no momento."));
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        support::AssistantConversationController chat;
        chat.setInputText("Quero saber algo");
        chat.sendMessage();
        QTRY_COMPARE(dialogs.size(), 1);
        // No conversation came back, so started() has to stay false and the typed text has to
        // remain for another try.
        QVERIFY(!chat.sending() && !chat.waiting() && !chat.started());
        QCOMPARE(chat.bubbles()->count(), 0);
        QCOMPARE(chat.inputText(), QStringLiteral("Quero saber algo"));
    }

    // The box waits for more messages than it shows: an old answer in the list is not the reply.
    void boxWaitsForMoreMessages() {
        const Json earlier = Json::array({supportMessage("m1", "user", "Primeira pergunta"),
                                          supportMessage("m2", "assistant", "Primeira resposta")});
        m_gw.reply("POST", "nerio/v1/create", supportConversation(Json::array()));
        // The first list holds only the question and so is no answer; the second holds two
        // messages and ends the wait.
        m_gw.replySequence("GET", "nerio/v1/list-messages",
                           {supportConversation(Json::array({supportMessage("m1", "user", "Primeira pergunta")})),
                            supportConversation(earlier)});
        support::AssistantConversationController chat;
        chat.setBox(true);
        chat.setTitle("Tobin");
        chat.setPollIntervalMs(60000);
        chat.setInputText("Primeira pergunta");
        chat.sendMessage();
        QTRY_VERIFY(chat.waiting());
        // While it waits, the box shows a placeholder row made from its title. That row does not
        // count as a message: a list of two ends the wait although two rows are already on screen.
        QCOMPARE(chat.bubbles()->get(1).value("text").toString(), QStringLiteral("Tobin pensando..."));
        chat.setPollIntervalMs(5);
        QTRY_VERIFY(!chat.waiting());
        QCOMPARE(chat.bubbles()->count(), 2);

        // Now two messages are shown; a list of the same two is no answer to the next question.
        m_gw.reply("POST", "nerio/v1/insert-message", supportConversation(Json::array()));
        // This list ends with a message from the assistant, so its role alone would pass for an
        // answer; only the number of messages shows that nothing new has come.
        m_gw.reply("GET", "nerio/v1/list-messages", supportConversation(earlier));
        chat.setPollIntervalMs(60000);
        chat.setInputText("Segunda pergunta");
        chat.sendMessage();
        QTRY_VERIFY(chat.waiting());
        chat.setPollIntervalMs(5);
        // Three attempts prove that the list was fetched and turned down, not merely that no reply
        // has arrived yet, and they stay far below the 30 at which the chat gives up.
        QTRY_VERIFY(chat.attempts() >= 3);
        QVERIFY(chat.waiting());
    }

    void boxJoinsTheTextPartsOfAMessage() {
        Json two = supportMessage("m2", "assistant", "Linha um");
        two["content"].push_back(Json{{"type", "image_file"}, {"imageFile", Json{{"type", "x"}, {"imageFile", Json::object()}}}});
        two["content"].push_back(Json{{"type", "text"}, {"text", Json{{"value", "Linha dois"}}}});
        m_gw.reply("POST", "nerio/v1/create", supportConversation(Json::array()));
        m_gw.reply("GET", "nerio/v1/list-messages", supportConversation(Json::array({supportMessage("m1", "user", "x"), two})));
        // Both variants read the same replies through a fresh controller. The box skips the image
        // and joins the two texts with a line break, which makes 2 rows with the question; the
        // page gives each of the 3 parts a row, which makes 4.
        for (const bool box : {true, false}) {
            support::AssistantConversationController chat;
            chat.setBox(box);
            chat.setPollIntervalMs(2);
            chat.setInputText("Pergunta longa");
            chat.sendMessage();
            // started() is needed beside !waiting(): right after sendMessage() the chat may not be
            // waiting yet, and the check would then pass before the create is answered.
            QTRY_VERIFY(chat.started() && !chat.waiting());
            if (box) {
                QCOMPARE(chat.bubbles()->count(), 2);
                QCOMPARE(chat.bubbles()->get(1).value("text").toString(), QStringLiteral("Linha um\nLinha dois"));
            } else {
                QCOMPARE(chat.bubbles()->count(), 4);  // one bubble per part, "" for the image
                QCOMPARE(chat.bubbles()->get(2).value("text").toString(), QString());
            }
        }
    }

    void replyAfterCloseChangesNothing() {
        m_gw.reply("POST", "nerio/v1/create", GatewayReply::delayed(supportConversation(Json::array()), 150));
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        // Held by pointer so that it can be destroyed while the create request is still pending.
        auto chat = std::make_unique<support::AssistantConversationController>();
        chat->setInputText("Quero saber algo");
        chat->sendMessage();
        QVERIFY(chat->sending());
        chat.reset();
        // 400 ms reaches well past the 150 ms delay, so the reply comes in when no controller is
        // left to take it.
        QTest::qWait(400);
        QCOMPARE(dialogs.size(), 0);
        QCOMPARE(m_gw.requestsTo("/_functions/nerio/v1/list-messages").size(), size_t(0));
    }

    void textCleanUp_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        // Only the marker is cut out. The blank on each side of it stays, which leaves two between
        // the words.
        QTest::newRow("citation between words")
            << QString::fromUtf8("Veja isto \u30104:0\u2020source\u3011 agora") << "Veja isto  agora" << "Veja isto  agora";
        QTest::newRow("bold and italic") << "**Paz** e _graça_ e *fé*" << "**Paz** e _graça_ e *fé*" << "Paz e graça e fé";
        // For speech, the blanks at the end of a line go together with the list marker: "1. Orar
        // " becomes "Orar".
        QTest::newRow("numbered and bullets") << "1. Orar  \n2. Ler\n- Cantar\n+ Servir" << "1. Orar  \n2. Ler\n- Cantar\n+ Servir"
                                              << "Orar\nLer\nCantar\nServir";
        // The fences and the code between them vanish, but the line breaks before and after the
        // block stay, hence the empty line in the spoken text.
        QTest::newRow("code block is silent") << "Antes\n```\nlet x = 1\n```\nDepois" << "Antes\n```\nlet x = 1\n```\nDepois"
                                              << "Antes\n\nDepois";
        QTest::newRow("image and link keep their text") << "![Mapa](https://a/b.png) e [site](https://velmar.app)"
                                                        << "![Mapa](https://a/b.png) e [site](https://velmar.app)" << "Mapa e site";
        // The two rules leave different traces: "---" goes together with its line break, while the
        // break before the final "===" stays at the end of the text.
        QTest::newRow("headings, quotes, rules") << "## Título  \n> citação\n---\nfim\n===" << "## Título  \n> citação\n---\nfim\n==="
                                                 << "Título\ncitação\nfim\n";
        QTest::newRow("struck and code") << "~~velho~~ `novo`" << "~~velho~~ `novo`" << "velho novo";
        // Letters stand where a citation has digits, so the marker does not match and is shown and
        // spoken as it came.
        QTest::newRow("a marker without digits stays") << QString::fromUtf8("\u3010a:b\u2020source\u3011")
                                                       << QString::fromUtf8("\u3010a:b\u2020source\u3011")
                                                       << QString::fromUtf8("\u3010a:b\u2020source\u3011");
        QTest::newRow("empty") << "" << "" << "";
    }
    void textCleanUp() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(support::cleanContent(text), shown);
        // Speech is made from the text already cleaned of citations, so both steps are checked in
        // the order in which they build on each other.
        QCOMPARE(support::removeMarkdown(support::cleanContent(text)), spoken);
    }

    // Reading aloud: the cleaned text is spoken; a voice change while reading starts it again.
    void readingAloud() {
        // The language is set without any call to speak(), so the speech channel has to be in
        // place before the bubble is created.
        m_platform.installSpeech();
        support::CardMessageController bubble;
        bubble.setText(QString::fromUtf8("**Deus** é amor \u30101:2\u2020source\u3011"));
        QTRY_COMPARE(m_platform.speech.language, QStringLiteral("pt-BR"));
        bubble.speak();
        // The blank in front of the removed citation remains, which is why the spoken text ends in
        // a space.
        QTRY_COMPARE(m_platform.speech.spoken, QStringList{QStringLiteral("Deus é amor ")});
        QVERIFY(bubble.speaking() && bubble.panelOpen());
        bubble.updateSpeechRate(1.5);
        QTRY_COMPARE(m_platform.speech.spoken.size(), 2);
        QCOMPARE(m_platform.speech.rate, 1.5);
        QCOMPARE(bubble.speechRateLabel(), QStringLiteral("1.5x"));
        bubble.speak();  // pause
        QTRY_VERIFY(!bubble.speaking());
        // Pausing stops the voice but leaves the panel open, so its settings can still be changed,
        // as the next lines do with the pitch.
        QVERIFY(bubble.panelOpen());
        bubble.updatePitch(0.8);
        QTRY_COMPARE(m_platform.speech.pitch, 0.8);
        QCOMPARE(m_platform.speech.spoken.size(), 2);  // paused: nothing is read
        bubble.speak();
        // Going on after a pause speaks the text as a new entry, so the count rises from 2 to 3.
        QTRY_COMPARE(m_platform.speech.spoken.size(), 3);
        // When the speech ends by itself the panel closes, unlike after a pause.
        m_platform.finishSpeech();
        QTRY_VERIFY(!bubble.panelOpen());
    }

    // Categories: 60 a page; a full page ends the list only on its last page.
    void categoriesPaging_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("totalPages");
        QTest::addColumn<bool>("more");
        QTest::newRow("60 of one page") << 60 << 1 << false;
        // A full page that is not the last is the only row in which more can be loaded; 59 rows
        // stop the list even though the reply speaks of 3 pages.
        QTest::newRow("60 of three pages") << 60 << 3 << true;
        QTest::newRow("59 ends whatever the pages say") << 59 << 3 << false;
        QTest::newRow("none") << 0 << 0 << false;
    }
    void categoriesPaging() {
        QFETCH(int, count);
        QFETCH(int, totalPages);
        QFETCH(bool, more);
        m_gw.reply("GET", "faq_category/v1/list", supportPage(count, totalPages));
        support::SupportHomePageController page;
        QAbstractItemModelTester tester(page.list()->model());
        page.start();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.list()->model()->count(), count);
        QCOMPARE(page.list()->canLoadMore(), more);
        QCOMPARE(page.list()->empty(), count == 0);
        // The owner is the user signed in by init(), and limit=60 is the size against which a page
        // counts as full.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query),
                 QStringLiteral("origin=app&id=user-demo-001&skip=0&limit=60&visibility=null"));
        if (!more) return;
        page.loadMore();
        QTRY_COMPARE(page.list()->model()->count(), 2 * count);
        // The second request skips the 60 rows already held.
        QVERIFY(m_gw.lastRequest().query.find("skip=60") != std::string::npos);
        // Pull to refresh goes back to the first page, with the placeholder meanwhile.
        page.start();
        // loaded() turns false within the call itself, before any reply, so this is checked
        // without polling.
        QVERIFY(!page.loaded());
        QTRY_VERIFY(page.loaded());
        // Back to 60 rows: the refreshed page replaces the 120 loaded before and is not added to
        // them.
        QCOMPARE(page.list()->model()->count(), count);
    }

    void visitorAndChurchOwners() {
        m_gw.reply("GET", "faq_category/v1/list", supportPage(1, 1));
        // Takes back the sign-in from init() before the page is created.
        UserSMStore::instance()->setCurrentUser(std::nullopt);
        support::SupportHomePageController page;
        QVERIFY(!page.signedIn() && !page.whatsappShown());
        QCOMPARE(page.ownerId(), QStringLiteral("null"));
        page.setKind("church");
        // The church is opened after the page exists and after its kind is set, and ownerId()
        // still returns it, so the owner follows the store and is not fixed at creation.
        ChurchSMStore::instance()->setCurrent(Church::fromMap(Json{{"_id", "ibe-001"}}));
        QCOMPARE(page.ownerId(), QStringLiteral("ibe-001"));
    }

    // A failed load closes the page after its dialog; as the only page it offers a retry.
    void failedLoadClosesOrRetries_data() {
        QTest::addColumn<bool>("canGoBack");
        QTest::newRow("with a page behind") << true;
        QTest::newRow("the only page") << false;
    }
    void failedLoadClosesOrRetries() {
        QFETCH(bool, canGoBack);
        presenter::KitState::instance()->setCanGoBack(canGoBack);
        m_gw.reply("GET", "faq_question/v1/list", GatewayReply::failure("Busca indisponível no momento."));
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        support::QuestionsPageController page;
        page.setCategory(QVariant::fromValue(FaqCategory::fromMap(Json{{"_id", "faqc-004"}, {"title", "Finanças"}})));
        QCOMPARE(page.title(), QStringLiteral("Finanças"));
        page.start();
        QTRY_COMPARE(dialogs.size(), 1);
        // A question list without a search sends the word null in its place, and the category's id
        // as the owner.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query),
                 QStringLiteral("origin=app&id=faqc-004&skip=0&search=null&limit=60&visibility=null"));
        // No interface is there to close the dialog, so the test reports it closed, using the id
        // that the signal carries as argument 3.
        ErrorSink::instance()->dialogClosed(dialogs[0][3].toInt());
        QCOMPARE(back.size(), canGoBack ? 1 : 0);
        // One of the two happens and not the other: a request to go back when a page lies behind,
        // the retry when there is none.
        QCOMPARE(page.showsRetry(), !canGoBack);
        QCOMPARE(page.failure(), QStringLiteral("Busca indisponível no momento."));
    }

    void routesOfTheTiles() {
        // The prefix gives ids such as "q/1". The slash has to be escaped in the route, or it
        // would split the id into two path segments.
        m_gw.reply("GET", "faq_question/v1/list", supportPage(2, 1, "q/"));
        support::QuestionsPageController page;
        page.setCategory(QVariant::fromValue(FaqCategory::fromMap(Json{{"_id", "faqc-004"}})));
        page.start();
        QTRY_VERIFY(page.loaded());
        // The caller passes the row and the id it believes is there; the path is given only while
        // both still match.
        QCOMPARE(page.pathAt(1, "q/1"), QStringLiteral("/suporte/c/faqc-004/questions/q%2F1"));
        QCOMPARE(page.pathAt(1, "q/0"), QString());  // the row holds another question now
        QVERIFY(page.recordAt(0, "q/0").value<FaqQuestion>().id == std::optional<QString>("q/0"));
    }

    void answerTitleLine_data() {
        QTest::addColumn<QString>("questionContent");
        QTest::addColumn<QString>("barTitle");
        QTest::newRow("the question") << "Como faço?" << "Como faço?";
        // A question of blanks counts as no question, like the word "null" in the next row, and
        // the title of the category takes its place.
        QTest::newRow("blank") << "   " << "Finanças";
        QTest::newRow("the text null") << "null" << "Finanças";
    }
    void answerTitleLine() {
        QFETCH(QString, questionContent);
        QFETCH(QString, barTitle);
        support::AnswerPageController page;
        page.setQuestion(QVariant::fromValue(FaqQuestion::fromMap(
            Json{{"questionContent", questionContent.toStdString()}, {"category", Json{{"title", "Finanças"}}}})));
        QCOMPARE(page.barTitle(), barTitle);
    }

    // Typing waits for quiet; Enter searches at once; emptying clears at once; clearing waits.
    void searchTiming() {
        m_gw.reply("GET", "faq_question/v1/list", supportPage(3, 1, "q"));
        support::SearchPageController page;
        QAbstractItemModelTester tester(page.list()->model());
        page.setDebounceMs(60);
        page.setText("pi");
        // The second text arrives within the 60 ms of the first and takes its place, so one search
        // goes out, for "pix" only.
        page.setText("pix");
        QTest::qWait(20);
        QCOMPARE(m_gw.requestCount(), size_t(0));
        QTRY_COMPARE(page.view(), QStringLiteral("results"));
        QCOMPARE(m_gw.requestCount(), size_t(1));
        // A search over all categories sends null as the id and asks for 30 rows, where the
        // question list of a category asks for 60.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query),
                 QStringLiteral("origin=app&id=null&skip=0&search=pix&limit=30&visibility=null"));

        page.setText("pi");
        QTRY_COMPARE(page.view(), QStringLiteral("prompt"));  // the wait cleared the results
        page.submit("pi");  // two characters: nothing
        QTest::qWait(100);
        QCOMPARE(m_gw.requestCount(), size_t(1));

        page.setText("dízimo");
        page.submit("dízimo");
        QTRY_COMPARE(page.view(), QStringLiteral("results"));
        // Longer than the 60 ms wait that setText() started, so a search by the timer would have
        // raised the count to 3.
        QTest::qWait(100);
        QCOMPARE(m_gw.requestCount(), size_t(2));  // the pending wait was cancelled

        page.clear();
        QCOMPARE(page.view(), QStringLiteral("results"));  // the results stay until the wait ends
        QTRY_COMPARE(page.view(), QStringLiteral("prompt"));
        page.setText("x");
        page.setText("");
        QCOMPARE(page.view(), QStringLiteral("prompt"));
    }

    // A text that settles while a search runs is searched once that search ends.
    void latestTextWins() {
        m_gw.reply("GET", "faq_question/v1/list", GatewayReply::delayed(supportPage(1, 1, "q"), 150));
        support::SearchPageController page;
        page.setDebounceMs(10);
        // submit() does not wait for quiet, so loading() is true as soon as it returns.
        page.submit("oferta");
        QVERIFY(page.loading());
        page.setText("ofertas");
        QTest::qWait(40);  // settled while the first search runs
        // Nothing more is typed after this point, so the second request must come from the text
        // that the page kept while it was busy.
        QTRY_COMPARE_WITH_TIMEOUT(m_gw.requestCount(), size_t(2), 3000);
        QVERIFY(m_gw.lastRequest().query.find("search=ofertas") != std::string::npos);
        QTRY_COMPARE(page.searchedQuery(), QStringLiteral("ofertas"));
    }

    void searchWithNothingFound() {
        m_gw.reply("GET", "faq_question/v1/list", supportPage(0, 0));
        support::SearchPageController page;
        page.submit("abc");
        QTRY_VERIFY(!page.loading());
        // A search that finds nothing gets the view "card" and not an empty "results".
        QCOMPARE(page.view(), QStringLiteral("card"));
        // 6 characters as typed but 2 without the blanks, which is too short to search, so the
        // view falls back to the prompt.
        page.submit("  ab  ");
        QTRY_VERIFY(!page.loading());
        QCOMPARE(page.view(), QStringLiteral("prompt"));
    }

    void aiCardLength_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("shown");
        // 4 + 1 + 3 + 1 + 6 makes 15 characters, blanks included. The next row has 14 and stays
        // hidden, so the card needs more than 14.
        QTest::newRow("15 characters") << "Como dou oferta" << true;
        QTest::newRow("14 characters exactly") << "Como doar hoje" << false;
    }
    void aiCardLength() {
        QFETCH(QString, query);
        QFETCH(bool, shown);
        m_gw.reply("POST", "nerio/v1/create", supportConversation(Json::array()));
        m_gw.reply("GET", "nerio/v1/list-messages",
                   supportConversation(Json::array({supportMessage("m1", "user", "q"), supportMessage("m2", "assistant", "Resposta")})));
        support::AiSearchCardController card;
        card.setPollIntervalMs(5);
        card.setQuery(query);
        QCOMPARE(card.shown(), shown);
        // The create goes out through the event loop; for the short query, this wait is what shows
        // that none follows.
        QTest::qWait(50);
        QCOMPARE(m_gw.requestsTo("/_functions/nerio/v1/create").size(), size_t(shown ? 1 : 0));
        if (!shown) return;
        QTRY_VERIFY(card.hasAnswer());
        QCOMPARE(card.answer(), QStringLiteral("Resposta"));
        QCOMPARE(card.heading(), QStringLiteral("Sua resposta está pronta"));
        // The body that opens the conversation can carry a real JSON null, while the query of the
        // polls carries the word null.
        QVERIFY(Json::parse(m_gw.requestsTo("/_functions/nerio/v1/create")[0].body)["churchId"].is_null());
        QVERIFY(m_gw.lastRequest().query.find("churchId=null") != std::string::npos);
    }

    // A new query takes over: the old conversation's polling stops and its answer never shows.
    void aiCardNewQuerySupersedes() {
        // The reply is chosen by the content of the request and not by its order, so each question
        // gets its own conversation id however the two creates overlap.
        m_gw.on("POST", "nerio/v1/create", [](const test::GatewayRequest& r) {
            const bool first = Json::parse(supportBody(r))["content"] == "Primeira pergunta longa";
            return GatewayReply::envelope(Json::array(), Json{{"id", first ? "thr-old" : "thr-new"}, {"firstId", "a"}, {"lastId", "b"}});
        });
        m_gw.on("GET", "nerio/v1/list-messages", [](const test::GatewayRequest& r) {
            // Only the old conversation has an answer to give; the new one lists nothing but the
            // question. Any answer on the card would therefore come from the old one.
            if (r.param("id") == "thr-old")
                return GatewayReply::envelope(Json::array({supportMessage("m2", "assistant", "Velha")}),
                                              Json{{"id", "thr-old"}, {"firstId", "a"}, {"lastId", "b"}});
            return GatewayReply::envelope(Json::array({supportMessage("m1", "user", "q")}),
                                          Json{{"id", "thr-new"}, {"firstId", "a"}, {"lastId", "b"}});
        });
        m_gw.reply("GET", "faq_question/v1/list", supportPage(0, 0));
        support::AiSearchCardController card;
        card.setPollIntervalMs(20);
        card.setQuery("Primeira pergunta longa");
        card.setQuery("Segunda pergunta longa");  // arrives while the first is being opened
        QTRY_COMPARE(card.conversationId(), QStringLiteral("thr-new"));
        // Five intervals of 20 ms, enough for a leftover poll of the old conversation to bring in
        // its answer.
        QTest::qWait(100);
        QVERIFY(!card.hasAnswer());
        // 5 characters are below the card's limit, so the card hides and gives up its conversation
        // within the call.
        card.setQuery("curta");
        QVERIFY(!card.shown());
        QVERIFY(card.conversationId().isEmpty());
    }
};

VELMAR_TEST_MAIN(TestSupportPages)
#include "tst_support_pages.moc"
