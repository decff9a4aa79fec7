/*
 * Checks individual admissions and the reply to validating one. An admission is read with its
 * nested ticket type, without which the read fails, so even the smallest maps here carry one. The
 * slots cover fallback keys, the checked-in state worked out from the stored record, required
 * parts and a reply that holds little more than a message.
 */
#include "tests/support/test_support.h"

#include "core/features/ticketDetailIndividual/domain/entities/ticket_detail_individual.h"
#include "core/shared/data/list_response.h"
#include "core/shared/domain/failure.h"
#include "tests/support/gateway/fixture_store.h"

using namespace velmar;

class TestAdmissionRecords : public QObject {
    Q_OBJECT
private slots:
    void readsFallbackKeys() {
        const Json ticket{{"_id", "tk-1"}};
        const auto only = TicketDetailIndividual::fromMap(Json{{"_id", "a"}, {"_createdDate", "t0"}, {"ticketSaved", ticket}});
        QCOMPARE(only.id, std::optional<QString>("a"));
        QCOMPARE(only.createdAt, QStringLiteral("t0"));
        // Whichever key supplied the id, it is written as "id".
        QVERIFY(only.toMap()["id"] == Json("a"));
        const auto both = TicketDetailIndividual::fromMap(Json{{"id", "b"}, {"_id", "a"}, {"ticketSaved", ticket}});
        QCOMPARE(both.id, std::optional<QString>("b"));
        const auto none = TicketDetailIndividual::fromMap(Json{{"ticketSaved", ticket}});
        // Without either key the id is unset, while the missing creation date is empty text.
        QVERIFY(!none.id);
        QVERIFY(none.createdAt.isEmpty());
    }

    void checkedInOnlyWithAName() {
        const auto list = ListResponse<TicketDetailIndividual>::fromMap(
            test::FixtureStore().message("ticket_detail_individual/v1/dashboard-list"));
        QCOMPARE(list.items.size(), 4);
        QVERIFY(list.items[0].isValidated());   // "u-admin"
        // Null and empty text both count as not checked in, so testing for the presence of the
        // field would not be enough.
        QVERIFY(!list.items[1].isValidated());  // null
        QVERIFY(!list.items[2].isValidated());  // ""
        QCOMPARE(list.items[3].ticketSaved.title, QStringLiteral("Caravana"));
        QCOMPARE(TicketDetailIndividual::fromMap(list.items[0].toMap()), list.items[0]);
        QVERIFY(list.items[0].toString().startsWith("TicketDetailIndividual(name: Maria Souza, "));
    }

    void anAdmissionNeedsItsTicketType() {
        QVERIFY_THROWS_EXCEPTION(DataFormatError, TicketDetailIndividual::fromMap(Json{{"name", "Ana"}}));
        // An id text is not enough for the ticket type, although the event of an order may be sent
        // that way.
        QVERIFY_THROWS_EXCEPTION(DataFormatError, TicketDetailIndividual::fromMap(Json{{"ticketSaved", "tk-1"}}));
        // Here ticketSaved is an object, and the phone is sent as a number where text is expected.
        QVERIFY_THROWS_EXCEPTION(DataFormatError,
                                 TicketDetailIndividual::fromMap(Json{{"ticketSaved", Json::object()}, {"phone", 11}}));
    }

    void validationWithOnlyAMessage() {
        const auto r = TicketValidationResponse::fromMap(Json{{"message", "Validado"}});
        QCOMPARE(r.message, QStringLiteral("Validado"));
        QVERIFY(r.ticketIndividualId.isEmpty() && r.eventTitle.isEmpty() && r.validatedAt.isEmpty());
        // All eight keys are written even though only the message was received.
        QCOMPARE(r.toMap().size(), size_t(8));
        QVERIFY(r.toString().startsWith("TicketValidationResponse(message: Validado, ticketIndividualId: , "));
    }
};

VELMAR_TEST_MAIN(TestAdmissionRecords)
#include "tst_admission_records.moc"
