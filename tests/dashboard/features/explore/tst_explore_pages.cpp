/*
 * Checks the explore pages from the data upward: the conversion of API rich text into the document
 * the views lay out, the feed split into lists, and the article, short and video pages. The
 * conversion tests are pure calls on JSON, while the feed tests go through the gateway and wait on
 * the event loop. The page tests set a record and then call the handlers a view would call, in the
 * order of playback. Toasts, dialogs and back requests go out through process-wide singletons, so
 * spies watch those and not the page.
 */
#include "tests/support/test_support.h"

#include "dashboard/features/explore/api_to_contentful_converter.h"
#include "dashboard/features/explore/article_explore_page_controller.h"
#include "core/shared/data/list_response.h"
#include "core/shared/domain/failure.h"
#include "core/shared/presenter/components/rich_document.h"
#include "core/shared/presenter/kit_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "dashboard/features/explore/explore_home_page_controller.h"
#include "dashboard/features/explore/short_explore_page_controller.h"
#include "tests/support/sample_service.h"
#include "dashboard/features/explore/video_explore_page_controller.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

using namespace velmar;
using namespace velmar::explore;
using velmar::presenter::ErrorSink;
using velmar::test::GatewayReply;

namespace {
// Wraps a bare node list in the document the converter expects and returns just the converted
// list, so the data rows need not repeat the outer document.
Json convertedNodes(const char* nodes) {
    return ApiToContentfulConverter::convertDocument(Json{{"nodes", Json::parse(nodes)}})["content"];
}
// Builds an item from defaults, with the given fields replacing those of the same key: {"_id",
// nullptr} overwrites x1, while {"duration", 15} is added beside the rest. There is no date unless
// a test gives one.
ExploreEntity exploreItem(Json fields) {
    Json item{{"_id", "x1"}, {"title", "Novo painel"}, {"type", "short"}, {"content", "http://127.0.0.1:9/none.mp4"}};
    item.update(fields);
    return ExploreEntity::fromMap(item);
}
}  // namespace

