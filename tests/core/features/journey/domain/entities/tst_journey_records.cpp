/*
 * Pins down how journey tracks, stages, steps and user progress are read from JSON by fromMap,
 * written by toMap, compared and printed. Payloads are either built inline, to test one rule at a
 * time, or taken from FixtureStore, whose dashboard list of stages serves two of the slots. Qt
 * Test runs a slot once for each row of the function that has the same name plus _data. The slots
 * share no state, but the fixture checks go by position, so reordering the stages in the fixture
 * breaks them.
 */
#include "tests/support/test_support.h"

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/data/list_response.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestJourneyRecords : public QObject {
    Q_OBJECT
private slots:
    // A reference comes whole, as an id text, or not at all.
    void referencesInAllThreeForms_data() {
        // The church column holds raw JSON text, so that one column can carry an object, a quoted
        // id or null. QFETCH has to use these same names and types.
        QTest::addColumn<QByteArray>("church");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("name");
        QTest::newRow("object") << QByteArray(R"({"_id": "ibe-001", "name": "IBE"})") << "ibe-001" << "IBE";
        QTest::newRow("id text") << QByteArray(R"("ibe-001")") << "ibe-001" << "";
        QTest::newRow("null") << QByteArray("null") << "" << "";
    }
    void referencesInAllThreeForms() {
        QFETCH(QByteArray, church);
        QFETCH(QString, id);
        QFETCH(QString, name);
        const JourneyTrack t = JourneyTrack::fromMap(Json{{"title", "T"}, {"church", Json::parse(church.toStdString())}});
        QCOMPARE(t.church.id, id);
        QCOMPARE(t.church.name, name);
        const JourneyStage s = JourneyStage::fromMap(Json{{"track", "jt-1"}, {"church", Json::parse(church.toStdString())}});
        // The stage's track arrives as a bare id text in every row. Its id is optional, while a
        // church id is a plain text that is empty when absent, hence the two kinds of comparison.
        QCOMPARE(s.track.id, std::optional<QString>("jt-1"));
        QCOMPARE(s.church.id, id);
    }

    void emptyTrackAndPlainKeysOnly() {
        const JourneyTrack empty = JourneyTrack::fromMap(Json::object());
        QCOMPARE(empty.title, QString());
        QVERIFY(!empty.cover && !empty.id && !empty.visibility && !empty.mustFollowOrder);
        // The church reference accepts "_id", but the track itself does not: with only underscored
        // keys its id and creation time must stay absent.
        const JourneyTrack underscored = JourneyTrack::fromMap(Json{{"_id", "jt-x"}, {"_createdDate", "2026-01-01"}});
        QVERIFY(!underscored.id);
        QVERIFY(!underscored.createdAt);
    }

    void ordersTruncateAndStepListsStayApart() {
        const ListResponse<JourneyStage> page = ListResponse<JourneyStage>::fromMap(
            test::FixtureStore().message("journey_stages/v1/dashboard-list"), &JourneyStage::fromMap);
        QCOMPARE(page.items.size(), 4);
        QCOMPARE(page.items[0].order, std::optional<qint64>(3));
        QCOMPARE(page.items[2].order, std::optional<qint64>(2));  // sent as 2.9
        QVERIFY(!page.items[3].order);                            // none, not 0
        // A text element is a step with only that id.
        QCOMPARE(page.items[0].steps->size(), 2);
        QCOMPARE(page.items[0].steps->at(0).id, std::optional<QString>("jp-009"));
        QVERIFY(page.items[0].steps->at(0).title.isEmpty());
        // An empty list and a missing one are different values: the third stage has an empty list,
        // the fourth has none. Writing them as an array and as null carries the difference through
        // a save and reload.
        QVERIFY(page.items[2].steps && page.items[2].steps->isEmpty());
        QVERIFY(!page.items[3].steps);
        QVERIFY(page.items[3].toMap()["steps"].is_null());
        QVERIFY(page.items[2].toMap()["steps"].is_array());
        QCOMPARE(JourneyStep::fromMap(Json::object()).order, 0);
        // Decimals are cut toward zero, not rounded down, so -1.7 gives -1 and not -2. A missing
        // step order gives 0, whereas a stage keeps it absent.
        QCOMPARE(JourneyStep::fromMap(Json{{"order", -1.7}}).order, -1);
    }

    void stepContentMustBeAnObject() {
        const Json content{{"html", "<p>x</p>"}, {"minutes", 10}};
        const JourneyStep s = JourneyStep::fromMap(Json{{"content", content}});
        QVERIFY(*s.content == content);
        QVERIFY_THROWS_EXCEPTION(std::exception, JourneyStep::fromMap(Json{{"content", "html"}}));
    }

    void wrongKindsFailTheRead_data() {
        QTest::addColumn<QByteArray>("payload");
        QTest::newRow("number title") << QByteArray(R"({"title": 5})");
        QTest::newRow("text switch") << QByteArray(R"({"skippable": "true"})");
        QTest::newRow("number church") << QByteArray(R"({"church": 7})");
        QTest::newRow("text order") << QByteArray(R"({"order": "2"})");
        QTest::newRow("steps not a list") << QByteArray(R"({"steps": {}})");
    }
    void wrongKindsFailTheRead() {
        QFETCH(QByteArray, payload);
        // Payloads have to be valid JSON, because parse throws a std::exception too and the row
        // would then pass without reaching the reader.
        QVERIFY_THROWS_EXCEPTION(std::exception, JourneyStage::fromMap(Json::parse(payload.toStdString())));
    }

    void roundTripEqualityAndText() {
        const ListResponse<JourneyStage> page = ListResponse<JourneyStage>::fromMap(
            test::FixtureStore().message("journey_stages/v1/dashboard-list"), &JourneyStage::fromMap);
        for (const JourneyStage& s : page.items) {
            const JourneyStage again = JourneyStage::fromMap(s.toMap());
            QCOMPARE(again, s);
            // Records that compare equal must also hash equal, or lookups in a QHash or QSet would
            // miss them.
            QCOMPARE(qHash(again), qHash(s));
        }
        JourneyStage swapped = page.items[0];
        // Only the copy is reversed, so any difference comes from the order of the steps. This
        // needs a stage whose two steps differ from each other.
        std::reverse(swapped.steps->begin(), swapped.steps->end());
        QVERIFY(!(swapped == page.items[0]));
        QVERIFY(page.items[1].toString().startsWith("JourneyStage(title: Boas-vindas, description: Primeiro contato, track: JourneyTrack(title: "));
        QVERIFY(JourneyStep::fromMap(Json{{"title", "A"}}).toString().startsWith("JourneyStep(title: A, description: null, order: 0"));
        QVERIFY(JourneyTrack::fromMap(Json::object()).toString().endsWith("owner: null)"));
    }

    void progressReadsTextsAndPosition() {
        const Json items = test::FixtureStore().message("journey_user_progress/v1/list-by-church")["items"];
        const JourneyUserProgress p = JourneyUserProgress::fromMap(items[0]);
        QCOMPARE(p.enrolledAt, QStringLiteral("2026-11-10T12:00:00Z"));
        QVERIFY(p.currentPosition["stage"] == Json("js-002"));
        QVERIFY(JourneyUserProgress::fromMap(items[1]).currentPosition.empty());
        QVERIFY_THROWS_EXCEPTION(std::exception, JourneyUserProgress::fromMap(Json{{"completed", true}}));
    }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included after the class, under a
// name that follows the file's name.
VELMAR_TEST_MAIN(TestJourneyRecords)
#include "tst_journey_records.moc"
