// Covers the ticket pages from their time rules to a QR image that is drawn and read back. The
// rules take the current time as an argument, so a fixed m_ticketsNow with offsets from
// ticketsAt() gives the same badges and refund windows on any day. The controller tests take
// orders from the page1 fixture, hand them over with setRecord() or foldBackResult(), and wait for
// a state, signal or dialog. ZX_USE_UTF8 must be defined before the ZXing header is included: it
// makes text() return a UTF-8 std::string, which the QR test needs.
#define ZX_USE_UTF8 1
#include "tests/support/test_support.h"
#include "tests/support/record_list_ids.h"
#include "tests/support/sample_service.h"

#include "tests/core/_app/user/member/member_list_checks.h"
#include "core/_app/user/tickets/contact_bottom_sheet_church_controller.h"
#include "core/_app/user/tickets/ticket_individual_details_page_controller.h"
#include "core/_app/user/tickets/ticket_rules.h"
#include "core/_app/user/tickets/tickets_details_user_page_controller.h"
#include "core/_app/user/tickets/tickets_user_page_controller.h"

#include "core/shared/presenter/components/qr_code.h"
#include "core/shared/stores/user_sm_store.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <ZXing/ReadBarcode.h>
#include <libical/ical.h>

using namespace velmar;
using namespace velmar::member;
using velmar::test::GatewayReply;

// The member's ticket orders: the time rules (badge, refund window), the map link and the
// calendar entry, the list's paging and fold-back, the order page's admissions and refund, and
// the admission's QR.
class TestMemberTickets : public QObject, private test::UsesSampleService {
    Q_OBJECT

    const QDateTime m_ticketsNow = QDateTime(QDate(2026, 6, 10), QTime(12, 0), Qt::UTC);

    // Negative seconds lie in the past. The text is ISO in UTC, so 3600 gives
    // 2026-06-10T13:00:00Z.
    QString ticketsAt(qint64 seconds) const { return m_ticketsNow.addSecs(seconds).toString(Qt::ISODate); }
    // Indexes and ids agree here: index 0 is td-u00, index 1 td-u01. The tests rely on index 0
    // being paid, 2 a PIX payment past its deadline and 3 refunded.
    TicketDetail sampleOrder(int index) {
        return TicketDetail::fromMap(m_fixtures.message("ticket_details/v1/list-by-user", "page1").at("items").at(index));
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        m_service.reset();
        m_gw.reply("GET", "ticket_details/v1/list-by-user", m_fixtures.reply("ticket_details/v1/list-by-user", "page1"));
        User ana;
        ana.id = "user-ana";
        ana.name = "Ana Souza";
        UserSMStore::instance()->setCurrentUser(ana);
    }

    void timingBadges_data() {
        QTest::addColumn<qint64>("startIn");  // seconds from now; the event lasts 3 hours
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("tone");
        // Time is told in the largest whole unit, rounded down: 25 hours is one day and an hour
        // over, so "1 dia"; 90 minutes below gives "1 hora".
        QTest::newRow("25 hours") << qint64(25 * 3600) << "Evento em 1 dia" << "amber";
        QTest::newRow("49 hours") << qint64(49 * 3600) << "Evento em 2 dias" << "amber";
        QTest::newRow("90 minutes") << qint64(90 * 60) << "Evento em 1 hora" << "amber";
        QTest::newRow("3 minutes") << qint64(180) << "Evento em 3 minutos" << "amber";
        // Not one full minute is left, so the text changes instead of saying 0 minutes.
        QTest::newRow("59 seconds") << qint64(59) << "Evento começando agora" << "amber";
        // Began an hour ago and, lasting three, ends in two.
        QTest::newRow("running") << qint64(-3600) << "Evento acontecendo agora" << "green";
        // Began four hours ago, so it ended one hour ago.
        QTest::newRow("over") << qint64(-4 * 3600) << "Evento finalizado" << "error";
    }
    void timingBadges() {
        QFETCH(qint64, startIn);
        QFETCH(QString, text);
        QFETCH(QString, tone);
        // Start and end move together, three hours apart, which lets one offset per row reach the
        // states before, during and after the event.
        const TimingBadge badge = timingBadge(ticketsAt(startIn), ticketsAt(startIn + 3 * 3600), m_ticketsNow);
        QCOMPARE(badge.text, text);
        QCOMPARE(badge.tone, tone);
        // A start that is not a date gives no badge text, even with a readable end.
        QCOMPARE(timingBadge(QStringLiteral("amanhã"), ticketsAt(3600), m_ticketsNow).text, QString());
    }

