/*
 * Checks the generative media pages against a stubbed gateway: the text helpers for cards, the
 * list page with its status filter, and the form page that starts an image generation and then
 * polls for its status. Stubs and the current church are set again before each test, and a test
 * that needs other replies registers them before it acts. Signal spies are attached before the
 * call that triggers them, because loading, generating and checking all finish asynchronously.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/generativeMedia/generative_media_pages.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::generative;
using velmar::test::GatewayReply;

class TestGenerativeMediaPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        // Runs before every test function, so replies and recorded requests from one test do not
        // reach the next; the default stubs have to follow the reset.
        m_service.reset();
        m_gw.reply("GET", "generative_media/v1/list", m_fixtures.reply("generative_media/v1/list"));
        m_gw.reply("POST", "generative_media/v1/generate-image", m_fixtures.reply("generative_media/v1/generate-image", {}, "POST"));
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    void cardTexts() {
        // Both sides of the limit: 50 characters stay whole, while 51 are cut to 50 and gain three
        // dots.
        QCOMPARE(cardTitle(QString(50, 'a')), QString(50, 'a'));
        QCOMPARE(cardTitle(QString(51, 'a')), QString(50, 'a') + "...");
        // Matching ignores case, and a status outside the known ones falls back to "other".
        QCOMPARE(statusKind("Completed"), QStringLiteral("completed"));
        QCOMPARE(statusKind("queued"), QStringLiteral("other"));
        // Text that does not parse as a date is returned as it came.
        QCOMPARE(createdText("não é data"), QStringLiteral("não é data"));
        // The expected text is built from the local time, so the test holds in any time zone. Only
        // the minute is padded: in UTC this reads 5/3/2025 9:07.
        const QDateTime utc(QDate(2025, 3, 5), QTime(9, 7), Qt::UTC);
        const QDateTime local = utc.toLocalTime();
        QCOMPARE(createdText("2025-03-05T09:07:00Z"),
                 QStringLiteral("%1/%2/%3 %4:%5").arg(local.date().day()).arg(local.date().month()).arg(local.date().year())
                     .arg(local.time().hour()).arg(local.time().minute(), 2, 10, QLatin1Char('0')));
    }

    // The status filter asks the service from the first page.
    void statusFilterRestarts() {
        GenerativeMediaHomePageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 4);
        QCOMPARE(page.list()->model()->get(0).value("statusKind").toString(), QStringLiteral("completed"));
        QVERIFY(page.detailsText(1).startsWith(QStringLiteral("Prompt: Crianças cantando")));
        page.setStatusFilter("pending");
        // The spy's wait returns on the next emission after the call, so this one is the filtered
        // reload and not the first load.
        QVERIFY(loaded.wait());
        const auto asked = m_gw.requestsTo("generative_media/v1/list");
        QCOMPARE(asked.size(), size_t(2));
        // With no filter chosen, the parameter is sent as the literal text "null".
        QCOMPARE(asked[0].param("status"), std::string("null"));
        QCOMPARE(asked[1].param("status"), std::string("pending"));
        QCOMPARE(asked[1].param("skip"), std::string("0"));
    }

    void untouchedFormSends() {
        GenerativeMediaInsertPageController page;
        // An empty prompt sets the error; the next setPrompt clears it.
        page.generate();
        QCOMPARE(page.promptError(), QStringLiteral("Por favor, insira uma descrição"));
        page.setPrompt("   ");  // blanks pass
        QCOMPARE(page.promptError(), QString());
        const ImageGeneration g = page.form();
        QCOMPARE(g.mediaType, QStringLiteral("image"));
        QCOMPARE(g.resolution, QStringLiteral("2k"));
        QCOMPARE(g.aspectRatio, QStringLiteral("square_1_1"));
        QCOMPARE(g.model, QStringLiteral("realism"));
        // The default lies between two steps of ten, which is why the slider cases below start
        // from 33.
        QCOMPARE(g.creativeDetailing, 33);
        // A drag lands on a step; a key press from the untouched 33 stops at the next step its way.
        struct Move { double position, from; int stored; };
        // The direction of the move decides, not the nearest step: from 33 down to 23 stores 30,
        // where rounding would give 20, and from 33 up to 43 stores 40. Positions already on a
        // step are kept, ends included.
        for (const Move& m : {Move{40, 33, 40}, Move{100, 50, 100}, Move{0, 33, 0}, Move{43, 33, 40}, Move{23, 33, 30},
                              Move{50, 40, 50}, Move{100, 93, 100}})
            QCOMPARE(GenerativeMediaInsertPageController::sliderValue(m.position, m.from), m.stored);
        page.setAspectRatioLabel("9:16 (Retrato)");
        QCOMPARE(page.form().aspectRatio, QStringLiteral("portrait_9_16"));
    }

    // One chain of checks, each armed after the previous ended; a new generation retargets it.
    void statusChain() {
        // The replies are served in this order, one per check, so the chain must survive the
        // failure in the middle to reach the completed one.
        m_gw.replySequence("GET", "generative_media/v1/check-status",
                           {m_fixtures.reply("generative_media/v1/check-status"), GatewayReply::failure("instável"),
                            m_fixtures.reply("generative_media/v1/check-status", "completed")});
        GenerativeMediaInsertPageController page;
        // A short interval lets three checks in a row fit within the default timeout of
        // QTRY_COMPARE.
        page.setCheckInterval(30);
        QSignalSpy messages(&page, &GenerativeMediaInsertPageController::message);
        QSignalSpy finished(&page, &GenerativeMediaInsertPageController::finished);
        page.setPrompt("Um pôr do sol");
        page.generate();
        // The task id arrives with the reply to the generation. Waiting for it ensures the second
        // generate() below meets a chain already under way.
        QTRY_COMPARE(page.taskId(), QStringLiteral("task-100"));
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Geração iniciada"));
        page.generate();  // a second generation while the chain runs
        QTRY_COMPARE(finished.count(), 1);
        const auto checks = m_gw.requestsTo("generative_media/v1/check-status");
        // A second chain would add checks of its own and push the count past three.
        QCOMPARE(checks.size(), size_t(3));  // pending, a silent failure, completed: one chain
        QCOMPARE(checks[0].param("taskId"), std::string("task-100"));
        // Completion ends the chain: no further check is left armed.
        QVERIFY(!page.checkPending());
        QCOMPARE(messages.count(), 2);  // the two "Geração iniciada"; failures of checks say nothing
    }

    void aFailedGenerationSaysSo() {
        // Takes the place of the successful reply registered in init().
        m_gw.reply("POST", "generative_media/v1/generate-image", GatewayReply::failure("Créditos insuficientes"));
        GenerativeMediaInsertPageController page;
        QSignalSpy messages(&page, &GenerativeMediaInsertPageController::message);
        page.setPrompt("Um pôr do sol");
        page.generate();
        QTRY_COMPARE(messages.count(), 1);
        // The service's own failure text follows the fixed prefix, and the signal's second
        // argument is true for this failure.
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("Erro ao gerar imagem: Créditos insuficientes"));
        QCOMPARE(messages.at(0).at(1).toBool(), true);
        // A failed start has to release the busy state and leave no check armed, as there is no
        // task to ask about.
        QVERIFY(!page.generating());
        QVERIFY(!page.checkPending());
    }
};

VELMAR_TEST_MAIN(TestGenerativeMediaPages)
#include "tst_generative_media_pages.moc"
