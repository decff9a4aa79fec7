/*
 * Checks the controllers behind the training pages without any QML: the card arithmetic, what a
 * card's two faces show, and how decks, articles and the home load and fail. The geometry and face
 * tests call functions directly and compare plain values. The loading tests drive a controller
 * against a sample service: they set its input, call callApi(), wait for loaded() or a dialog,
 * then look at the query sent and the state exposed. The service, ErrorSink and KitState are
 * shared by the whole run, so init() resets or primes them and a test that swaps a reply puts the
 * fixture back at its end.
 */
#include "tests/support/test_support.h"

#include "dashboard/features/empower/article_empower_page_controller.h"
#include "dashboard/features/empower/card_page_controller.h"
#include "core/commons/theme/colors.h"
#include "core/shared/domain/failure.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/features/empower/empower_home_page_controller.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::empower;
using velmar::presenter::ErrorSink;
using velmar::test::GatewayReply;

namespace {
// Starts from a card with empty faces, so a test names only the fields it is about; a key given in
// fields takes the place of the default.
CardEntity empowerCard(Json fields) {
    Json card{{"_id", "c1"}, {"front", Json::object()}, {"back", Json::object()}};
    card.update(fields);
    return CardEntity::fromMap(card);
}
// Collects one text per entry of a face's list. An entry without that key gives "" and keeps its
// place, so the expected lists also count entries that carry no text.
QStringList faceTexts(const QVariantMap& face, const char* listKey, const char* textKey) {
    QStringList out;
    for (const QVariant& v : face[listKey].toList()) out << v.toMap()[textKey].toString();
    return out;
}
}  // namespace

