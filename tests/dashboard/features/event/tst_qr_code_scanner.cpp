/*
 * Feeds scanned texts to the QR code page controller and checks which sheet it asks for, what that
 * sheet holds and whether a request reaches the sample gateway. Each test builds its own
 * controller and attaches signal spies before calling handleQRCode, since some sheets come at once
 * and others only after a reply. The current church lives in a process-wide store, so init() sets
 * it again before each test function and each data row. A last pair of slots checks how a
 * validation time is turned into local text.
 */
#include "tests/support/test_support.h"

#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/event/qr_code_scanner_page_controller.h"
#include "tests/support/sample_service.h"

#include <QSignalSpy>

#include <ctime>

using namespace velmar;
using velmar::event::QRCodeScannerPageController;
using velmar::test::GatewayReply;

namespace {
// A version 4 UUID: the third group starts with 4 and the fourth with 8. The failing rows change
// just these digits, 4a3b to 1a3b for the version and 8c2d to 7c2d for the variant.
const QString kAdmission = QStringLiteral("9a8b7c6d-5e4f-4a3b-8c2d-1e0f9a8b7c6d");
}

// The class declares no fields of its own; m_service, m_gw and m_fixtures come from the private
// base.
class TestQrCodeScanner : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    void init() {
        m_service.reset();
        // The id ibe-001 is the one the request body must carry as "church". Setting it here also
        // undoes refusalAndMissingChurch, which clears the store.
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", std::nullopt));
    }

    // Which sheet a scanned text opens, and whether the service is asked.
    void scannedTextEndsInASheet_data() {
        QTest::addColumn<QString>("scanned");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("sent");
        QTest::addColumn<QString>("message");
        const QString prefix = QRCodeScannerPageController::kPrefix;
        QTest::newRow("admission") << prefix + kAdmission << "result" << true << "O ingresso foi validado com sucesso. O participante pode entrar no evento.";
        // An empty message means the text is not compared. The row still proves that the id is
        // sent as scanned, because the body is checked against the upper case text.
        QTest::newRow("upper case uuid") << prefix + kAdmission.toUpper() << "result" << true << "";
        // With the right prefix but a bad id the "result" sheet opens with an error and no request
        // is sent; a text without the exact prefix opens the "invalid" sheet instead.
        QTest::newRow("version 1 uuid") << prefix + "9a8b7c6d-5e4f-1a3b-8c2d-1e0f9a8b7c6d" << "result" << false << "QR Code inválido";
        QTest::newRow("wrong variant") << prefix + "9a8b7c6d-5e4f-4a3b-7c2d-1e0f9a8b7c6d" << "result" << false << "QR Code inválido";
        QTest::newRow("trailing blank") << prefix + kAdmission + " " << "result" << false << "QR Code inválido";
        // Kept apart from the blank because in a regular expression $ also matches before a final
        // line break, so a pattern ending in $ alone would let this text through.
        QTest::newRow("trailing line break") << prefix + kAdmission + "\n" << "result" << false << "QR Code inválido";
        QTest::newRow("prefix in upper case") << "TICKET_VELMAR_" + kAdmission << "invalid" << false << "";
        QTest::newRow("web address") << "https://example.org" << "invalid" << false << "";
        QTest::newRow("leading blank") << " " + prefix + kAdmission << "invalid" << false << "";
    }
    void scannedTextEndsInASheet() {
        QFETCH(QString, scanned);
        QFETCH(QString, kind);
        QFETCH(bool, sent);
        QFETCH(QString, message);
        QRCodeScannerPageController page;
        QSignalSpy sheets(&page, &QRCodeScannerPageController::sheetRequested);
        QSignalSpy stops(&page, &QRCodeScannerPageController::cameraStopRequested);
        page.handleQRCode(scanned);
        // The reply needs the event loop, so this waits; the checks below rely on the sheet having
        // arrived.
        QTRY_COMPARE(sheets.count(), 1);
        const QVariantMap sheet = sheets.at(0).at(0).toMap();
        QCOMPARE(sheet.value("kind").toString(), kind);
        QCOMPARE(sheet.value("code").toString(), scanned);
        if (!message.isEmpty()) QCOMPARE(sheet.value("message").toString(), message);
        QCOMPARE(m_gw.requestCount(), size_t(sent ? 1 : 0));
        // The camera is asked to stop just for codes that go to the service; a text refused
        // locally leaves it running.
        QCOMPARE(stops.count(), sent ? 1 : 0);
        if (sent) {
            const Json body = Json::parse(m_gw.lastRequest().body);
            // 14 is the length of the prefix, so mid(14) leaves the bare UUID. A prefix of another
            // length needs this number changed too.
            QCOMPARE(QString::fromStdString(body["ticketIndividualId"].get<std::string>()), scanned.mid(14));
            QVERIFY(body["church"] == Json("ibe-001"));
            QCOMPARE(sheet.value("participant").toString(), QStringLiteral("Maria Souza"));
            QCOMPARE(sheet.value("event").toString(), QStringLiteral("Conferência de Jovens 2027"));
        }
        // Validation is over, but the page stays busy until sheetClosed is called, which is what
        // keeps further codes out while the sheet is open.
        QVERIFY(page.isProcessing());
        QVERIFY(!page.isValidating());
    }

    // While a code is handled or its sheet is open, nothing else is taken; closing goes on.
    void busyScannerDropsCodes() {
        QRCodeScannerPageController page;
        QSignalSpy sheets(&page, &QRCodeScannerPageController::sheetRequested);
        QSignalSpy starts(&page, &QRCodeScannerPageController::cameraStartRequested);
        const QString code = QRCodeScannerPageController::kPrefix + kAdmission;
        page.handleQRCode(code);
        // Checked without waiting: the flag must be set before handleQRCode returns, or the second
        // call below would get in.
        QVERIFY(page.isValidating());
        page.handleQRCode(code);  // a second code of the same detection
        QTRY_COMPARE(sheets.count(), 1);
        page.handleQRCode("https://example.org");  // sheet still open
        // Gives a wrongly accepted code time to show up, so that the unchanged counts below mean
        // something.
        QTest::qWait(20);
        QCOMPARE(sheets.count(), 1);
        QCOMPARE(m_gw.requestCount(), size_t(1));
        page.sheetClosed("result");
        // Closing the "result" sheet restarts the camera, since the validation had stopped it.
        QCOMPARE(starts.count(), 1);
        QVERIFY(!page.isProcessing());
        page.handleQRCode("https://example.org");
        QCOMPARE(sheets.count(), 2);
        page.sheetClosed("invalid");
        QCOMPARE(starts.count(), 1);  // the camera kept running
    }

    void refusalAndMissingChurch() {
        m_gw.reply("POST", "ticket_detail_individual/v1/validate",
                   m_fixtures.reply("ticket_detail_individual/v1/validate", "refused", "POST"));
        QRCodeScannerPageController page;
        QSignalSpy sheets(&page, &QRCodeScannerPageController::sheetRequested);
        page.handleQRCode(QRCodeScannerPageController::kPrefix + kAdmission);
        QTRY_COMPARE(sheets.count(), 1);
        QCOMPARE(sheets.at(0).at(0).toMap().value("success").toBool(), false);
        QCOMPARE(sheets.at(0).at(0).toMap().value("message").toString(), QStringLiteral("Este ingresso já foi validado"));

        ChurchSMStore::instance()->setCurrent(std::nullopt);
        QRCodeScannerPageController alone;
        QSignalSpy aloneSheets(&alone, &QRCodeScannerPageController::sheetRequested);
        // The refused validation above has already been counted, so the test compares with this
        // number and not with zero.
        const size_t before = m_gw.requestCount();
        alone.handleQRCode(QRCodeScannerPageController::kPrefix + kAdmission);
        // No waiting here: without a church the sheet is requested inside the call, before any
        // network use.
        QCOMPARE(aloneSheets.count(), 1);
        QVERIFY(aloneSheets.at(0).at(0).toMap().value("message").toString().contains("igreja"));
        QCOMPARE(m_gw.requestCount(), before);
    }

    // An instant with "Z" or an offset is shown in the local zone (pinned here, so the test can
    // tell a conversion from none); a zone-less text is already local.
    void validationTimeShownLocally_data() {
        QTest::addColumn<QString>("validatedAt");
        QTest::addColumn<QString>("shown");
        // São Paulo is three hours behind UTC, so 21:10Z reads 18:10. In the next row 21:10+01:00
        // is 20:10Z and reads 17:10.
        QTest::newRow("UTC instant") << "2026-12-15T21:10:00.000Z" << "2026-12-15 18:10:00";
        QTest::newRow("offset") << "2026-12-15T21:10:00+01:00" << "2026-12-15 17:10:00";
        QTest::newRow("zone-less") << "2026-12-15T21:10:00" << "2026-12-15 21:10:00";
        // An empty text becomes a dash, while a text that is no date comes back unchanged.
        QTest::newRow("empty") << "" << "-";
        QTest::newRow("no date") << "agora" << "agora";
    }
    void validationTimeShownLocally() {
        QFETCH(QString, validatedAt);
        QFETCH(QString, shown);
        const QByteArray zone = qgetenv("TZ");
        qputenv("TZ", "America/Sao_Paulo");
        // The C library keeps the zone it has read, so tzset() must follow each change of TZ.
        tzset();
        const QString text = QRCodeScannerPageController::validatedAtText(validatedAt);
        // The zone is put back before the comparison, because a failing QCOMPARE returns at once
        // and would leave later tests in the pinned zone.
        if (zone.isEmpty()) qunsetenv("TZ");
        else qputenv("TZ", zone);
        tzset();
        QCOMPARE(text, shown);
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in this .cpp and
// not in a header.
VELMAR_TEST_MAIN(TestQrCodeScanner)
#include "tst_qr_code_scanner.moc"
