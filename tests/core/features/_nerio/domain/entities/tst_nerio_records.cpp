/*
 * Covers the assistant's messages from two sides: maps parsed directly, and replies fetched
 * through the list use case against a sample service. The direct tests build their input with
 * nerioMessage, which starts from a minimal valid message and changes only the fields under test.
 * The endpoint test registers a fixture reply, runs the call to its end and compares either the
 * resulting list or the failure text. The service is started once and reset before each test, so a
 * reply set by one row does not serve the next.
 */
#include "tests/support/test_support.h"

#include "core/features/_nerio/data/repositories/list_message_nerio_factory.h"
#include "core/features/_nerio/domain/entities/list_nerio_entity.h"
#include "tests/support/record_checks.h"
#include "tests/support/sample_service.h"

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// Lays the given fields over a minimal message that parses, so a failing row can be blamed on the
// field it names. A key that is already there is replaced, and a new one is added.
Json nerioMessage(Json fields) {
    Json m{{"_id", "m1"}, {"role", "assistant"}, {"content", Json::array()}, {"metadata", Json::object()}};
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        // The text "<drop>" removes the key, which differs from setting null: {"content":
        // "<drop>"} yields a message without content, {"content": null} one whose content is null.
        // Both cases have a row of their own.
        if (it.value().is_string() && it.value() == "<drop>") m.erase(it.key());
        else m[it.key()] = it.value();
    }
    return m;
}
}  // namespace

