/*
 * Checks the ticket record and the sales statistics, from JSON to fields and back. Small maps
 * written in place cover fallback keys, defaults and wrong kinds, while stored messages supply
 * full lists and reports. Written maps are compared by size, key order and null entries, because
 * readers depend on that shape as well as on the values. Inputs of the wrong kind must raise
 * DataFormatError in both records.
 */
#include "tests/support/test_support.h"

#include "core/features/ticket/domain/entities/ticket.h"
#include "core/features/ticket/domain/entities/ticket_statistics.h"
#include "core/shared/domain/failure.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestTicketRecords : public QObject {
    Q_OBJECT
private slots:
    void ticketReadsFallbacksAndDefaults() {
        const Ticket empty = Ticket::fromMap(Json::object());
        // Gaps are read in two ways: texts and the amount fall back to empty and 0, while the
        // fields checked below stay unset, so "not sent" differs from a sent zero or false.
        QVERIFY(empty.title.isEmpty() && empty.owner.isEmpty() && empty.createdAt.isEmpty());
        QCOMPARE(empty.amount, 0);
        QVERIFY(!empty.capacity && !empty.limitPerCheckout && !empty.remaining && !empty.sold);
        QVERIFY(!empty.church && !empty.visibility && !empty.id);

        const Ticket t = Ticket::fromMap(Json{{"id", "a"}, {"_id", "b"}, {"createdAt", nullptr},
                                              {"_createdDate", "2026-01-01"}, {"_owner", "u"}, {"capacity", 10.7}});
        QCOMPARE(t.id, std::optional<QString>("a"));
        // A null createdAt does not stop the search; reading moves on to "_createdDate".
        QCOMPARE(t.createdAt, QStringLiteral("2026-01-01"));
        QCOMPARE(t.owner, QStringLiteral("u"));
        // A fractional count is cut, so 10.7 becomes 10.
        QCOMPARE(t.capacity, std::optional<qint64>(10));
        QCOMPARE(Ticket::fromMap(Json{{"_id", "b"}}).id, std::optional<QString>("b"));
    }

    void ticketWrongKindsFail_data() {
        QTest::addColumn<Json>("map");
        // The amount must arrive as a number; text such as "15,00" is not converted.
        QTest::newRow("text amount") << Json{{"amount", "15,00"}};
        QTest::newRow("number title") << Json{{"title", 1}};
        QTest::newRow("text capacity") << Json{{"capacity", "10"}};
    }
    void ticketWrongKindsFail() {
        QFETCH(Json, map);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, Ticket::fromMap(map));
    }

    void ticketMapKeepsNullsAndReadsBack() {
        const Json list = test::FixtureStore().message("ticket/v1/dashboard-list");
        const Ticket second = Ticket::fromMap(list["items"][1]);
        QVERIFY(!second.limitPerCheckout);
        const Json map = second.toMap();
        // Unset optionals are written too, so the count stays at 16 although this ticket has no
        // checkout limit.
        QCOMPARE(map.size(), size_t(16));
        QVERIFY(map["limitPerCheckout"].is_null());
        QVERIFY(map["id"] == Json("tk-002"));
        // Reading the written map must give an equal ticket, which means the nulls come back as
        // unset optionals.
        QCOMPARE(Ticket::fromMap(map), second);
        QCOMPARE(Ticket::fromMap(list["items"][2]).amount, 19990);  // sent as 19990.0
        QVERIFY(second.toString().startsWith("Ticket(title: Segundo lote, description: , amount: 6990,"));
    }

    void statisticsRead() {
        const TicketStatistics s = TicketStatistics::fromMap(test::FixtureStore().message("ticket/v1/statistics"));
        QCOMPARE(s.summary.totalRevenue, 150000);
        QCOMPARE(s.summary.overallOccupancyRate, 45.0);
        QCOMPARE(s.ticketsStats.size(), 2);
        QCOMPARE(s.ticketsStats[1].occupancyRate, 100.0);
        QCOMPARE(s.paymentStatusStats.pending.percentage, 20.0);
        QCOMPARE(s.paymentMethodStats.size(), 3);
        // The third payment group has no method. It stays in the list with an unset method and is
        // written back with null.
        QVERIFY(!s.paymentMethodStats[2].method);
        QCOMPARE(s.totalParticipants, 57);

        const Json map = s.toMap();
        QStringList keys;
        for (auto it = map.begin(); it != map.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"summary", "ticketsStats", "paymentStatusStats", "paymentMethodStats",
                                    "totalOrders", "totalParticipants"}));
        QVERIFY(map["paymentMethodStats"][2]["method"].is_null());
        // The rate stays a floating-point number when written, even though 45.0 is whole; becoming
        // an integer would change the JSON type.
        QVERIFY(map["summary"]["overallOccupancyRate"].is_number_float());
        // Key order is fixed inside the nested summary too, beginning with this key.
        QCOMPARE(map["summary"].begin().key(), std::string("totalTicketsAvailable"));
        QCOMPARE(map["ticketsStats"][0].size(), size_t(13));
    }

    void emptyStatisticsAreZero() {
        // This message is a report without sales; its lists are empty and its counts and rate are
        // zero.
        const TicketStatistics s = TicketStatistics::fromMap(test::FixtureStore().message("ticket/v1/statistics@empty"));
        QCOMPARE(s.summary.totalTicketsSold, 0);
        QCOMPARE(s.summary.overallOccupancyRate, 0.0);
        QVERIFY(s.ticketsStats.isEmpty() && s.paymentMethodStats.isEmpty());
        QCOMPARE(s.paymentStatusStats.paid.count, 0);
        QCOMPARE(s.totalOrders, 0);
    }

    void statisticsWrongKindsFail_data() {
        QTest::addColumn<Json>("map");
        QTest::newRow("count as text") << Json{{"totalOrders", "3"}};
        QTest::newRow("text for an object") << Json{{"summary", "x"}};
        // The fault sits one level down, so this row shows that errors in nested records reach the
        // caller as the same DataFormatError.
        QTest::newRow("object for a number") << Json{{"summary", {{"totalRevenue", Json::object()}}}};
        // The list itself is of the right kind, but its element is a text where an object is
        // needed.
        QTest::newRow("list of texts") << Json{{"ticketsStats", {"a"}}};
    }
    void statisticsWrongKindsFail() {
        QFETCH(Json, map);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, TicketStatistics::fromMap(map));
    }
};

VELMAR_TEST_MAIN(TestTicketRecords)
#include "tst_ticket_records.moc"
