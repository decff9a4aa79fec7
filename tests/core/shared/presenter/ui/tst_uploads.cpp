/*
 * Runs the media picker against a test gateway whose replies the tests set. An upload takes two
 * requests: the picker asks cloud/v1/get-upload-url for a target, then posts the file there as
 * multipart and takes the stored address from the reply. The tests read the requests back from the
 * gateway and the outcome from the picker's url, its delivered signal and the shared toast list.
 * Session, toasts and recorded requests outlive a single test, so init() sets them up again before
 * each test and data row.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/apis/api.h"
#include "core/shared/presenter/ui/media_kinds.h"
#include "core/shared/presenter/ui/media_picker_controller.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmar;
using velmar::presenter::MediaPickerController;
using velmar::presenter::UiFeedback;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

class TestUploads : public QObject, private test::UsesSampleService {
    Q_OBJECT

    const std::string kStored = "https://files.example.org/church/c1/foto.png";

    // The target already has a query, with an encoded plus (%2B) in it. uploadSequence() uses this
    // to see that the picker adds its own parameters behind it and neither decodes nor encodes the
    // existing ones again.
    std::string targetUrl() const { return "http://" + m_gw.host().toStdString() + "/upload-target?sig=a%2Bb&exp=9"; }
    void replySlots() {
        m_gw.reply("POST", "cloud/v1/get-upload-url",
                   GatewayReply::envelope(Json::array({{{"fileId", "f"}, {"url", targetUrl()}, {"mediaType", "image"},
                                                        {"mimeType", "image/png"}}})));
    }
    // The stored address sits under file.url. The 201 means the picker must accept a success
    // status other than 200.
    void replyStored() { m_gw.reply("POST", "/upload-target", GatewayReply::json({{"file", {{"url", kStored}}}}, 201)); }
    static QStringList toastTexts() {
        QStringList out;
        for (const QVariant& t : UiFeedback::instance()->toasts()) out.append(t.toMap().value("text").toString());
        return out;
    }

private slots:
    void initTestCase() { m_service.start(test::SampleService::Replies::SetByTest); }
    void init() {
        test::PlatformFakes::resetGlobals();
        UiFeedback::instance()->resetForTests();
        // Church c1 and user u1 have different ids, so the id in a request body shows which of the
        // two the picker took as the owner of the upload.
        churchSM()->setCurrent(ChurchIdentity{"c1", "central", "Central", QStringLiteral("#1565C0")});
        User user = User::fromMap(Json{{"_id", "u1"}, {"name", "Ana"}});
        user.accessToken = test::validJwt();
        userSM()->setCurrentUser(user);
        m_gw.clearRequests();
    }

    // Address request, multipart body, progress, the stored address, and nothing of the session
    // on the upload request.
    void uploadSequence() {
        replySlots();
        replyStored();
        MediaPickerController picker;
        picker.setKind("image");
        // typeProfile decides whose id is sent: church gives c1 here, user gives u1 in
        // userProfileUploadsToTheUser().
        picker.setProperty("type", "album");
        picker.setProperty("typeProfile", "church");
        QSignalSpy delivered(&picker, &MediaPickerController::delivered);
        QList<qreal> progress;
        connect(&picker, &MediaPickerController::uploadProgressChanged, this, [&] { progress.append(picker.uploadProgress()); });
        const QByteArray bytes(300 * 1024, 'x');

        // The ending is upper case in both the name and the extension, yet the type must come out
        // as image/png. The name itself is sent as given.
        const QString stored = test::await(picker.uploadSequence(bytes, "foto.PNG", "PNG"));
        QCOMPARE(stored, QString::fromStdString(kStored));
        QCOMPARE(picker.url(), stored);
        QCOMPARE(delivered.count(), 1);
        QCOMPARE(delivered.first().first().toString(), stored);

        const Json body = m_gw.requestsTo("cloud/v1/get-upload-url").at(0).json();
        QStringList keys;
        for (const auto& [k, v] : body.items()) keys.append(QString::fromStdString(k));
        // The keys are compared as a list, so they must arrive in this order and with no extra
        // one, not merely be present.
        QCOMPARE(keys, QStringList({"id", "typeProfile", "type", "folderId", "filesData", "isPrivate", "newVersion"}));
        QVERIFY(body["id"] == Json("c1"));
        QVERIFY(body["typeProfile"] == Json("church"));
        QVERIFY(body["type"] == Json("album"));
        // An upload without a folder still sends the key, as JSON null; the second request spells
        // it as the text null in its query.
        QVERIFY(body["folderId"].is_null());
        QVERIFY(body["isPrivate"] == Json(false));
        QVERIFY(body["newVersion"] == Json(true));
        const Json file = body["filesData"][0];
        QVERIFY(file["mediaType"] == Json("image"));
        QVERIFY(file["mimeType"] == Json("image/png"));
        QVERIFY(file["fileName"] == Json("foto.PNG"));
        // The id is made on the picker's side and is not known to the test, so its shape is
        // checked: a lower-case version 4 UUID, whose third group starts with 4 and whose fourth
        // starts with 8, 9, a or b.
        QVERIFY(QRegularExpression("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$")
                    .match(QString::fromStdString(file["fileId"].get<std::string>())).hasMatch());

        const GatewayRequest up = m_gw.requestsTo("/upload-target").at(0);
        // The target's own parameters come first, untouched, and the picker's follow, with the
        // slash of image/png sent as %2F. The whole string is compared, so the order counts.
        QCOMPARE(up.query, std::string("sig=a%2Bb&exp=9&origin=app&mediaType=image&mimeType=image%2Fpng&filename=foto.PNG"
                                       "&isPrivate=false&folderId=null"));
        QVERIFY(QString::fromStdString(up.header("Content-Type")).startsWith("multipart/form-data; boundary="));
        // init() gave the user an access token, so a missing header means it was held back, not
        // that there was none to send.
        QVERIFY(!up.hasHeader("Authorization"));
        for (const auto& [name, value] : up.headers) QVERIFY2(!QString::fromStdString(name).startsWith("X-Velmar", Qt::CaseInsensitive), name.c_str());
        QCOMPARE(up.files.size(), size_t(1));
        const auto& part = up.files.find("file")->second;
        QCOMPARE(part.filename, std::string("foto.PNG"));
        // The part is labelled as general bytes; the real type travels in the query and in
        // filesData of the first request.
        QCOMPARE(part.contentType, std::string("application/octet-stream"));
        QVERIFY(part.content == bytes.toStdString());

        QVERIFY(!progress.isEmpty());
        QVERIFY(progress.size() > 1);
        QVERIFY(progress.first() > 0 && progress.first() < 1.0);
        // Equal neighbours pass here; a value that falls back does not.
        QVERIFY(std::is_sorted(progress.begin(), progress.end()));
        QVERIFY(progress.last() >= 1.0);
        QVERIFY(progress.last() < 1.01);
    }

    void userProfileUploadsToTheUser() {
        replySlots();
        replyStored();
        MediaPickerController picker;
        picker.setProperty("type", "avatarUser");
        picker.setProperty("typeProfile", "user");
        test::await(picker.uploadSequence(QByteArray("png"), "eu.png", "png"));
        QVERIFY(m_gw.requestsTo("cloud/v1/get-upload-url").at(0).json()["id"] == Json("u1"));
    }

    // A failed replacement keeps the address the form already has.
    void failedUploadKeepsOldAddress_data() {
        QTest::addColumn<GatewayReply>("addresses");
        QTest::addColumn<GatewayReply>("target");
        QTest::addColumn<QString>("failure");
        const auto ok = GatewayReply::json({{"file", {{"url", kStored}}}});
        QTest::newRow("address refused") << GatewayReply::failure("Sem permissão para enviar") << ok << "Sem permissão para enviar";
        QTest::newRow("upload refused") << GatewayReply() << GatewayReply::text(403, "denied") << "{statusCode: 403, string: denied}";
        // A success status is not enough: without file.url the upload fails, and the raw body
        // becomes the failure text.
        QTest::newRow("reply without file url") << GatewayReply() << GatewayReply::json({{"file", Json::object()}})
                                                << "{\"file\":{}}";
    }
    void failedUploadKeepsOldAddress() {
        QFETCH(GatewayReply, addresses);
        QFETCH(GatewayReply, target);
        QFETCH(QString, failure);
        // A default GatewayReply, with no body, stands for the normal address reply; a row that
        // brings a body replaces that reply with its own.
        if (addresses.body.empty()) replySlots();
        else m_gw.reply("POST", "cloud/v1/get-upload-url", addresses);
        m_gw.reply("POST", "/upload-target", target);

        MediaPickerController picker;
        picker.setProperty("initialUrl", "https://files.example.org/old.png");
        QSignalSpy delivered(&picker, &MediaPickerController::delivered);
        picker.start();
        // start() has delivered the old address once, so the count is 1 before the upload and must
        // still be 1 after it fails.
        QCOMPARE(delivered.count(), 1);
        QCOMPARE(test::failureOf(picker.uploadSequence(QByteArray("img"), "nova.png", "png")), failure);
        QCOMPARE(picker.url(), "https://files.example.org/old.png");
        QCOMPARE(delivered.count(), 1);
    }

    // The shown size is a notice only: a larger file is sent, and the service decides.
    void fileOverTheShownSizeIsSent() {
        replySlots();
        replyStored();
        MediaPickerController picker;
        picker.setKind("image");
        // 10 * 1024 * 1024 + 1 is 10485761 bytes, one more than 10 MiB.
        const QString stored = test::await(picker.uploadSequence(QByteArray(10 * 1024 * 1024 + 1, 'x'), "big.png", "png"));
        QCOMPARE(stored, QString::fromStdString(kStored));
        QCOMPARE(m_gw.requestsTo("/upload-target").size(), size_t(1));
    }

    void emptyInitialUrlDeliversNothing_data() {
        QTest::addColumn<QString>("initial");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("null text") << "null";
    }
    void emptyInitialUrlDeliversNothing() {
        QFETCH(QString, initial);
        MediaPickerController picker;
        picker.setProperty("initialUrl", initial);
        QSignalSpy delivered(&picker, &MediaPickerController::delivered);
        picker.start();
        QCOMPARE(delivered.count(), 0);
        QCOMPARE(picker.url(), QString());
    }

    // A dropped upper-case JPG uploads as image/jpeg; other files are refused without a request.
    void drops() {
        replySlots();
        replyStored();
        QTemporaryDir dir;
        // Neither file holds picture data, so the picker has to go by the name: .JPG becomes
        // image/jpeg, and a name without a dot is refused with the whole name quoted as if it were
        // the extension.
        const QString jpg = dir.filePath("Praia.JPG");
        const QString plain = dir.filePath("notas");
        for (const QString& p : {jpg, plain}) {
            // The destructor closes the file at the end of each pass, so its bytes are written out
            // before the picker reads them.
            QFile f(p);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("data");
        }
        MediaPickerController picker;
        // The first path decides: with notas in front, the valid picture behind it is not uploaded
        // either.
        picker.handleDrop({plain, jpg});
        QCOMPARE(toastTexts(), QStringList({"Arquivos .notas não são suportados. Use apenas imagens."}));
        QCOMPARE(m_gw.requestCount(), size_t(0));

        UiFeedback::instance()->resetForTests();
        picker.handleDrop({jpg, plain});
        // The flag must be up as soon as handleDrop() returns, before the event loop runs again,
        // because the next drop is refused on account of it.
        QVERIFY(picker.isUploading());
        picker.handleDrop({jpg});  // refused while one uploads
        QTRY_VERIFY(!picker.isUploading());
        QCOMPARE(picker.pickedFileName(), "Praia.JPG");
        // Exactly three toasts and one upload request: the refused drop adds to neither.
        QCOMPARE(toastTexts(), QStringList({"Imagem capturada! Iniciando upload...", "Enviando Praia.JPG...",
                                            "✅ Praia.JPG enviado com sucesso!"}));
        QCOMPARE(m_gw.requestsTo("/upload-target").size(), size_t(1));
        QVERIFY(m_gw.requestsTo("cloud/v1/get-upload-url").at(0).json()["filesData"][0]["mimeType"] == Json("image/jpeg"));
    }

    // The address checks: a plain request carrying nothing of the service.
    void addressCheck_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::string>("contentType");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<bool>("requested");
        QTest::newRow("audio with parameters") << "audio" << "/media/a.mp3" << std::string("audio/mpeg; charset=binary") << 200 << true << true;
        // Same address and status as the row above, yet refused: a general content type is not
        // made good by the .mp3 ending.
        QTest::newRow("audio octet-stream") << "audio" << "/media/a.mp3" << std::string("application/octet-stream") << 200 << false << true;
        QTest::newRow("video direct") << "video" << "/media/v.mp4" << std::string("video/mp4") << 200 << true << true;
        QTest::newRow("youtube found") << "video" << "https://www.youtube.com/watch?v=abc123" << std::string("application/json") << 200 << true << true;
        QTest::newRow("youtube missing") << "video" << "https://youtu.be/abc123?t=4" << std::string("application/json") << 404 << false << true;
        QTest::newRow("youtube live") << "video" << "https://www.youtube.com/live/abc" << std::string() << 200 << false << false;
        QTest::newRow("spaces only") << "audio" << "   " << std::string() << 200 << false << false;
    }
    void addressCheck() {
        QFETCH(QString, kind);
        QFETCH(QString, address);
        QFETCH(std::string, contentType);
        QFETCH(int, status);
        QFETCH(bool, valid);
        QFETCH(bool, requested);
        const QString base = "http://" + m_gw.host();
        // Points the YouTube lookup at the gateway instead of the public service, so the row sets
        // its status and the test can read its parameters.
        qputenv("VELMAR_VIDEO_CHECK_URL", (base + "/oembed").toUtf8());
        GatewayReply reply = GatewayReply::text(status, contentType.empty() ? "" : "{}", contentType);
        m_gw.reply("GET", "/media/a.mp3", reply);
        m_gw.reply("GET", "/media/v.mp4", reply);
        m_gw.reply("GET", "/oembed", reply);
        MediaPickerController picker;
        picker.setKind(kind);
        const QString target = address.startsWith('/') ? base + address : address;
        QCOMPARE(test::await(picker.checkAddress(target)), valid);
        QCOMPARE(m_gw.requestCount() > 0, requested);
        for (const GatewayRequest& r : m_gw.requests()) {
            QVERIFY(!r.hasHeader("Authorization"));
            QVERIFY(!r.hasHeader("X-Velmar-Api-Key"));
        }
        if (address.contains("youtube.com/watch")) {
            // The page address comes back whole from one parameter, its own ?v= included, so it
            // must not mix with the lookup's query.
            QCOMPARE(m_gw.lastRequest().param("url"), std::string("https://www.youtube.com/watch?v=abc123"));
            QCOMPARE(m_gw.lastRequest().param("format"), std::string("json"));
        }
    }
};

VELMAR_TEST_MAIN(TestUploads)
#include "tst_uploads.moc"