// The explore feed, its item pages and the rich-text conversion both article pages use.
class TestExplorePages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        ErrorSink::instance()->resetForTests();
        // These pages were pushed: closing one is a step back, not a trip home.
        presenter::KitState::instance()->setCanGoBack(true);
    }

    void convertsNodes_data() {
        QTest::addColumn<QByteArray>("nodes");
        QTest::addColumn<QByteArray>("content");
        // A missing level falls back to 2, and a missing alignment is written as null, not left
        // out.
        QTest::newRow("heading without data is level 2")
            << QByteArray(R"([{"type": "HEADING"}])")
            << QByteArray(R"([{"nodeType":"heading-2","data":{"textAlignment":null},"content":[]}])");
        // The level goes straight into the node name, without a limit at 6.
        QTest::newRow("heading level 7 passes unchecked")
            << QByteArray(R"([{"type": "HEADING", "headingData": {"level": 7, "textStyle": {"textAlignment": "CENTER"}}}])")
            << QByteArray(R"([{"nodeType":"heading-7","data":{"textAlignment":"CENTER"},"content":[]}])");
        // Both spellings give the upper case nodeType BLOCKQUOTE, which the layout understands
        // through the alias that documentRows registers.
        QTest::newRow("quote and BLOCKQUOTE give one block")
            << QByteArray(R"([{"type": "quote"}, {"type": "BLOCKQUOTE", "blockquoteData": {"indentation": 2}}])")
            << QByteArray(R"([{"nodeType":"BLOCKQUOTE","data":{"indentation":null},"content":[]},)"
                          R"({"nodeType":"BLOCKQUOTE","data":{"indentation":2},"content":[]}])");
        // IMAGE has no counterpart, so its inner "x" disappears as well and is not moved up; "a"
        // and "b" become neighbours.
        QTest::newRow("unmapped node dropped with its children")
            << QByteArray(R"([{"type": "PARAGRAPH", "nodes": [{"type": "TEXT", "textData": {"text": "a"}},
                              {"type": "IMAGE", "nodes": [{"type": "TEXT", "textData": {"text": "x"}}]},
                              {"type": "TEXT", "textData": {"text": "b"}}]}])")
            << QByteArray(R"([{"nodeType":"paragraph","data":{"indentation":null,"textAlignment":null},"content":[)"
                          R"({"nodeType":"text","value":"a","marks":[],"data":{}},)"
                          R"({"nodeType":"text","value":"b","marks":[],"data":{}}]}])");
        // LINK, the bare string and the entry without a type are skipped; BOLD, ITALIC, BOLD
        // remain in that order. A decoration that is no object is thus ignored, whereas one whose
        // type is a number fails in conversionTypeFailures.
        QTest::newRow("marks filtered, order and duplicates kept")
            << QByteArray(R"([{"type": "TEXT", "textData": {"text": "t", "decorations":
                              [{"type": "BOLD"}, {"type": "LINK"}, "BOLD", {}, {"type": "ITALIC"}, {"type": "BOLD"}]}}])")
            << QByteArray(R"([{"nodeType":"text","value":"t","marks":[{"type":"bold"},{"type":"italic"},{"type":"bold"}],"data":{}}])");
        QTest::newRow("text without data")
            << QByteArray(R"([{"type": "TEXT"}])") << QByteArray(R"([{"nodeType":"text","value":"","marks":[],"data":{}}])");
        // The last node has no type and is dropped like an unmapped one. BULLETED_LIST is renamed
        // to unordered-list, not merely put in lower case.
        QTest::newRow("lists nest") << QByteArray(R"([{"type": "ORDERED_LIST", "nodes": [{"type": "LIST_ITEM"}]},
                                                     {"type": "BULLETED_LIST"}, {"nodes": []}])")
                                    << QByteArray(R"([{"nodeType":"ordered-list","data":{},"content":[)"
                                                  R"({"nodeType":"list-item","data":{},"content":[]}]},)"
                                                  R"({"nodeType":"unordered-list","data":{},"content":[]}])");
    }
    void convertsNodes() {
        // The result is compared as dumped text, so the order of the keys counts too: nodeType
        // comes first although it is not first in the alphabet, which needs a JSON type that keeps
        // insertion order.
        QFETCH(QByteArray, nodes);
        QFETCH(QByteArray, content);
        QCOMPARE(QByteArray::fromStdString(convertedNodes(nodes.constData()).dump()), content);
    }

    // A missing value gets a default, but a present value of the wrong type makes the whole
    // conversion fail. These rows put such a value at each level, from the node list down to a
    // single decoration.
    void conversionTypeFailures_data() {
        QTest::addColumn<QByteArray>("document");
        QTest::newRow("nodes not a list") << QByteArray(R"({"nodes": {}})");
        QTest::newRow("node not an object") << QByteArray(R"({"nodes": ["TEXT"]})");
        QTest::newRow("numeric type") << QByteArray(R"({"nodes": [{"type": 1}]})");
        QTest::newRow("level as text") << QByteArray(R"({"nodes": [{"type": "HEADING", "headingData": {"level": "2"}}]})");
        QTest::newRow("textStyle not an object")
            << QByteArray(R"({"nodes": [{"type": "PARAGRAPH", "paragraphData": {"textStyle": "x"}}]})");
        QTest::newRow("numeric text") << QByteArray(R"({"nodes": [{"type": "TEXT", "textData": {"text": 5}}]})");
        QTest::newRow("decorations not a list") << QByteArray(R"({"nodes": [{"type": "TEXT", "textData": {"decorations": {}}}]})");
        QTest::newRow("decoration type not a text")
            << QByteArray(R"({"nodes": [{"type": "TEXT", "textData": {"decorations": [{"type": 3}]}}]})");
        // The fault sits two levels down and must still end the conversion; no partly converted
        // document is returned.
        QTest::newRow("deep in a list") << QByteArray(R"({"nodes": [{"type": "BULLETED_LIST", "nodes": [{"type": "LIST_ITEM", "nodes": 3}]}]})");
    }
    void conversionTypeFailures() {
        QFETCH(QByteArray, document);
        const Json source = Json::parse(document.toStdString());
        QVERIFY_THROWS_EXCEPTION(Failure, ApiToContentfulConverter::convertDocument(source));
        // The same input through convertedBody gives an empty result and no exception, so its
        // caller can test the value.
        QVERIFY(!convertedBody(source));
    }

    void emptyDocumentAndPurity() {
        // A document without "nodes" is not an error; it converts to an empty document.
        QCOMPARE(QByteArray::fromStdString(ApiToContentfulConverter::convertDocument(Json::object()).dump()),
                 QByteArray(R"({"nodeType":"document","data":{},"content":[]})"));
        const Json post = m_fixtures.message("blog_posts/v1/find")["richContent"];
        // Copied before the conversions, to show afterwards that the input was left as it was.
        const Json copy = post;
        QVERIFY(ApiToContentfulConverter::convertDocument(post) == ApiToContentfulConverter::convertDocument(post));
        QVERIFY(post == copy);
    }

    // The view's rows of the fixture: every kind, quotes through the alias, text escaped.
    void documentRows() {
        // Must come before layoutRows: the converter writes BLOCKQUOTE, and the rows below are
        // expected to have the kind "blockquote".
        registerConvertedDocumentAliases();
        const Json post = m_fixtures.message("blog_posts/v1/find")["richContent"];
        QVariantMap doc = json::toVariant(ApiToContentfulConverter::convertDocument(post)).toMap();
        const QVariantList rows = presenter::richdoc::layoutRows(doc);
        QStringList kinds;
        for (const QVariant& r : rows) kinds << r.toMap()["kind"].toString();
        // Lists are flattened to one row per item, so the four list-item rows in the middle come
        // from more than one list.
        QCOMPARE(kinds, QStringList({"heading", "paragraph", "heading", "list-item", "list-item", "list-item", "list-item",
                                     "blockquote", "blockquote", "heading", "paragraph"}));
        QCOMPARE(rows[1].toMap()["html"].toString(),
                 QStringLiteral("Liderar é <b>cuidar</b>, <i>ouvir</i> e <u>acompanhar</u>."));
        // Row 5 is the third list item but the first numbered one, so the count starts with its
        // own list and ignores the bullets before it.
        QCOMPARE(rows[5].toMap()["marker"].toString(), QStringLiteral("1."));
        QCOMPARE(rows[3].toMap()["marker"].toString(), QStringLiteral("•"));
        // A text node directly under the document still yields a row, and its angle brackets are
        // escaped, so the markup is shown as letters and no image is fetched.
        const QVariantMap script{{"nodeType", "document"},
                                 {"content", QVariantList{QVariantMap{{"nodeType", "text"}, {"value", "<img src=http://x/a.png>"}}}}};
        QCOMPARE(presenter::richdoc::layoutRows(script)[0].toMap()["html"].toString(), QStringLiteral("&lt;img src=http://x/a.png&gt;"));
    }

    void feedSplitsByType() {
        ExploreHomePageController page;
        // The testers watch the models while they fill, so they must be attached before callApi;
        // they report a model whose signals and row counts disagree.
        QAbstractItemModelTester articles(page.articleItems(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester videos(page.videoItems(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        page.callApi();
        QTRY_VERIFY(page.loaded());
        QCOMPARE(page.articleItems()->count(), 2);
        QCOMPARE(page.shortItems()->count(), 2);
        QCOMPARE(page.videoItems()->count(), 2);  // "Video" is not "video"
        QCOMPARE(page.videoItems()->get(0)["title"].toString(), QStringLiteral("Como cadastrar membros"));
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&skip=0&limit=100"));
        // A null id does not fail; it ends up as the word "null" in the route.
        QCOMPARE(ExploreHomePageController::routeOf(exploreItem({{"_id", nullptr}})), QStringLiteral("/app/explore/short/null"));
    }

    // A failed refresh shows the error box over lists already held; retry clears it.
    void feedFailureAndRetry() {
        ExploreHomePageController page;
        // A first good load fills the lists, which the failures below must leave alone.
        page.callApi();
        QTRY_VERIFY(page.loaded());
        m_gw.reply("GET", "explore/v1/list", GatewayReply::failure("Feed fora do ar"));
        QSignalSpy dialogs(ErrorSink::instance(), &ErrorSink::dialogRequested);
        page.callApi();
        QTRY_COMPARE(page.errorText(), QStringLiteral("Feed fora do ar"));
        // The page shows this failure itself, so no dialog may appear on top of it.
        QCOMPARE(dialogs.size(), 0);
        // A reply that arrives well but has a text where "duration" should be a number. It gives
        // an error naming that field.
        m_gw.reply("GET", "explore/v1/list", GatewayReply::envelope(Json{{"items", Json::array({Json{{"type", "video"}, {"duration", "x"}}})},
                                                                      {"totalCount", 1}, {"totalPages", 1}}));
        page.callApi();
        // Compared without waiting: callApi clears the old error before the new reply comes in.
        // The next line then waits for the new error.
        QCOMPARE(page.errorText(), QString());
        QTRY_COMPARE(page.errorText(), DataFormatError("duration").message());
        QCOMPARE(page.videoItems()->count(), 2);  // the lists stay as they were
        // Puts the normal feed back, so a later request in this program does not get the broken
        // one.
        m_gw.reply("GET", "explore/v1/list", m_fixtures.reply("explore/v1/list"));
    }

    void articleBody() {
        ArticleExplorePageController page;
        const ListResponse<ExploreEntity> feed = ListResponse<ExploreEntity>::fromMap(m_fixtures.message("explore/v1/list"));
        page.setRecord(QVariant::fromValue(feed.items[0]));
        // An empty bodyFailure means that the content was converted and can be shown.
        QCOMPARE(page.bodyFailure(), QString());
        QCOMPARE(page.document()["content"].toList().size(), 4);
        QCOMPARE(page.dateText(), QStringLiteral("01/12/2026"));
        QCOMPARE(presenter::RichDocumentAliases::instance().resolve("BLOCKQUOTE"), QStringLiteral("blockquote"));
        page.setRecord(QVariant::fromValue(feed.items[1]));  // content is no JSON document
        QCOMPARE(page.bodyFailure(), QStringLiteral("Não foi possível exibir este conteúdo."));
        // This content is valid JSON but a list and not an object, and it is refused like a text
        // that is no JSON at all.
        page.setRecord(QVariant::fromValue(exploreItem({{"content", "[1, 2]"}})));
        QVERIFY(!page.bodyFailure().isEmpty());
        // The new record has no date, so the text is empty and does not keep the date of the first
        // article.
        QCOMPARE(page.dateText(), QString());
    }

    void shortStory() {
        QSignalSpy back(presenter::KitState::instance(), &presenter::KitState::backRequested);
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        {
            ShortExplorePageController page;
            page.setRecord(QVariant::fromValue(exploreItem({{"duration", 15}})));
            // The item gives seconds and the page counts milliseconds: 15 becomes 15000.
            QCOMPARE(page.storyMs(), 15000);
            page.videoLength(4000);
            QCOMPARE(page.storyMs(), 15000);  // the item's duration wins
            // A short downward drag and a mainly sideways one are not enough to leave the page.
            page.dragEnded(30, 20);
            page.dragEnded(200, 90);  // sideways
            QCOMPARE(back.size(), 0);
            // In Qt the y axis points down, so -120 is an upward drag. This drag and the end of
            // the story both follow, yet just one back request may go out, or the user would be
            // taken back two pages.
            page.dragEnded(10, -120);
            page.storyEnded();
            QCOMPARE(back.size(), 1);  // leaves once
        }
        ShortExplorePageController zero;
        // A duration of 0 counts as not given, so the story has no length until the player reports
        // one; the 6200 is then taken as it is, already in milliseconds.
        zero.setRecord(QVariant::fromValue(exploreItem({{"duration", 0}})));
        QCOMPARE(zero.storyMs(), 0);
        zero.videoLength(6200);
        QCOMPARE(zero.storyMs(), 6200);
        zero.videoFailed();
        // A repeated failure adds neither a second toast nor a second step back.
        zero.videoFailed();
        QCOMPARE(toasts.size(), 1);
        QCOMPARE(toasts[0][0].toString(), QStringLiteral("Falha ao carregar o vídeo"));
        // One request came from the first page and one from this failure, as the spy covers both
        // pages.
        QCOMPARE(back.size(), 2);
    }

    void videoPlayer() {
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        VideoExplorePageController page;
        page.setRecord(QVariant::fromValue(exploreItem({{"type", "video"}})));
        QCOMPARE(page.speeds().size(), 8);
        // 3.0 is not among the offered speeds, so the call changes nothing and the speed stays at
        // 1.0.
        page.setSpeed(3.0);
        QCOMPARE(page.speed(), 1.0);
        page.setSpeed(0.25);
        QCOMPARE(page.speed(), 0.25);
        // A failure before the video has loaded raises a toast, and a second report of it stays
        // silent.
        page.videoFailed("no route");
        page.videoFailed("no route");
        QCOMPARE(toasts.size(), 1);
        page.videoLoaded();
        QVERIFY(!page.ready());  // a failed load stays on the progress indicator
        VideoExplorePageController playing;
        playing.videoLoaded();
        // Once the video has loaded, a failure is kept as playbackError for the page to show; the
        // toast count stays at the one from the first controller.
        playing.videoFailed("Decodificação falhou");
        QCOMPARE(playing.playbackError(), QStringLiteral("Decodificação falhou"));
        QCOMPARE(toasts.size(), 1);
        // Hours appear when there are some, and the minutes then get two digits: 3725 s is 3600 +
        // 120 + 5, hence 1:02:05.
        QCOMPARE(VideoExplorePageController::timeText(65000), QStringLiteral("1:05"));
        QCOMPARE(VideoExplorePageController::timeText(3725000), QStringLiteral("1:02:05"));
    }

    // The clock under the video: at the last frame the position reads the clip's length.
    void videoTimeReadsWholeSeconds_data() {
        QTest::addColumn<qint64>("position");
        QTest::addColumn<qint64>("duration");
        QTest::addColumn<QString>("text");
        // A frame at 24 fps lasts about 42 ms, so the last one starts at 11958. Cutting off the
        // fraction would show 0:11 beside a length of 0:12; rounding to the nearest second gives
        // 0:12 for both.
        QTest::newRow("last frame of 12 s at 24 fps") << qint64(11958) << qint64(12000) << QStringLiteral("0:12");
        // Rounding up would give 0:13 here, so the nearest second is the rule that satisfies both
        // rows.
        QTest::newRow("length a little over") << qint64(12005) << qint64(12012) << QStringLiteral("0:12");
        // Rounding has to come before the split into minutes: 59920 ms becomes 60 s and then 1:00,
        // where the other order could give 0:60. The next row checks the same carry into the
        // hours.
        QTest::newRow("last frame of 59.96 s") << qint64(59920) << qint64(59960) << QStringLiteral("1:00");
        QTest::newRow("an hour less a frame") << qint64(3599958) << qint64(3600000) << QStringLiteral("1:00:00");
        QTest::newRow("start") << qint64(0) << qint64(0) << QStringLiteral("0:00");
    }
    void videoTimeReadsWholeSeconds() {
        QFETCH(qint64, position);
        QFETCH(qint64, duration);
        QFETCH(QString, text);
        // Position and length are formatted separately and must give the same text, so the clock
        // ends on the length it displays.
        QCOMPARE(VideoExplorePageController::timeText(position), text);
        QCOMPARE(VideoExplorePageController::timeText(duration), text);
    }
};

VELMAR_TEST_MAIN(TestExplorePages)
#include "tst_explore_pages.moc"