// The training home, its decks of flip cards and its articles.
class TestEmpowerPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // Qt Test runs this before each test function and again before each data row, so dialogs or
    // requests left by one row don't count in the next.
    void init() {
        m_service.reset();
        ErrorSink::instance()->resetForTests();
        // These pages were pushed: closing one is a step back, not a trip home.
        presenter::KitState::instance()->setCanGoBack(true);
    }

    // With the width of 800 passed below, the distance limit is 800 / 4 = 200 and the speed limit
    // 1000. Both limits are inclusive, either one is enough, and the sign doesn't matter: the last
    // row is dragged right and flung left, and still leaves.
    void swipeThresholds_data() {
        QTest::addColumn<qreal>("dx");
        QTest::addColumn<qreal>("velocity");
        QTest::addColumn<bool>("leaves");
        QTest::newRow("short drag springs back") << 199.0 << 0.0 << false;
        QTest::newRow("a quarter of the width") << 200.0 << 0.0 << true;
        QTest::newRow("to the left") << -250.0 << 0.0 << true;
        QTest::newRow("slow fling") << 20.0 << 999.0 << false;
        QTest::newRow("fast fling") << 20.0 << -1000.0 << true;
    }
    void swipeThresholds() {
        QFETCH(qreal, dx);
        QFETCH(qreal, velocity);
        QFETCH(bool, leaves);
        QCOMPARE(CardPageController::leavesDeck(dx, velocity, 800), leaves);
    }

    // The expected width is the smallest of three limits. For 1000 x 600: 90 % of the width is
    // 900, the height allows 600 * 0.7 = 420, which at 12:7 is a width of 420 * 7 / 12 = 245, and
    // the cap is 600, so 245 wins.
    void cardSize_data() {
        QTest::addColumn<qreal>("available");
        QTest::addColumn<qreal>("windowHeight");
        QTest::addColumn<qreal>("width");
        QTest::newRow("narrow window: 90 % of the width") << 300.0 << 1000.0 << 270.0;
        QTest::newRow("low window: 70 % of its height") << 1000.0 << 600.0 << 245.0;
        QTest::newRow("large window: at most 600") << 2000.0 << 2000.0 << 600.0;
    }
    void cardSize() {
        QFETCH(qreal, available);
        QFETCH(qreal, windowHeight);
        QFETCH(qreal, width);
        const QSizeF size = CardPageController::cardSize(available, windowHeight);
        QCOMPARE(size.width(), width);
        QCOMPARE(size.height(), width * 12 / 7);
        // The low window sits exactly on the limit (245 * 12 / 7 = 420), so the slack keeps
        // floating-point rounding from failing it.
        QVERIFY(size.height() <= windowHeight * 0.7 + 1e-9);
        // The tilt doesn't depend on the data row: a card at rest is level, and a drag to the left
        // gives a negative angle.
        QCOMPARE(CardPageController::tiltDegrees(0, 800), 0.0);
        QVERIFY(CardPageController::tiltDegrees(-200, 800) < 0);
    }

    // A face's content: 48 wider than the card in a landscape window, 48 narrower in a portrait
    // or square one, then scaled down (never up) to fit its share of the face.
    void faceContent_data() {
        // The card is 252 wide, so the content is laid out at 252 + 48 = 300 or 252 - 48 = 204.
        // The scale is the smallest of 1, share width / laid-out width and share height / content
        // height: 252 / 300 = 0.84 in the first row, 400 / 800 = 0.5 in the tall one, and 0 when
        // the share has no height.
        QTest::addColumn<QSizeF>("window");
        QTest::addColumn<QSizeF>("content");  // width ignored: laid out at the rule's width
        QTest::addColumn<QSizeF>("share");
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("scale");
        QTest::newRow("landscape: wider, scaled to the share's width")
            << QSizeF(1280, 800) << QSizeF(0, 200) << QSizeF(252, 400) << 300.0 << 252.0 / 300.0;
        QTest::newRow("portrait: narrower, fits as it is") << QSizeF(480, 860) << QSizeF(0, 200) << QSizeF(252, 400)
                                                            << 204.0 << 1.0;
        QTest::newRow("square counts as portrait") << QSizeF(800, 800) << QSizeF(0, 200) << QSizeF(252, 400) << 204.0
                                                   << 1.0;
        QTest::newRow("too tall: scaled to the share's height")
            << QSizeF(480, 860) << QSizeF(0, 800) << QSizeF(252, 400) << 204.0 << 0.5;
        QTest::newRow("no share") << QSizeF(480, 860) << QSizeF(0, 100) << QSizeF(252, 0) << 204.0 << 0.0;
    }
    void faceContent() {
        QFETCH(QSizeF, window);
        QFETCH(QSizeF, content);
        QFETCH(QSizeF, share);
        QFETCH(qreal, width);
        QFETCH(qreal, scale);
        // The computed width, not the expected column, goes on into the scale, so the two
        // functions are checked chained together.
        const qreal laidOut = CardPageController::faceContentWidth(252, window.width(), window.height());
        QCOMPARE(laidOut, width);
        QCOMPARE(CardPageController::faceContentScale(laidOut, content.height(), share.width(), share.height()), scale);
        // 30 - 48 would be negative; the width stops at 0.
        QCOMPARE(CardPageController::faceContentWidth(30, 480, 860), 0.0);
    }

    // The deck's type picks the layout; what each layout shows of a card.
    void cardFacesFollowTheDeck() {
        // Carries both a conclusion and a whyUse, and a checklist beside a blank description, so
        // that each layout has something to leave out. Its own cardType stays the same while the
        // layout passed in changes.
        const CardEntity card = empowerCard({{"cardType", "QUESTION_ANSWER"},
                                            {"front", Json{{"question", "Por quê?"}, {"checklist", {"a", "b"}}, {"description", " "}}},
                                            {"back", Json{{"conclusion", "Fim"}, {"whyUse", "Prevenir"}, {"tips", {"t1"}}}}});
        // The last two arguments are the zero-based position and the deck's size: 0 of 1 reads
        // "1/1", and position 2 below reads "Carta 3".
        const QVariantMap quick = cardFaces(card, cardLayoutOf("QUICK_DIAGNOSTIC"), 0, 1);
        QCOMPARE(quick["badge"].toString(), QStringLiteral("1/1"));
        const QVariantMap qf = quick["front"].toMap();
        QCOMPARE(qf["label"].toString(), QStringLiteral("Diagnóstico rápido"));
        QCOMPARE(qf["heading"].toString(), QStringLiteral("Por quê?"));  // no title: the question
        QCOMPARE(faceTexts(qf, "extras", "text"), QStringList({"a", "b"}));
        QCOMPARE(qf["color"].value<QColor>(), colorConvert(QString()));  // no colour: the fallback
        const QVariantMap qb = quick["back"].toMap();
        QCOMPARE(faceTexts(qb, "sections", "text"), QStringList({"", "Prevenir"}));  // whyUse, never the conclusion
        QCOMPARE(qb["tips"].toStringList(), QStringList({"t1"}));

        const QVariantMap question = cardFaces(card, cardLayoutOf("QUESTION_ANSWER"), 2, 5);
        // The checklist that the quick layout lists as extras doesn't appear here; the conclusion
        // takes its place.
        QCOMPARE(faceTexts(question["front"].toMap(), "extras", "text"), QStringList({"Conclusão", "Fim"}));  // blank description left out
        QCOMPARE(faceTexts(question["back"].toMap(), "sections", "text"), QStringList({"", "Fim"}));
        QCOMPARE(question["back"].toMap()["cardLine"].toString(), QStringLiteral("Carta 3"));
        QVERIFY(cardLayoutOf(QString()) == CardLayout::Quick);

        // The question is there to show that a title which is present but empty still wins over
        // it; only a missing title falls back. The white card colour calls for black text and a
        // black badge.
        const QVariantMap titled = cardFaces(empowerCard({{"front", Json{{"title", ""}, {"question", "Q"}}}, {"color", "#FFFFFF"}}),
                                             CardLayout::Applicability, 0, 1);
        QCOMPARE(titled["front"].toMap()["heading"].toString(), QString());  // "" is a title
        QCOMPARE(titled["front"].toMap()["textColor"].value<QColor>(), QColor(Qt::black));
        QCOMPARE(titled["front"].toMap()["badgeFill"].value<QColor>(), QColor(Qt::black));
    }

    // Swiping every card closes the page; swiped cards stay out of the deck.
    void deckRunsToTheEnd() {
        // A spy records only from its construction on, so it has to exist before the last card
        // leaves.
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        CardPageController page;
        // The record has to be set before callApi(), because the deck's type goes into the query.
        page.setRecord(QStringLiteral("QUESTION_ANSWER"));
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&skip=0&limit=60&type=QUESTION_ANSWER"));
        const int total = page.remaining().size();
        QCOMPARE(total, 5);
        // A swipe has two halves: requestSwipe() or an accepted dragReleased() starts it and
        // cardLeft() completes it. Until then the card is still in remaining() and a second
        // request is refused.
        QVERIFY(page.requestSwipe());
        QVERIFY(!page.requestSwipe());  // one swipe at a time
        page.cardLeft();
        QCOMPARE(page.remaining().size(), total - 1);
        // A badge keeps the card's place in the full deck: with one of five gone the top card says
        // 2/5, not 1/4.
        QCOMPARE(page.remaining()[0].toMap()["badge"].toString(), QStringLiteral("2/5"));
        // A drag of 50 is under the 200 limit, so it is refused and starts no swipe; the loop's
        // first drag is accepted right after it.
        QVERIFY(!page.dragReleased(50, 0, 800));
        // Starts at 1 because one card has already left. The four remaining ones go by drag, and
        // the last cardLeft() asks to go back, once.
        for (int i = 1; i < total; ++i) {
            QVERIFY(page.dragReleased(-300, 0, 800));
            page.cardLeft();
        }
        QCOMPARE(back.size(), 1);
        QVERIFY(!page.requestSwipe());
    }

    // An empty deck loads normally and stays open: going back is tied to swiping the last card,
    // not to having none. A record that isn't a text is sent as the word null.
    void deckWithoutTypeOrCards() {
        m_gw.reply("GET", "cards/v1/list", GatewayReply::envelope(Json{{"items", Json::array()}, {"totalCount", 0}, {"totalPages", 0}}));
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        CardPageController page;
        page.setRecord(QVariant(42));  // not a text: no type
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&skip=0&limit=60&type=null"));
        QVERIFY(!page.requestSwipe());
        QCOMPARE(back.size(), 0);
        m_gw.reply("GET", "cards/v1/list", m_fixtures.reply("cards/v1/list"));
    }

    void failedLoadsCloseAfterTheirDialog_data() {
        QTest::addColumn<bool>("deck");
        QTest::newRow("deck") << true;
        QTest::newRow("article") << false;
    }
    // The page must stay until its error dialog is dismissed, otherwise the user would lose the
    // message with it. Both controllers exist in both rows, but only the one under test loads, so
    // the single dialog and the single step back are its own.
    void failedLoadsCloseAfterTheirDialog() {
        QFETCH(bool, deck);
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        m_gw.reply("GET", "cards/v1/list", m_fixtures.reply("cards/v1/list", "malformed"));
        m_gw.reply("GET", "blog_posts/v1/find", GatewayReply::failure("Post não encontrado"));
        CardPageController cards;
        ArticleEmpowerPageController article;
        if (deck) cards.callApi();
        else article.callApi();
        QTRY_COMPARE(dialogs.size(), 1);
        // A deck that can't be parsed reports a format error naming the field "back"; a refusal by
        // the service shows the service's own message.
        QCOMPARE(dialogs[0][1].toString(), deck ? DataFormatError("back").message() : QStringLiteral("Post não encontrado"));
        QCOMPARE(back.size(), 0);
        // The signal's fourth argument identifies the dialog, and handing it back is what releases
        // the step back.
        ErrorSink::instance()->dialogClosed(dialogs[0][3].toInt());
        QCOMPARE(back.size(), 1);
        QVERIFY(!cards.loaded() && !article.loaded());
        m_gw.reply("GET", "cards/v1/list", m_fixtures.reply("cards/v1/list"));
        m_gw.reply("GET", "blog_posts/v1/find", m_fixtures.reply("blog_posts/v1/find"));
    }

    // Covers the query parameter, a complete article, and one without rich content. The last still
    // counts as loaded: the missing body becomes a message in bodyFailure() rather than an error
    // dialog. Without a pId the id is the word null.
    void article() {
        ArticleEmpowerPageController page;
        page.setQuery({});
        QCOMPARE(page.postId(), QStringLiteral("null"));
        page.setQuery({{"pId", "post-001"}});
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&id=post-001"));
        QCOMPARE(page.title(), QStringLiteral("Liderança que serve"));
        QCOMPARE(page.dateText(), QStringLiteral("20/11/2026"));
        QVERIFY(!page.cover().isEmpty());
        QCOMPARE(page.bodyFailure(), QString());
        QCOMPARE(page.document()["nodeType"].toString(), QStringLiteral("document"));

        m_gw.reply("GET", "blog_posts/v1/find", m_fixtures.reply("blog_posts/v1/find", "no-rich-content"));
        ArticleEmpowerPageController bare;
        bare.callApi();
        QTRY_VERIFY(bare.loaded());
        QCOMPARE(bare.cover(), QString());  // a cover not to be displayed
        QCOMPARE(bare.dateText(), QString());
        QCOMPARE(bare.bodyFailure(), QStringLiteral("Não foi possível exibir este conteúdo."));
        m_gw.reply("GET", "blog_posts/v1/find", m_fixtures.reply("blog_posts/v1/find"));
    }

    void home() {
        EmpowerHomePageController page;
        // The four decks are there before callApi(); only the article categories come from the
        // service.
        QCOMPARE(page.decks().size(), 4);
        QCOMPARE(page.decks()[3].toMap()["type"].toString(), QStringLiteral("QUICK_DIAGNOSTIC"));
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&skip=0&limit=100"));
        const QVariantList categories = page.categories();
        QCOMPARE(categories.size(), 3);
        // Flattens the flags in category order, then post order. The third category is empty, so
        // all five come from the first two.
        QStringList covers;
        for (const QVariant& c : categories)
            for (const QVariant& p : c.toMap()["posts"].toList()) covers << (p.toMap()["showCover"].toBool() ? "y" : "n");
        QCOMPARE(covers, QStringList({"y", "y", "n", "y", "n"}));  // hidden flag and a blank cover show none
        QVERIFY(categories[2].toMap()["posts"].toList().isEmpty());

        BlogPostEntity noId;
        QCOMPARE(EmpowerHomePageController::articleLocation(noId), QStringLiteral("/app/empower/article?pId=null"));
        // The id is percent-encoded, since a bare & would end the pId parameter and cut the id to
        // "a b".
        noId.id = QStringLiteral("a b&c");
        QCOMPARE(EmpowerHomePageController::articleLocation(noId), QStringLiteral("/app/empower/article?pId=a%20b%26c"));

        // The same page loads a second time, so there are earlier categories for the failure to
        // leave in place.
        m_gw.reply("GET", "blog_categories/v1/list-with-posts", GatewayReply::failure("Blog indisponível"));
        page.callApi();
        QTRY_COMPARE(page.errorMessage(), QStringLiteral("Blog indisponível"));
        QCOMPARE(page.categories().size(), 3);  // kept; the retry box shows over them
        m_gw.reply("GET", "blog_categories/v1/list-with-posts", m_fixtures.reply("blog_categories/v1/list-with-posts"));
    }
};

// The .moc include below is needed because the Q_OBJECT class is declared in a .cpp file, and it
// has to come after the class.
VELMAR_TEST_MAIN(TestEmpowerPages)
#include "tst_empower_pages.moc"