// The assistant's messages as the service sends them, and the one use case of its endpoints.
class TestNerioRecords : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    // Qt Test runs init before each test function and before each data row, so the rows of
    // repliesOfTheEndpoints start from a reset service.
    void init() { m_service.reset(); }

    void readsAMessage() {
        const MessageNerio bare = MessageNerio::fromMap(nerioMessage(Json::object()));
        QCOMPARE(bare.id, std::optional<QString>("m1"));
        QCOMPARE(bare.createdAt, QString());
        QCOMPARE(bare.role, QStringLiteral("assistant"));
        QVERIFY(bare.content.isEmpty() && !bare.attachments);
        // A message with the assistant role but an empty content list is not yet an answer; the
        // full message below, which has content, is one.
        QVERIFY(!bare.isAnswer());  // no part yet

        // Fills the optional fields and uses all three part types at once. Image parts are nested
        // twice: the part's "imageUrl" holds an object with its own type and a further "imageUrl",
        // which carries the address and the detail. That is why the checks read
        // imageUrl->imageUrl.detail. The base already has "_id" as "m1", so adding "id" as "m2"
        // leaves both keys present.
        const MessageNerio full = MessageNerio::fromMap(nerioMessage(Json{
            {"id", "m2"}, {"_createdDate", "2026-12-16T10:00:00Z"}, {"attachments", Json::array({Json{{"file", "f"}}})},
            {"metadata", Json{{"b", 1}, {"a", Json::array({1, 2})}}},
            {"content", Json::array({Json{{"type", "text"}, {"text", Json{{"value", "Olá"}}}},
                                     Json{{"type", "image_url"},
                                          {"imageUrl", Json{{"type", "image_url"},
                                                            {"imageUrl", Json{{"url", "https://x.example.org/a.png"}, {"detail", "low"}}}}}},
                                     Json{{"type", "image_file"},
                                          {"imageFile", Json{{"type", "image_file"}, {"imageFile", Json{{"fileId", "file-1"}}}}}},
                                     Json{{"type", "text"}}})}}));
        QCOMPARE(full.id, std::optional<QString>("m2"));  // "id" wins over "_id"
        QCOMPARE(full.createdAt, QStringLiteral("2026-12-16T10:00:00Z"));
        QCOMPARE(full.content.size(), 4);
        QCOMPARE(full.content[0].shownText(), QStringLiteral("Olá"));
        // Annotations are optional: a text without them leaves the field unset instead of holding
        // an empty list.
        QVERIFY(!full.content[0].text->annotations);
        QCOMPARE(full.content[1].imageUrl->imageUrl.detail, std::optional<QString>("low"));
        QCOMPARE(full.content[2].imageFile->imageFile.fileId, QStringLiteral("file-1"));
        QCOMPARE(full.content[3].shownText(), QString());  // a text part without text
        QCOMPARE(full.attachments->size(), 1);
        QVERIFY(full.isAnswer());
        QVERIFY(test::roundTrips<MessageNerio>(full.toMap()));
        // Only the first key of each field is written back.
        const Json written = full.toMap();
        QVERIFY(!written.contains("_id") && !written.contains("_createdDate"));
        QCOMPARE(QString::fromStdString(written["createdAt"].get<std::string>()), full.createdAt);
        // Metadata compares by its entries, whatever their order.
        QVERIFY(MessageNerio::fromMap(nerioMessage(Json{{"metadata", Json{{"a", 1}, {"b", 2}}}})) ==
                MessageNerio::fromMap(nerioMessage(Json{{"metadata", Json{{"b", 2}, {"a", 1}}}})));
        // The kind of object was not sent, so it prints as null, while createdAt comes from
        // "_createdDate".
        QVERIFY(full.toString().startsWith("MessageNerio(id: m2, object: null, createdAt: 2026-12-16T10:00:00Z,"));
    }

    void malformedMessagesFail_data() {
        QTest::addColumn<QByteArray>("fields");
        QTest::newRow("no content") << QByteArray(R"({"content": "<drop>"})");
        QTest::newRow("null content") << QByteArray(R"({"content": null})");
        QTest::newRow("no metadata") << QByteArray(R"({"metadata": "<drop>"})");
        // A time in seconds is not turned into text; createdAt has to arrive as a text.
        QTest::newRow("numeric createdAt") << QByteArray(R"({"createdAt": 1765879200})");
        QTest::newRow("numeric role") << QByteArray(R"({"role": 1})");
        QTest::newRow("content part not an object") << QByteArray(R"({"content": ["text"]})");
        QTest::newRow("image without its inner address")
            << QByteArray(R"({"content": [{"type": "image_url", "imageUrl": {"type": "image_url"}}]})");
        QTest::newRow("attachment that is a text") << QByteArray(R"({"attachments": ["a"]})");
        QTest::newRow("annotations not a list") << QByteArray(R"({"content": [{"type": "text", "text": {"annotations": {}}}]})");
    }
    void malformedMessagesFail() {
        QFETCH(QByteArray, fields);
        QVERIFY_THROWS_EXCEPTION(std::exception, MessageNerio::fromMap(nerioMessage(Json::parse(fields.toStdString()))));
    }

    // A message made on the device keeps the typed text untouched, outer spaces included. Its
    // metadata is written as null, and fromMap refuses that just as it refuses a missing one, so a
    // local message can't be restored from its own map.
    void localMessagesHaveNoMetadata() {
        const MessageNerio mine = MessageNerio::ofUser(QStringLiteral("  Olá Nerio  "));
        QVERIFY(mine.isUser());
        QCOMPARE(mine.content.size(), 1);
        QCOMPARE(mine.content.first().shownText(), QStringLiteral("  Olá Nerio  "));
        QVERIFY(mine.toMap()["metadata"].is_null());
        QVERIFY_THROWS_EXCEPTION(std::exception, MessageNerio::fromMap(mine.toMap()));
    }

    // The fixture column picks a variant of the endpoint's stored reply, with "" for the plain
    // one. The two failing rows differ in origin: one expects the text carried by the error
    // envelope, the other the text of a format error raised because "extra" is missing.
    void repliesOfTheEndpoints_data() {
        QTest::addColumn<QString>("fixture");
        QTest::addColumn<int>("messages");  // -1: the call fails with `failure`
        QTest::addColumn<QString>("failure");
        QTest::newRow("answered") << "" << 2 << "";
        QTest::newRow("still waiting") << "waiting" << 1 << "";
        QTest::newRow("error envelope") << "error" << -1 << "Conversa não encontrada.";
        QTest::newRow("no extra") << "no-extra" << -1 << DataFormatError("extra").message();
    }
    void repliesOfTheEndpoints() {
        QFETCH(QString, fixture);
        QFETCH(int, messages);
        QFETCH(QString, failure);
        // The reply is registered before the use case runs, since the gateway has been started
        // with replies set by the test.
        m_gw.reply("GET", "nerio/v1/list-messages",
                   m_fixtures.reply("nerio/v1/list-messages", fixture.toStdString(), "get"));
        auto call = makeRemoteListMessageNerio(Json{{"id", "thr-001"}}).exec();
        if (messages < 0) {
            try {
                test::await(std::move(call));
                QFAIL("the reply was accepted");
            } catch (const std::exception& e) {
                // The message holds accented letters, so what() is decoded as UTF-8 before the
                // comparison.
                QCOMPARE(QString::fromUtf8(e.what()), failure);
            }
            return;
        }
        const ListNerioEntity list = test::await(std::move(call));
        QCOMPARE(list.message.size(), messages);
        QCOMPARE(list.id, QStringLiteral("thr-001"));
        QCOMPARE(list.firstId, QStringLiteral("msg-001"));
        QVERIFY(!list.hasMore);
        // The list is written under the singular key "message", with as many entries as were read.
        QCOMPARE(list.toMap()["message"].size(), size_t(messages));
    }

    void extraNeedsItsTexts_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::newRow("no id") << QByteArray(R"({"firstId": "a", "lastId": "b"})");
        QTest::newRow("no lastId") << QByteArray(R"({"id": "t", "firstId": "a"})");
        QTest::newRow("numeric id") << QByteArray(R"({"id": 7, "firstId": "a", "lastId": "b"})");
        QTest::newRow("hasMore as text") << QByteArray(R"({"id": "t", "firstId": "a", "lastId": "b", "hasMore": "yes"})");
    }
    void extraNeedsItsTexts() {
        QFETCH(QByteArray, extra);
        // The item list is empty and valid, so only the extra part can cause the failure.
        QVERIFY_THROWS_EXCEPTION(std::exception, ListNerioEntity::fromReply(Json::array(), Json::parse(extra.toStdString())));
        // The three texts are required but hasMore is not: null reads as false, whereas the text
        // "yes" in the last row is refused.
        const ListNerioEntity ok =
            ListNerioEntity::fromReply(Json::array(), Json{{"id", "t"}, {"firstId", "a"}, {"lastId", "b"}, {"hasMore", nullptr}});
        QVERIFY(!ok.hasMore);
    }
};

VELMAR_TEST_MAIN(TestNerioRecords)
#include "tst_nerio_records.moc"
