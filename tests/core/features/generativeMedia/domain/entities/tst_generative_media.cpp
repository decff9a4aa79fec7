/*
 * Reads generated-media records and the service's generation and status replies from JSON, then
 * checks equality, written keys and rejected input. The media record and the status reply treat
 * dates differently, so each is tested with the same "_createdDate" key.
 */
#include "tests/support/test_support.h"

#include "core/features/generativeMedia/domain/entities/generative_media.h"
#include "tests/support/record_checks.h"

using namespace velmar;

class TestGenerativeMedia : public QObject {
    Q_OBJECT
private slots:
    // Metadata is a value: the same entries in another order are the same record.
    void metadataComparesByContent() {
        const GenerativeMedia a = GenerativeMedia::fromMap(Json::parse(R"({"_id": "g", "metadata": {"a": 1, "b": [2]}})"));
        const GenerativeMedia b = GenerativeMedia::fromMap(Json::parse(R"({"_id": "g", "metadata": {"b": [2], "a": 1}})"));
        QVERIFY(a == b);
        QCOMPARE(qHash(a), qHash(b));
        // One changed metadata value makes the records differ, and so does metadata that is
        // missing altogether.
        QVERIFY(!(a == GenerativeMedia::fromMap(Json::parse(R"({"_id": "g", "metadata": {"a": 2, "b": [2]}})"))));
        QVERIFY(!(a == GenerativeMedia::fromMap(Json::parse(R"({"_id": "g"})"))));
        QVERIFY(test::roundTrips<GenerativeMedia>(Json::parse(R"({"_id": "g", "status": "completed", "metadata": {"seed": 3}})")));
    }

    void writtenKeysAndTextForm() {
        const GenerativeMedia g = GenerativeMedia::fromMap(Json::parse(R"({"_id": "g1", "prompt": "Sol", "_createdDate": "c"})"));
        // The whole dumped text is compared, so key order counts as well as key names. The values
        // read from "_id" and "_createdDate" are written as "id" and "createdAt". Absent texts
        // come out as "", but the absent URL and metadata as null.
        QCOMPARE(QString::fromStdString(g.toMap().dump()),
                 R"({"userId":"","churchId":"","prompt":"Sol","mediaType":"","status":"","taskId":"","generatedUrl":null,)"
                 R"("metadata":null,"id":"g1","createdAt":"c","updatedAt":""})");
        QVERIFY(g.toString().startsWith(QStringLiteral("GenerativeMedia(userId: , churchId: , prompt: Sol, ")));
    }

    // A status reads its dates from their own keys only and keeps them absent otherwise.
    void statusDatesStayAbsent() {
        // "_createdDate" gives the media record its creation date but is ignored here, so the date
        // stays unset instead of becoming an empty text.
        const StatusResponse s = StatusResponse::fromMap(Json::parse(R"({"taskId": "t", "_createdDate": "c"})"));
        QVERIFY(!s.createdAt);
        QVERIFY(!s.updatedAt);
        QCOMPARE(s.success, false);
        const GenerationResponse r = GenerationResponse::fromMap(Json::parse(R"({"success": true, "taskId": "t"})"));
        QVERIFY(!r.estimatedTime);
        QCOMPARE(r.taskId, QStringLiteral("t"));
    }

    void wrongKindsFail() {
        // Metadata must be a JSON object when present; a list is refused although it is valid
        // JSON.
        QVERIFY_THROWS_EXCEPTION(std::exception, GenerativeMedia::fromMap(Json::parse(R"({"metadata": [1]})")));
        QVERIFY_THROWS_EXCEPTION(std::exception, GenerativeMedia::fromMap(Json::parse(R"({"prompt": 1})")));
        QVERIFY_THROWS_EXCEPTION(std::exception, StatusResponse::fromMap(Json::parse(R"({"success": "yes"})")));
    }
};

VELMAR_TEST_MAIN(TestGenerativeMedia)
#include "tst_generative_media.moc"