    void refundWindow_data() {
        QTest::addColumn<qint64>("boughtAgo");  // seconds; -1: no purchase time
        QTest::addColumn<qint64>("startIn");    // seconds; 0: a start that does not read
        QTest::addColumn<bool>("eligible");
        QTest::addColumn<QString>("message");
        // Typed as qint64 so that a product such as 10 * day fits its column: QTest checks the
        // type of each cell and does not convert a plain int.
        const qint64 day = 86400;
        // Two hours make no full day, so 7 - 0 leaves the full 7 days.
        QTest::newRow("2 hours ago") << qint64(7200) << 10 * day << true << "Você pode solicitar reembolso até 7 dias após a compra.";
        // 7 - 6 leaves 1, which also takes the singular "dia".
        QTest::newRow("6 days ago") << 6 * day << 10 * day << true << "Você pode solicitar reembolso até 1 dia após a compra.";
        // Counts as 7 whole days, so 7 - 7 leaves 0 and the order can still be refunded during
        // that last day. The next row, at 8 days, is past it.
        QTest::newRow("7 days 23 hours") << 7 * day + 23 * 3600 << 10 * day << true
                                         << "Você pode solicitar reembolso até 0 dia após a compra.";
        QTest::newRow("8 days ago") << 8 * day << 10 * day << false
                                    << "O período para solicitar reembolso expirou (7 dias após a compra).";
        // Bought a minute ago, so the purchase window is wide open and the nearness of the event
        // alone refuses the refund.
        QTest::newRow("48 h 30 min to start") << qint64(60) << qint64(48 * 3600 + 1800) << false
                                              << "Não é possível solicitar reembolso a menos de 48 horas do início do evento.";
        QTest::newRow("49 h to start") << qint64(60) << qint64(49 * 3600) << true << "Você pode solicitar reembolso até 7 dias após a compra.";
        // A start that cannot be read does not block the refund; the purchase date decides by
        // itself, 7 - 3 = 4.
        QTest::newRow("unreadable start") << 3 * day << qint64(0) << true << "Você pode solicitar reembolso até 4 dias após a compra.";
        // Without a purchase time there is no window to count, so the refund is refused and no
        // reason is given.
        QTest::newRow("no purchase time") << qint64(-1) << 10 * day << false << "";
    }
    void refundWindow() {
        QFETCH(qint64, boughtAgo);
        QFETCH(qint64, startIn);
        QFETCH(bool, eligible);
        QFETCH(QString, message);
        // Turns the table's markers into real inputs: a negative age becomes a missing purchase
        // time, and a zero start below becomes text that is no date.
        const std::optional<QString> bought = boughtAgo < 0 ? std::nullopt : std::optional<QString>(ticketsAt(-boughtAgo));
        const QString start = startIn == 0 ? QStringLiteral("em breve") : ticketsAt(startIn);
        const RefundPolicy policy = refundPolicy(bought, start, m_ticketsNow);
        QCOMPARE(policy.eligible, eligible);
        QCOMPARE(policy.message, message);
        // The card's visibility is separate from eligibility: it shows for each row, the refused
        // ones and the unreadable start included, because the card is where the reason is read.
        QCOMPARE(showsRefundCard(start, m_ticketsNow), true);
        // Started a minute ago, so the card is gone.
        QCOMPARE(showsRefundCard(ticketsAt(-60), m_ticketsNow), false);
    }

