/*
 * Checks how an Event is read from Json, with its nested church and address, then written back,
 * compared, hashed and copied. Tables supply the forms the nested records may take and the kinds
 * that must be refused; the round trip and the copy start from a stored gateway message. Unlike
 * the church inside it, an Event reads its own id under the plain key alone.
 */
#include "tests/support/test_support.h"

#include "core/features/event/domain/entities/event.h"
#include "core/shared/domain/failure.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestEventRecords : public QObject {
    Q_OBJECT
private slots:
    // Church and address come as an id, a whole object, null or nothing; the church is never none.
    void nestedChurchAndAddress_data() {
        QTest::addColumn<Json>("church");
        QTest::addColumn<Json>("address");
        QTest::addColumn<QString>("churchId");
        QTest::addColumn<QString>("churchName");
        QTest::addColumn<bool>("hasAddress");
        QTest::addColumn<QString>("addressId");
        QTest::newRow("ids as text") << Json("ibe-001") << Json("addr-1") << "ibe-001" << "" << true << "addr-1";
        QTest::newRow("objects") << Json{{"_id", "ibe-002"}, {"name", "IBE"}}
                                 << Json{{"id", "addr-2"}, {"city", "Campinas"}} << "ibe-002" << "IBE" << true << "addr-2";
        // Null shows the difference between the two: the church becomes an empty record, while the
        // address has no value.
        QTest::newRow("null") << Json(nullptr) << Json(nullptr) << "" << "" << false << "";
        // An empty object still counts as an address, only one without an id, so hasAddress is
        // true here and false in the null row.
        QTest::newRow("empty objects") << Json::object() << Json::object() << "" << "" << true << "";
    }
    void nestedChurchAndAddress() {
        QFETCH(Json, church);
        QFETCH(Json, address);
        QFETCH(QString, churchId);
        QFETCH(QString, churchName);
        QFETCH(bool, hasAddress);
        QFETCH(QString, addressId);
        const Event e = Event::fromMap(Json{{"title", "Culto"}, {"church", church}, {"address", address}});
        QCOMPARE(e.church.id, churchId);
        QCOMPARE(e.church.name, churchName);
        QCOMPARE(e.address.has_value(), hasAddress);
        // The address may be present without an id, so the missing id is compared as "". Without
        // an address the map must still carry the key, with null.
        if (hasAddress) QCOMPARE(e.address->id.value_or(QString()), addressId);
        else QVERIFY(e.toMap()["address"].is_null());
        // The church goes out as an object whichever form it came in, a bare id included.
        QVERIFY(e.toMap()["church"].is_object());
    }

    void readsPlainKeysAndDefaults() {
        // All four keys carry an underscore, and none of them is taken as a fallback, so the
        // fields stay without a value.
        const Event e = Event::fromMap(Json{{"_id", "x"}, {"_owner", "u"}, {"_createdAt", "t"}, {"_updatedDate", "t"}});
        QVERIFY(!e.id && !e.owner && !e.createdAt && !e.updatedAt);
        QVERIFY(e.paymentMethod.isEmpty());
        QVERIFY(!e.visibility && !e.pausedEvent && !e.showSubscribers && !e.guestAssignedTickets);
        QVERIFY(e.status.isEmpty() && e.title.isEmpty());
        QVERIFY(!e.reservationTimeInMinutes);
    }

    void wrongKindsFail_data() {
        QTest::addColumn<Json>("map");
        QTest::newRow("number title") << Json{{"title", 5}};
        QTest::newRow("text flag") << Json{{"visibility", "true"}};
        // Minutes must be a whole number: 15.5 is refused, not cut to 15.
        QTest::newRow("decimal minutes") << Json{{"reservationTimeInMinutes", 15.5}};
        QTest::newRow("number church") << Json{{"church", 7}};
        QTest::newRow("list address") << Json{{"address", Json::array()}};
        QTest::newRow("number in methods") << Json{{"paymentMethod", {1}}};
        QTest::newRow("not an object") << Json("ev-001");
    }
    void wrongKindsFail() {
        QFETCH(Json, map);
        // Asks for DataFormatError and not just any exception, so an error of the Json library
        // that slipped through unconverted would fail the test.
        QVERIFY_THROWS_EXCEPTION(DataFormatError, Event::fromMap(map));
    }

    void mapOrderTextAndRoundTrip() {
        const Event e = Event::fromMap(test::FixtureStore().message("event/v1/find"));
        QCOMPARE(e.paymentMethod, QStringList({"creditCard", "pix", "boleto"}));
        QCOMPARE(e.reservationTimeInMinutes, std::optional<qint64>(15));
        const Json map = e.toMap();
        // The count and the positions below pin the layout of the map; a new field in Event shifts
        // them, and these numbers must then change too.
        QCOMPARE(map.size(), size_t(25));
        QStringList keys;
        for (auto it = map.begin(); it != map.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys.first(), "title");
        QCOMPARE(keys.indexOf("address"), 8);
        QCOMPARE(keys.indexOf("church"), 10);
        QCOMPARE(keys.indexOf("paymentMethod"), 17);
        QCOMPARE(keys.last(), "updatedAt");
        const Event back = Event::fromMap(map);
        QCOMPARE(back, e);
        QCOMPARE(qHash(back), qHash(e));
        QVERIFY(e.toString().startsWith("Event(title: Conferência de Jovens 2027, description: "));
        // An Event made without any input prints its missing links as "null" and not as empty
        // text.
        QVERIFY(Event{}.toString().contains("externalRegistrationUrl: null, onlineEventUrl: null"));
    }

    void copyKeepsWhatIsNotGiven() {
        const Event e = Event::fromMap(test::FixtureStore().message("event/v1/find"));
        // A false is a given value and is applied; only an optional without a value means "leave
        // as it is".
        const Event draft = e.copyWith({.visibility = false, .status = QStringLiteral("draft")});
        QCOMPARE(draft.title, e.title);
        QCOMPARE(draft.visibility, false);
        QCOMPARE(draft.id, e.id);
        QCOMPARE(draft.createdAt, e.createdAt);
        // The id and creation time are the same in both, so the inequality comes from the edited
        // fields.
        QVERIFY(draft != e);
        QCOMPARE(e.copyWith({}), e);
        // none keeps the current value: a copy cannot clear a field
        QCOMPARE(e.copyWith({.organizerEmail = std::nullopt}).organizerEmail, e.organizerEmail);
    }
};

VELMAR_TEST_MAIN(TestEventRecords)
#include "tst_event_records.moc"
