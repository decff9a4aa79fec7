#include "tests/support/test_support.h"

#include "core/features/apis/card_api.h"
#include "core/features/apis/api.h"
#include "core/shared/domain/failure.h"
#include "tests/support/record_checks.h"
#include "tests/support/sample_service.h"

using namespace velmar;
using velmar::test::GatewayReply;

namespace {
// Built afresh on each call, so a test may change its copy freely. It has no colour, owner or
// story, which lets the tests check absent fields.
Json sampleCardMap() {
    return Json{{"_id", "c1"},
                {"cardType", "QUICK_DIAGNOSTIC"},
                {"front", Json{{"title", "Equipe"}, {"checklist", Json::array({"a", "b"})}}},
                {"back", Json{{"tips", Json::array()}, {"whyUse", "Prevenir"}}}};
}
}  // namespace

// Training cards as the service sends them, and the deck listing.
class TestCardRecords : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // Qt Test calls this before each test function and, for a test with data, before each row.
    void init() { m_service.reset(); }

    void readsACard() {
        const CardEntity card = CardEntity::fromMap(sampleCardMap());
        QCOMPARE(card.id, std::optional<QString>("c1"));
        // An absent colour becomes an empty text and not an absent value.
        QCOMPARE(card.color, QString());  // drawn in the fallback colour
        QCOMPARE(card.front.checklist, std::optional<QStringList>({"a", "b"}));
        QCOMPARE(card.back.examplePractical, QString());  // "" while the other back texts stay absent
        QVERIFY(!card.back.conclusion && !card.back.moral);
        QCOMPARE(card.back.tips, std::optional<QStringList>(QStringList{}));  // [] is not absent
        QVERIFY(!card.front.story);
        QVERIFY(test::roundTrips<CardEntity>(card.toMap()));
        // The identifier was read from "_id" but is written back as "id" only.
        QVERIFY(card.toMap()["id"] == Json("c1"));
        QVERIFY(!card.toMap().contains("_id"));

        Json both = sampleCardMap();
        // With both spellings present, the plain "id" wins over "_id".
        both["id"] = "c2";
        QCOMPARE(CardEntity::fromMap(both).id, std::optional<QString>("c2"));
        // Only the identifier takes the underscore variant.
        both["_owner"] = "u1";
        both["_createdAt"] = "2026";
        const CardEntity underscored = CardEntity::fromMap(both);
        QVERIFY(!underscored.owner && !underscored.createdAt);

        // An absent list and an empty one differ.
        Json noTips = sampleCardMap();
        // Leaves the rest of the card untouched, so the inequality below can only come from the
        // missing list.
        noTips["back"].erase("tips");
        QVERIFY(!(CardEntity::fromMap(noTips) == card));
        QVERIFY(card.toString().startsWith("CardEntity(cardType: QUICK_DIAGNOSTIC, front: CardFrontEntity(title: Equipe"));
    }

    void malformedCardsFail_data() {
        QTest::addColumn<QByteArray>("patch");
        // In a JSON merge patch null removes the key, so this row tests a card with no front at
        // all.
        QTest::newRow("no front") << QByteArray(R"({"front": null})");
        QTest::newRow("back not an object") << QByteArray(R"({"back": "texto"})");
        // Nested objects are merged, so only the title changes and the checklist stays valid.
        QTest::newRow("numeric title") << QByteArray(R"({"front": {"title": 3}})");
        QTest::newRow("tips not texts") << QByteArray(R"({"back": {"tips": [1]}})");
        QTest::newRow("checklist not a list") << QByteArray(R"({"front": {"checklist": "a"}})");
        QTest::newRow("numeric colour") << QByteArray(R"({"color": 255})");
    }
    void malformedCardsFail() {
        QFETCH(QByteArray, patch);
        Json map = sampleCardMap();
        // Applies one defect to an otherwise good card, so the failure can be put down to that
        // defect.
        map.merge_patch(Json::parse(patch.toStdString()));
        if (map.contains("front") && map["front"].is_null()) map.erase("front");
        // Exceptions derived from Failure are accepted as well.
        QVERIFY_THROWS_EXCEPTION(Failure, CardEntity::fromMap(map));
    }

    // One bad card fails the deck; the listing asks once and keeps at most 60.
    void deckListing() {
        // First the service's default reply, to see that a normal deck is read.
        const ListResponse<CardEntity> deck = test::await(Api::card().list(QStringLiteral("QUESTION_ANSWER")));
        QVERIFY(!deck.items.isEmpty());
        // The service pages by the query: a deck of 75 answers the first 60 asked for.
        m_gw.on("GET", "cards/v1/list", [this](const test::GatewayRequest& r) {
            Json page = m_fixtures.message("cards/v1/list", "deck75");
            Json items = Json::array();
            // Stops at the end of the deck or at the limit, whichever comes first: skip 0 and
            // limit 60 on 75 cards return cards 0 to 59. Both parameters must be in the query, as
            // std::stoul throws on text without a number.
            for (size_t i = std::stoul(r.param("skip")); i < page["items"].size() && items.size() < std::stoul(r.param("limit")); ++i)
                items.push_back(page["items"][i]);
            page["items"] = items;
            return GatewayReply::envelope(page);
        });
        QCOMPARE(test::await(Api::card().list(QStringLiteral("QUESTION_ANSWER"))).items.size(), 60);
        // Compares the whole query text, so the order of the parameters counts too.
        QCOMPARE(QString::fromStdString(m_gw.lastRequest().query), QStringLiteral("origin=app&skip=0&limit=60&type=QUESTION_ANSWER"));
        m_gw.reply("GET", "cards/v1/list", m_fixtures.reply("cards/v1/list", "malformed"));
        // The message must name "back", the field that could not be read. Here the listing is
        // asked for without a card type.
        QCOMPARE(test::failureOf(Api::card().list(std::nullopt)), DataFormatError("back").message());
        m_gw.reply("GET", "cards/v1/list", GatewayReply::failure("Baralho indisponível"));
        // The service's own message reaches the caller unchanged.
        QCOMPARE(test::failureOf(Api::card().list(std::nullopt)), QStringLiteral("Baralho indisponível"));
    }
};

VELMAR_TEST_MAIN(TestCardRecords)
#include "tst_card_records.moc"