    void countsAndMapLinks() {
        // Zero takes the singular here; the plural begins at 2.
        QCOMPARE(ticketCountText(0), QStringLiteral("0 ingresso"));
        QCOMPARE(ticketCountText(1), QStringLiteral("1 ingresso"));
        QCOMPARE(ticketCountText(2), QStringLiteral("2 ingressos"));
        Address place;
        place.latitude = QStringLiteral("-23.56");
        place.longitude = QStringLiteral("-46.65");
        QVERIFY(ticketMapLink(place).endsWith(QStringLiteral("/maps/@-23.56,-46.65,337m,56.2y,64.14h,85.65t/data=")));
        // A latitude must be a plain number within range: 91 lies beyond the pole, and
        // "-23.5/../../x" begins like a number but would add path segments to the link. A bad
        // value gives no link, not a partly filled one.
        for (const QString& bad : {QStringLiteral("91"), QStringLiteral("-23.5/../../x"), QStringLiteral("")}) {
            place.latitude = bad;
            QCOMPARE(ticketMapLink(place), QString());
        }
        // A good latitude is put back so that the missing longitude is the sole reason for the
        // empty link.
        place.latitude = QStringLiteral("-23.56");
        place.longitude.reset();
        QCOMPARE(ticketMapLink(place), QString());
    }

    void calendarEntry() {
        Event event = sampleOrder(0).eventSaved;
        // Set explicitly because the entry's location is compared with the street address below.
        event.eventType = QStringLiteral("inPerson");
        const QByteArray text = eventCalendarEntry(event);
        // Parsed with libical instead of compared as text, since iCalendar folds long lines and
        // escapes commas; the parser undoes both, so the title and address can be compared as they
        // are.
        icalcomponent* calendar = icalparser_parse_string(text.constData());
        QVERIFY(calendar);
        icalcomponent* entry = icalcomponent_get_first_component(calendar, ICAL_VEVENT_COMPONENT);
        QVERIFY(entry);
        QCOMPARE(QString::fromUtf8(icalcomponent_get_summary(entry)), event.title);
        QCOMPARE(QString::fromUtf8(icalcomponent_get_location(entry)), event.address->full());
        // The Z marks UTC, so a calendar shows the right moment in whatever zone it is opened.
        QCOMPARE(QString::fromLatin1(icaltime_as_ical_string(icalcomponent_get_dtstart(entry))), QStringLiteral("20270212T220000Z"));
        // Frees the entry too, which belongs to its calendar. Neither it nor the strings read from
        // it may be used afterwards.
        icalcomponent_free(calendar);
        // With an end that is not a date no entry is made at all, even though the start is good.
        event.endDate = QStringLiteral("depois");
        QVERIFY(eventCalendarEntry(event).isEmpty());
    }

