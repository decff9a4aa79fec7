/*
 * Exercises the controller of the welcome carousel without drawing a page. The tests give it a
 * window size, then call the methods a page would call for timers, drags, taps and buttons, and
 * read back the card index, raised state, paging and offsets. Card time is mostly simulated by
 * calling timerCompleted directly, so running through the cards takes no real waiting. The e-mail
 * tests go further and follow the request to the gateway and the resulting location in the router.
 * The flow is reset to the welcome page before each test.
 */
#include "tests/core/_app/auth/auth_test_fixture.h"

#include "core/_app/auth/onboarding/onboarding_page_controller.h"

#include <QSignalSpy>

using namespace velmar;
using namespace velmar::auth;
using velmar::test::GatewayReply;

namespace {
// Both sides matter: they decide between portrait and landscape, whether the carousel loops, and
// how drag pixels become fractions of the height.
void sized(OnboardingPageController& c, qreal w, qreal h) {
    c.setWindowWidth(w);
    c.setWindowHeight(h);
}
}  // namespace

class TestOnboardingCarousel : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() {
        // The rows of emailEntry that have an existing user build their hash with the same 17, so
        // the two must change together.
        qputenv("VELMAR_EMAIL_CHECK_OFFSET", "17");
        m_service.start(test::SampleService::Replies::SetByTest);
    }
    void init() { test::resetFlow(m_service, "/auth/user/welcome"); }

    void cardsAreFixed() {
        OnboardingPageController c;
        const QVariantList cards = c.cards();
        QCOMPARE(cards.size(), 4);
        QCOMPARE(cards.at(0).toMap().value("title").toString(), "Conecte sua igreja com amor e tecnologia");
        QCOMPARE(cards.at(3).toMap().value("color").toString(), "#FF278C65");
        // File names count from one while the cards count from zero, hence slide_2 for card 1.
        QVERIFY(cards.at(1).toMap().value("video").toString().endsWith("slide_2_final.mp4"));
    }

    void portraitCarouselEndsByRaisingCards() {
        OnboardingPageController c;
        sized(c, 400, 800);
        c.start();
        QCOMPARE(c.viewportFraction(), 1.0);
        QVERIFY(c.videoLoaded().at(0).toBool());
        QSignalSpy pages(&c, &OnboardingPageController::pageRequested);
        // Three completions move from card 0 to 1, 2 and 3, with one page request for each step.
        for (int i = 0; i < 3; ++i) c.timerCompleted();
        QCOMPARE(pages.size(), 3);
        QCOMPARE(c.currentIndex(), 3);
        QVERIFY(!c.cardsRaised());
        c.timerCompleted();  // the last card's time is up
        QCOMPARE(pages.size(), 3);
        QCOMPARE(c.currentIndex(), 3);
        QVERIFY(c.cardsRaised());
        QVERIFY(!c.pagingEnabled());
        QVERIFY(!c.showEmailEntry());
        // The timer keeps going after the cards are raised, although there is no further page to
        // request.
        QVERIFY(c.timerRunning());
    }

    void wideLandscapeLoops_data() {
        QTest::addColumn<qreal>("width");
        QTest::addColumn<qreal>("height");
        QTest::addColumn<bool>("landscape");
        QTest::addColumn<bool>("loops");
        QTest::newRow("1200x800") << 1200.0 << 800.0 << true << true;
        // Landscape alone is not enough to loop: 560 wide behaves like portrait, while 1200 loops.
        // The exact limit between them is not fixed by these rows.
        QTest::newRow("560x500") << 560.0 << 500.0 << true << false;
        QTest::newRow("portrait") << 500.0 << 900.0 << false << false;
    }
    void wideLandscapeLoops() {
        QFETCH(qreal, width);
        QFETCH(qreal, height);
        QFETCH(bool, landscape);
        QFETCH(bool, loops);
        OnboardingPageController c;
        sized(c, width, height);
        c.start();
        QCOMPARE(c.landscape(), landscape);
        QCOMPARE(c.viewportFraction(), loops ? 0.6 : 1.0);
        // Starting at card 0, the fourth completion is the one that tells the modes apart: a
        // looping carousel wraps from 3 to 0, the other stays at 3 and raises the cards.
        for (int i = 0; i < 4; ++i) c.timerCompleted();
        QCOMPARE(c.currentIndex(), loops ? 0 : 3);
        QCOMPARE(c.cardsRaised(), !loops);
        QCOMPARE(c.pagingEnabled(), loops);
    }

    void buttonsAndSwipes() {
        OnboardingPageController c;
        sized(c, 400, 800);
        c.start();
        c.mainButton();
        // Opening the entry by button blocks paging, whereas opening it by swipe, further down,
        // leaves paging enabled.
        QVERIFY(c.showEmailEntry() && c.cardsRaised() && !c.pagingEnabled());
        c.closeEmailEntry();
        QVERIFY(!c.showEmailEntry() && !c.cardsRaised() && c.pagingEnabled());
        c.horizontalDragUpdate(-40);  // too small a step
        QVERIFY(!c.showEmailEntry());
        // The step needed lies between 40 and 60 pixels; a negative one opens the entry and a
        // positive one closes it.
        c.horizontalDragUpdate(-60);
        QVERIFY(c.showEmailEntry() && c.cardsRaised() && c.pagingEnabled());
        c.horizontalDragUpdate(60);
        QVERIFY(!c.showEmailEntry() && !c.cardsRaised() && c.pagingEnabled());
    }

    void verticalDrag() {
        OnboardingPageController c;
        sized(c, 400, 800);
        c.start();
        c.measured(350);  // panel 350 + 50 = 400 px: raised offset -0.5
        QCOMPARE(c.raisedOffset(), -0.5);
        c.verticalDragStart();
        QVERIFY(!c.timerRunning());
        c.verticalDragUpdate(-100);  // lowered: the drag moves nothing
        QCOMPARE(c.dragOffset(), 0.0);
        c.verticalDragEnd(-800);  // a fling up raises
        QVERIFY(c.cardsRaised() && !c.pagingEnabled());
        // The drag start stopped the timer, and it is expected to run again once the movement has
        // settled.
        c.settled();
        QVERIFY(c.timerRunning());
        // 1000 of 800 px would be -1.25, so the offset is held at the raised distance of -0.5.
        c.verticalDragUpdate(-1000);  // raised: pulled up at most the raised distance
        QCOMPARE(c.dragOffset(), -0.5);
        c.verticalDragEnd(900);  // a fling down lowers
        QVERIFY(!c.cardsRaised() && c.pagingEnabled());
        QCOMPARE(c.dragOffset(), 0.0);
        c.mainButton();
        // 300 of 800 px is -0.375, past half the raised distance (-0.25). With no speed at
        // release, position alone decides and the cards stay raised.
        c.verticalDragUpdate(-300);  // pulled up beyond half the raised distance
        c.verticalDragEnd(0);
        QVERIFY(c.cardsRaised());
        QCOMPARE(c.dragOffset(), 0.0);  // settles at the raised position, not twice as high
        // The drag offset is 0 here, short of -0.25, so the same zero speed now lowers the cards.
        c.verticalDragEnd(0);  // a slow release within half the distance lowers
        QVERIFY(!c.cardsRaised());
    }

    void tapHoldsTheCard() {
        OnboardingPageController c;
        sized(c, 400, 800);
        c.start();
        // Real time has to pass here, since progress must be above zero before holding it proves
        // anything.
        QTest::qWait(120);
        c.tapDown();
        const qreal held = c.progress();
        QVERIFY(held > 0);
        QTest::qWait(80);
        QCOMPARE(c.progress(), held);
        c.tapUp();
        // The release does not carry on from the held value: progress drops below it while the
        // timer runs.
        QVERIFY(c.progress() < held);
        QVERIFY(c.timerRunning());
    }

    void revisitedCardRestartsItsVideo() {
        OnboardingPageController c;
        sized(c, 400, 800);
        c.start();
        QSignalSpy restarts(&c, &OnboardingPageController::videoRestart);
        c.pageChanged(1);
        QVERIFY(c.videoLoaded().at(1).toBool());
        // A first visit loads the video and needs no restart. Card 0 was loaded by start(), so
        // returning to it emits one restart with its index.
        QCOMPARE(restarts.size(), 0);
        c.pageChanged(0);
        QCOMPARE(restarts.size(), 1);
        QCOMPARE(restarts.at(0).at(0).toInt(), 0);
    }

    void landscapeEmptyPageGoesBackToFirst() {
        OnboardingPageController c;
        sized(c, 1200, 800);
        c.start();
        QSignalSpy pages(&c, &OnboardingPageController::pageRequested);
        // The cards are 0 to 3, so page 4 is the empty one after the last; reaching it sets the
        // index to 0 and requests a page.
        c.pageChanged(4);
        QCOMPARE(c.currentIndex(), 0);
        QCOMPARE(pages.at(0).at(1).toInt(), 300);
    }

    void emailEntry_data() {
        QTest::addColumn<QString>("email");
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("expected");
        // Builds the hash the gateway returns: Base64 of a small JSON object whose "valid" exceeds
        // "request" by the offset. With 17 that is 5 and 22, with 3 it is 5 and 8.
        const auto hash = [](bool completed, int offset) {
            const Json t{{"request", 5}, {"valid", 5 + offset}, {"accountCompleted", completed}};
            return QByteArray::fromStdString(t.dump()).toBase64().toStdString();
        };
        QTest::newRow("complete") << "ana@example.org"
                                  << GatewayReply::envelope(Json{{"email", "ana@example.org"}, {"userExists", true}, {"hash", hash(true, 17)}})
                                  << "/auth/user/login";
        QTest::newRow("incomplete") << "ana@example.org"
                                    << GatewayReply::envelope(Json{{"email", "ana@example.org"}, {"userExists", true}, {"hash", hash(false, 17)}})
                                    << "/auth/complete-account";
        QTest::newRow("unknown") << "nova@example.org"
                                 << GatewayReply::envelope(Json{{"email", "nova@example.org"}, {"userExists", false}, {"hash", hash(false, 3)}})
                                 << "/auth/user/register/basic";
    }
    void emailEntry() {
        QFETCH(QString, email);
        QFETCH(GatewayReply, reply);
        QFETCH(QString, expected);
        m_gw.reply("GET", "auth/v1/check-email-exists", reply);
        OnboardingPageController c;
        sized(c, 400, 800);
        // The first press merely opens the entry, so the address is set between the two presses.
        c.mainButton();
        c.setEmail(email);
        c.mainButton();  // the second press submits
        QTRY_COMPARE(test::topLocation(), expected);
        QCOMPARE(routers::Router::instance()->depth(), 2);  // pushed over the welcome page
    }

    void badEmailMessage() {
        OnboardingPageController c;
        // The blank inside the address makes it invalid. The request count of zero at the end
        // shows that it was refused before reaching the gateway.
        c.setEmail("ana @example.org");
        c.submit();
        QCOMPARE(c.emailError(), "Digite um e-mail válido.");
        c.setEmail("ana@example.org");
        QCOMPARE(c.emailError(), "");
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

private:
};

VELMAR_TEST_MAIN(TestOnboardingCarousel)
#include "tst_onboarding_carousel.moc"
