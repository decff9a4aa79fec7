/*
 * Checks ticket orders, with their nested event, church and buyer, and the refund reply. The
 * nested records are read from either an id or an object and are written back as full objects.
 * Further slots cover number handling, equality and hashing of the free-form extra data, and
 * inputs that must raise DataFormatError. Stored messages then run whole orders through the list
 * reader and back.
 */
#include "tests/support/test_support.h"

#include "core/features/ticketDetail/domain/entities/ticket_detail.h"
#include "core/shared/data/list_response.h"
#include "core/shared/domain/failure.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestTicketDetailRecords : public QObject {
    Q_OBJECT
private slots:
    // The saved event, church and buyer come as an id, an object or nothing, and are always there.
    void nestedRecords_data() {
        QTest::addColumn<Json>("value");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("title");
        // A bare text becomes the id, and the remaining fields keep their defaults, hence the
        // empty title.
        QTest::newRow("text") << Json("abc") << "abc" << "";
        QTest::newRow("object") << Json{{"id", "ev-9"}, {"title", "Culto"}} << "ev-9" << "Culto";
        QTest::newRow("absent") << Json(nullptr) << "" << "";
    }
    void nestedRecords() {
        QFETCH(Json, value);
        QFETCH(QString, id);
        QFETCH(QString, title);
        Json map = Json::object();
        // For the absent row the map stays empty, so the three keys are missing altogether and not
        // sent as null.
        if (!value.is_null()) map = Json{{"eventSaved", value}, {"churchSaved", value}, {"userSaved", value}};
        const TicketDetail t = TicketDetail::fromMap(map);
        // The event id is optional while the church and user ids are plain texts; value_or brings
        // them to the same form for the comparison.
        QCOMPARE(t.eventSaved.id.value_or(QString()), id);
        QCOMPARE(t.eventSaved.title, title);
        QCOMPARE(t.churchSaved.id, id);
        QCOMPARE(t.userSaved.id, id);
        // written whole, never as the text it came as
        QVERIFY(t.toMap()["eventSaved"].is_object());
        // The full 25 keys are written in all three rows, even when the event came as an id or was
        // absent.
        QCOMPARE(t.toMap()["eventSaved"].size(), size_t(25));
    }

    void readsNumbersAndPlainKeys() {
        const TicketDetail t = TicketDetail::fromMap(Json{{"_id", "td-1"}, {"numberOfTickets", 2.9}});
        // Orders read only the plain "id" key. Tickets accept "_id" as a fallback, but here it
        // leaves the id unset.
        QVERIFY(!t.id);
        QCOMPARE(t.numberOfTickets, 2);
        QCOMPARE(t.amount, 0);
        QCOMPARE(t.closed, false);
        QVERIFY(!t.extra && !t.lastTransaction);
        QCOMPARE(TicketDetail::fromMap(Json{{"amount", 1500}}).amount, 1500);
    }

    void extraComparesByContent() {
        Json reply{{"id", "td-1"}, {"extra", {{"a", 1}, {"b", {1, 2}}}}};
        const TicketDetail first = TicketDetail::fromMap(reply);
        // Changing the source map after the read must not reach the order, whose "a" stays 1.
        reply["extra"]["a"] = 2;  // the order holds its own copy
        QVERIFY(first.extra->value["a"] == Json(1));
        // The same keys in another order count as the same content, and equal orders must hash
        // alike or hashed containers would treat them as different.
        const TicketDetail reordered = TicketDetail::fromMap(Json{{"id", "td-1"}, {"extra", {{"b", {1, 2}}, {"a", 1}}}});
        QCOMPARE(reordered, first);
        QCOMPARE(qHash(reordered), qHash(first));
        // Order matters inside a list, unlike among keys: [1, 2] and [2, 1] make the orders
        // unequal.
        QVERIFY(TicketDetail::fromMap(Json{{"id", "td-1"}, {"extra", {{"a", 1}, {"b", {2, 1}}}}}) != first);
    }

    void wrongKindsFail_data() {
        QTest::addColumn<Json>("map");
        QTest::newRow("number status") << Json{{"paymentStatus", 1}};
        // The transaction must be an object. Unlike the event, church and buyer, it cannot be
        // given as an id text.
        QTest::newRow("text transaction") << Json{{"lastTransaction", "tran_1"}};
        QTest::newRow("list extra") << Json{{"extra", {1}}};
        // An event may be a text or an object, but a number is neither.
        QTest::newRow("number event") << Json{{"eventSaved", 3}};
    }
    void wrongKindsFail() {
        QFETCH(Json, map);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, TicketDetail::fromMap(map));
    }

    void fixtureOrdersReadBack() {
        const Json list = test::FixtureStore().message("ticket_details/v1/dashboard-list");
        const auto orders = ListResponse<TicketDetail>::fromMap(list);
        QCOMPARE(orders.items.size(), 5);
        const TicketDetail& card = orders.items[0];
        QCOMPARE(card.lastTransaction->installments, std::optional<qint64>(3));
        // The percentage keeps its fraction, unlike the ticket count, where 2.9 reads as 2.
        QCOMPARE(card.feePercentage, std::optional<double>(4.99));
        QCOMPARE(card.eventSaved.title, QStringLiteral("Conferência de Jovens 2027"));
        QCOMPARE(orders.items[4].numberOfTickets, 1);
        QCOMPARE(orders.items[4].eventSaved.id, std::optional<QString>("ev-001"));
        const Json map = card.toMap();
        // All 28 keys are written, beginning with "event".
        QCOMPARE(map.size(), size_t(28));
        QCOMPARE(map.begin().key(), std::string("event"));
        QCOMPARE(TicketDetail::fromMap(map), card);
        QVERIFY(card.toString().startsWith("TicketDetail(event: ev-001, eventSaved: Event(title: "));
    }

    void refundReadsZeroForAbsent() {
        const RefundResponse none = RefundResponse::fromMap(Json{{"message", "ok"}});
        QCOMPARE(none.refundAmount, 0);
        QCOMPARE(none.ticketsRefunded, 0);
        // The amount is cut, not rounded: 1234.9 gives 1234 and not 1235.
        QCOMPARE(RefundResponse::fromMap(Json{{"refundAmount", 1234.9}}).refundAmount, 1234);
        const RefundResponse r = RefundResponse::fromMap(test::FixtureStore().message("ticket_details/v1/refund-by-church.post"));
        QCOMPARE(r.ticketsRefunded, 3);
        QVERIFY(r.toString().startsWith("RefundResponse(message: Reembolso solicitado com sucesso, refundAmount: 14970"));
    }
};

VELMAR_TEST_MAIN(TestTicketDetailRecords)
#include "tst_ticket_detail_records.moc"