    void pagingAndFoldBack() {
        TicketsUserPageController page;
        QAbstractItemModelTester tester(page.list()->model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy loaded(page.list(), &presenter::PagedListController::pageLoaded);
        page.initState();
        QVERIFY(loaded.wait());
        QCOMPARE(page.list()->model()->count(), 30);
        QVERIFY(page.list()->showsLoadMore());
        const auto asked = m_gw.requestsTo("ticket_details/v1/list-by-user");
        QCOMPARE(asked.at(0).param("id") + "/" + asked.at(0).param("skip") + "/" + asked.at(0).param("limit"),
                 std::string("user-ana/0/30"));
        TicketDetail edited = sampleOrder(1);
        edited.paymentStatus = QStringLiteral("paid");
        page.foldBackResult(QVariant::fromValue(edited), QStringLiteral("td-u01"));
        // The label was not part of the edit: it is worked out again from the new paymentStatus
        // when the record is folded in.
        QCOMPARE(page.list()->model()->get(1).value("statusText").toString(), QStringLiteral("Pago"));
        // true stands for a removed order and takes out the row with that id, leaving 29 of 30.
        page.foldBackResult(true, QStringLiteral("td-u02"));
        QCOMPARE(page.list()->model()->count(), 29);
        QVERIFY(!test::rowIds(page.list()->model()).contains("td-u02"));
    }

    void rowTexts() {
        // Called without a page, with the time passed in, so the deadline check on the third order
        // does not depend on the day the test runs.
        const QVariantMap paid = TicketsUserPageController::rowTexts(sampleOrder(0), m_ticketsNow);
        QCOMPARE(paid.value("paid").toBool(), true);
        QCOMPARE(paid.value("registrationLine").toString(), QStringLiteral("place"));
        // A pending PIX past its deadline reads "Expirado"; the online event has no place line.
        const QVariantMap old = TicketsUserPageController::rowTexts(sampleOrder(2), m_ticketsNow);
        QCOMPARE(old.value("statusText").toString(), QStringLiteral("Expirado"));
        QCOMPARE(old.value("paid").toBool(), false);
        QCOMPARE(TicketsUserPageController::rowTexts(sampleOrder(3), m_ticketsNow).value("registrationLine").toString(),
                 QStringLiteral("online"));
        QCOMPARE(TicketsUserPageController::rowTexts(sampleOrder(2), m_ticketsNow).value("registrationLine").toString(), QString());
    }

    void aFailedListLoadLeaves() {
        // Replaces init()'s good reply before initState() asks, so the first load is the one that
        // fails.
        m_gw.reply("GET", "ticket_details/v1/list-by-user", GatewayReply::failure("Sem conexão"));
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        TicketsUserPageController page;
        page.initState();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Sem conexão"));
        QVERIFY(test::memberPageLeavesAfterDialog(dialogs));
    }

    void admissionsOfAnOrder() {
        // A refunded order without admissions says why.
        m_gw.reply("GET", "ticket_detail_individual/v1/list-by-ticket-detail",
                   GatewayReply::envelope({{"items", Json::array()}, {"totalCount", 0}, {"totalPages", 0}}));
        // Goes from "loading", which holds before the request is made, to "stopped" once the empty
        // reply is in. The title then comes from the order's payment, since there are no
        // admissions to show.
        TicketsDetailsUserPageController page;
        page.setRecord(QVariant::fromValue(sampleOrder(3)));
        QCOMPARE(page.ticketsState(), QStringLiteral("loading"));
        page.initState();
        QTRY_COMPARE(page.ticketsState(), QStringLiteral("stopped"));
        QCOMPARE(page.stoppedTitle(), QStringLiteral("Pagamento Transação estornada completamente"));
        // A paid order lists them, used ones marked.
        m_gw.reply("GET", "ticket_detail_individual/v1/list-by-ticket-detail",
                   m_fixtures.reply("ticket_detail_individual/v1/list-by-ticket-detail"));
        // A second controller, so the state the first one stopped in cannot leak into the paid
        // case. The reply is swapped before this one asks.
        TicketsDetailsUserPageController paid;
        paid.setRecord(QVariant::fromValue(sampleOrder(0)));
        paid.initState();
        QTRY_COMPARE(paid.ticketsState(), QStringLiteral("list"));
        QCOMPARE(paid.tickets().at(0).toMap().value("used").toBool(), true);
        QCOMPARE(paid.tickets().at(0).toMap().value("holder").toString(), QStringLiteral("de Maria Souza"));
        const auto asked = m_gw.requestsTo("ticket_detail_individual/v1/list-by-ticket-detail");
        // Admissions are asked for 60 at a time, twice the order list's 30.
        QCOMPARE(asked.back().param("limit"), std::string("60"));
        // Nothing names the transaction: "-", never a made-up number.
        TicketDetail bare = sampleOrder(0);
        // Either field could name the transaction, so both have to go before the "-" is expected.
        bare.lastTransaction.reset();
        bare.lastTransactionId.reset();
        // The help text and payment rows follow the new record at once, without another load.
        paid.setRecord(QVariant::fromValue(bare));
        QCOMPARE(paid.helpTransactionId(), QStringLiteral("-"));
        QVERIFY(paid.paymentRows().isEmpty());
    }

    void refundRequest() {
        m_gw.reply("POST", "ticket_details/v1/refund", m_fixtures.reply("ticket_details/v1/refund", "full", "POST"));
        TicketsDetailsUserPageController page;
        page.setRecord(QVariant::fromValue(sampleOrder(0)));
        QSignalSpy refunded(&page, &TicketsDetailsUserPageController::refunded);
        page.requestRefund();
        QVERIFY(refunded.wait());
        QCOMPARE(refunded.at(0).at(0).toString(), QStringLiteral("Reembolso solicitado com sucesso."));
        QCOMPARE(refunded.at(0).at(3).toLongLong(), qint64(2));
        // The order's id is the whole request; the client sends no amount.
        QCOMPARE(m_gw.requestsTo("ticket_details/v1/refund").at(0).body, std::string(R"({"ticketDetailId":"td-u00"})"));
        // A refusal shows the service's message under the refund title.
        m_gw.reply("POST", "ticket_details/v1/refund", GatewayReply::failure("Fora do prazo de reembolso"));
        // Created after the successful refund, so its count starts at zero for the refusal.
        QSignalSpy dialogs(presenter::ErrorSink::instance(), &presenter::ErrorSink::dialogRequested);
        page.requestRefund();
        QTRY_COMPARE(dialogs.count(), 1);
        QCOMPARE(dialogs.at(0).at(0).toString(), QStringLiteral("Erro ao Solicitar Reembolso"));
        QCOMPARE(dialogs.at(0).at(1).toString(), QStringLiteral("Fora do prazo de reembolso"));
        QCOMPARE(dialogs.at(0).at(2).toString(), QStringLiteral("OK"));
        // Still the one from the first request: a refusal reports through the dialog and must not
        // emit refunded as well.
        QCOMPARE(refunded.count(), 1);
    }

    void admissionQrDecodes() {
        const Json items = m_fixtures.message("ticket_detail_individual/v1/list-by-ticket-detail").at("items");
        TicketIndividualDetailsPageController page;
        page.setTicket(QVariant::fromValue(TicketDetailIndividual::fromMap(items.at(0))));
        QCOMPARE(page.qrText(), QStringLiteral("ticket_velmar_3f1b6d0e-8a7c-4b8e-9f21-1c2d3e4f5a6b"));
        presenter::QrStyle style;
        // Rounded shapes are harder for a reader than plain squares, so decoding this style shows
        // that the decoration leaves the code readable.
        style.roundModules = true;
        style.roundEyes = true;
        // One byte per pixel, as the Lum format below expects. Kept in a named variable because
        // ImageView does not copy the pixels, it points into this image.
        const QImage gray = presenter::renderQrImage(page.qrText(), 300, style).convertToFormat(QImage::Format_Grayscale8);
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::QRCode);
        // The line length is passed because QImage pads each line to a multiple of 4 bytes: a gray
        // line of 301 pixels takes 304. Assuming width alone would skew such a picture.
        const ZXing::Result read = ZXing::ReadBarcode(
            ZXing::ImageView(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum, gray.bytesPerLine()), hints);
        QCOMPARE(QString::fromStdString(read.text()), page.qrText());
        // The first admission of the fixture is a used one, so the details must say so at the end
        // of their rows.
        QCOMPARE(page.rows().last().toMap().value("label").toString(), QStringLiteral("Ingresso já validado"));
    }

    void contactLinksAreEncoded() {
        // "?" and "=" are encoded, so the text stays part of the address. Left as they are, they
        // would begin a header list and add a bcc to the message.
        QCOMPARE(ContactBottomSheetChurchController::mailLink(QStringLiteral("contato@igreja.org?bcc=x@y.z")),
                 QStringLiteral("mailto:contato@igreja.org%3Fbcc%3Dx@y.z"));
        // Spaces become %20, while the leading plus and the hyphen stay, as a tel: link allows
        // them.
        QCOMPARE(ContactBottomSheetChurchController::phoneLink(QStringLiteral("+55 11 99999-0000")),
                 QStringLiteral("tel:+55%2011%2099999-0000"));
        QCOMPARE(ContactBottomSheetChurchController::mailLink(QString()), QStringLiteral("mailto:"));
    }
};

VELMAR_TEST_MAIN(TestMemberTickets)
#include "tst_member_tickets.moc"
