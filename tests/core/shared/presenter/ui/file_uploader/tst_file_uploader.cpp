/*
 * Drives FileUploaderState through its two ways in, dropped paths and picked entries, against a
 * local gateway that answers with prepared replies and records the requests. An upload has two
 * steps: ask the gateway for an upload address, then post the bytes to that address, which here
 * points back to the same gateway. Results are watched on three channels: the uploaded signal,
 * notices held by UiFeedback and failures sent through ErrorSink. Replies have to be registered
 * before an upload starts, and the global state is reset before each test.
 */
#include "tests/support/test_support.h"

#include "tests/support/platform_fakes.h"
#include "core/features/apis/api.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui/file_uploader_state.h"
#include "core/shared/presenter/ui_feedback.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmar;
using velmar::presenter::ErrorSink;
using velmar::presenter::FileUploaderState;
using velmar::presenter::MediaTypeCategory;
using velmar::presenter::UiFeedback;
using velmar::test::GatewayReply;
namespace uploads = velmar::presenter::uploads;

Q_DECLARE_METATYPE(MediaTypeCategory)

class TestFileUploader : public QObject {
    Q_OBJECT

    test::TestGateway m_gw;
    test::PlatformFakes m_platform;
    // Lives as long as the test object, so files written by one test stay for the next; writing
    // the same name again replaces the content.
    QTemporaryDir m_dir;
    const std::string kStored = "https://files.example.org/church/c1/ata.pdf";

    // Points the second step at the same gateway, so the posted bytes can be inspected through
    // m_gw like the address request.
    std::string targetUrl() const { return "http://" + m_gw.host().toStdString() + "/upload-target"; }
    // Answers the address request with a single slot. Its types are fixed to PDF, so it suits only
    // tests that upload one PDF at a time.
    void replySlots() {
        m_gw.reply("POST", "cloud/v1/get-upload-url",
                   GatewayReply::envelope(Json::array({{{"fileId", "f"}, {"url", targetUrl()}, {"mediaType", "application"},
                                                        {"mimeType", "application/pdf"}}})));
    }
    void replyStored(const std::string& url) { m_gw.reply("POST", "/upload-target", GatewayReply::json({{"file", {{"url", url}}}}, 201)); }
    // Leaving the function destroys the QFile, which flushes and closes it, so the content is
    // complete on disk before the caller uses the path.
    QString writeFile(const QString& name, const QByteArray& bytes = "%PDF-1.4") {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return path;
    }
    // Reads the notices UiFeedback currently holds, oldest first. Failures sent through ErrorSink
    // are not looked up here; tests catch those with a signal spy and texts().
    static QStringList infoToasts() {
        QStringList out;
        for (const QVariant& t : UiFeedback::instance()->toasts()) out.append(t.toMap().value("text").toString());
        return out;
    }
    static QStringList texts(const QSignalSpy& spy) {
        QStringList out;
        for (const auto& args : spy) out.append(args.first().toString());
        return out;
    }
    // The first three values are set by property name. With an undeclared name, setProperty would
    // only create a dynamic property and return false, so a renamed property shows up in the
    // request body checks, not here. The default limit of one means a single upload fills the
    // uploader.
    static void configure(FileUploaderState& up, const QString& category, int maxFiles = 1) {
        up.setProperty("type", "document");
        up.setProperty("typeProfile", "church");
        up.setProperty("isPrivate", true);
        up.setCategory(category);
        up.setMaxFiles(maxFiles);
    }

private slots:
    void initTestCase() {
        // The environment and the gateway are set up once, ahead of the first test, so that
        // nothing under test runs before the redirection is in place.
        qputenv("VELMAR_CONNECTIVITY_HOST", "127.0.0.1");
        m_gw.useForThisProcess();
        m_platform.install();
    }
    // Qt Test calls this before each test function and again before each data row, so rows can't
    // see each other's notices or requests. The globals are reset first because the church and
    // user set afterwards would otherwise be at risk of being wiped; the requests are cleared last
    // so that counts start at zero.
    void init() {
        test::PlatformFakes::resetGlobals();
        UiFeedback::instance()->resetForTests();
        // The id c1 is what the address request must later carry as its "id".
        churchSM()->setCurrent(ChurchIdentity{"c1", "central", "Central", QStringLiteral("#1565C0")});
        User user = User::fromMap(Json{{"_id", "u1"}, {"name", "Ana"}});
        user.accessToken = test::validJwt();
        userSM()->setCurrentUser(user);
        m_gw.clearRequests();
    }

    // Acceptance and MIME type are separate answers for the same extension, and the rows show them
    // disagreeing: zip has a known type yet "any" refuses it, while "audio" accepts mpeg although
    // its type is video/mpeg. The extension is what follows the last dot, so ata.final.PDF counts
    // as PDF, and letter case does not matter.
    void typeTest_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("mime");
        QTest::newRow("any refuses archives the MIME table knows") << "any" << "notes.zip" << false << "application/zip";
        QTest::newRow("any takes an upper-case image") << "any" << "photo.JPG" << true << "image/jpeg";
        QTest::newRow("a name without a dot is its own extension") << "any" << "README" << false << "application/octet-stream";
        QTest::newRow("audio keeps mpeg as video") << "audio" << "hino.mpeg" << true << "video/mpeg";
        QTest::newRow("xlsx only") << "xlsx" << "lista.xls" << false << "application/vnd.ms-excel";
        QTest::newRow("document pdf") << "document" << "ata.final.PDF" << true << "application/pdf";
        QTest::newRow("unknown category is any") << "planilha" << "a.woff2" << true << "font/woff2";
    }
    void typeTest() {
        QFETCH(QString, category);
        QFETCH(QString, fileName);
        QFETCH(bool, accepted);
        QFETCH(QString, mime);
        const QString ext = uploads::extensionOf(fileName);
        QCOMPARE(uploads::accepts(uploads::categoryFromName(category), ext), accepted);
        QCOMPARE(uploads::mimeTypeOf(ext), mime);
    }

    // The extension list is upper case, with commas and a final "E" before the last entry; a
    // single extension stands alone, and "any" has an empty list.
    void hintLines_data() {
        QTest::addColumn<QString>("category");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<QString>("extensions");
        QTest::newRow("document") << "document" << "Documentos de até 10MB" << "PDF, DOC, DOCX, XLS, XLSX, PPT, PPTX E TXT";
        QTest::newRow("xlsx") << "xlsx" << "Documentos de até 10MB" << "XLSX";
        QTest::newRow("any") << "any" << "Todos os tipos de arquivo de até 10MB" << "";
        QTest::newRow("font") << "font" << "Fontes de até 10MB" << "TTF, OTF, WOFF E WOFF2";
    }
    void hintLines() {
        QFETCH(QString, category);
        QFETCH(QString, hint);
        QFETCH(QString, extensions);
        FileUploaderState up;
        up.setCategory(category);
        QCOMPARE(up.hintText(), hint);
        QCOMPARE(up.extensionsText(), extensions);
    }

    void rowIconsAndSizes() {
        // Sizes are shown in units of 1024 * 1024 bytes: 262144 / 1048576 = 0.25.
        QCOMPARE(uploads::sizeText(262144), "0.25 MB");
        QCOMPARE(uploads::iconForFileType("a.PDF"), uploads::iconForFileType("b.pdf"));
        QVERIFY(uploads::iconForFileType("a.pdf") != uploads::iconForFileType("a.docx"));
        // A name without an extension gets the same icon as docx, while pdf has one of its own.
        QCOMPARE(uploads::iconForFileType("a.docx"), uploads::iconForFileType("semextensao"));
    }

    // A dropped file: the address request, the upload, the address handed over, the limit
    // reached; removing it hands over an empty list.
    void dropUploadsAndRemoves() {
        replySlots();
        replyStored(kStored);
        FileUploaderState up;
        configure(up, "document");
        QSignalSpy uploaded(&up, &FileUploaderState::uploaded);
        // Exactly a quarter of a megabyte, which gives the "0.25 MB" checked on the uploaded row
        // below.
        const QByteArray bytes(262144, 'p');
        test::await(up.uploadDropped({writeFile("ata.pdf", bytes)}));

        const Json body = m_gw.requestsTo("cloud/v1/get-upload-url").at(0).json();
        QStringList keys;
        for (const auto& [k, v] : body.items()) keys.append(QString::fromStdString(k));
        // Compares the order of the keys as well as their names. folderId and newVersion must be
        // present even though this test sets neither.
        QCOMPARE(keys, QStringList({"id", "typeProfile", "type", "folderId", "filesData", "isPrivate", "newVersion"}));
        QVERIFY(body["id"] == Json("c1"));
        QVERIFY(body["type"] == Json("document"));
        QVERIFY(body["isPrivate"] == Json(true));
        QVERIFY(body["filesData"][0]["mediaType"] == Json("application"));
        QVERIFY(body["filesData"][0]["mimeType"] == Json("application/pdf"));
        QVERIFY(body["filesData"][0]["fileName"] == Json("ata.pdf"));
        const auto up0 = m_gw.requestsTo("/upload-target").at(0);
        // The privacy flag travels twice: in the body of the address request and in the query of
        // the upload itself.
        QVERIFY(up0.query.find("isPrivate=true") != std::string::npos);
        QVERIFY(up0.files.find("file")->second.content == bytes.toStdString());

        QCOMPARE(uploaded.count(), 1);
        QCOMPARE(uploaded.at(0).at(0).toStringList(), QStringList{QString::fromStdString(kStored)});
        QVERIFY(up.isFull());
        QCOMPARE(up.uploadedFiles().at(0).toMap().value("sizeText").toString(), "0.25 MB");
        // A dropped file gives three notices in this order: start, success of the file, end of the
        // batch.
        QCOMPARE(infoToasts(), QStringList({"Enviando ata.pdf...", "✅ ata.pdf enviado com sucesso!", "🎉 Upload concluído!"}));
        QVERIFY(!up.isUploading());

        // Removing emits the signal again with the complete remaining list, here empty, and frees
        // the place so the uploader is no longer full.
        up.removeAt(0);
        QCOMPARE(uploaded.count(), 2);
        QCOMPARE(uploaded.at(1).at(0).toStringList(), QStringList());
        QVERIFY(!up.isFull());
    }

    // A failed upload adds nothing: the addresses already handed over stay, the failure is
    // reported, and the batch still ends.
    void failedDropKeepsTheAddresses_data() {
        // An empty body in this column stands for "answer normally": the test then registers the
        // usual slot instead of the row's reply. The "upload refused" row uses this to get past
        // the first step and fail at the second.
        QTest::addColumn<GatewayReply>("addresses");
        QTest::addColumn<GatewayReply>("target");
        QTest::addColumn<QString>("failure");
        // Rows that fail at the address step still get a working target, so the failure can't come
        // from the upload.
        const auto ok = GatewayReply::json({{"file", {{"url", "https://files.example.org/nova.pdf"}}}});
        QTest::newRow("address refused") << GatewayReply::failure("Sem permissão para enviar") << ok
                                         << "❌ Erro ao enviar nova.pdf: Sem permissão para enviar";
        QTest::newRow("upload refused") << GatewayReply() << GatewayReply::text(403, "denied")
                                        << "❌ Erro ao enviar nova.pdf: {statusCode: 403, string: denied}";
        QTest::newRow("no upload address") << GatewayReply::envelope(Json::array()) << ok
                                           << "Erro: Nenhuma URL de upload recebida para o arquivo nova.pdf.";
    }
    void failedDropKeepsTheAddresses() {
        QFETCH(GatewayReply, addresses);
        QFETCH(GatewayReply, target);
        QFETCH(QString, failure);
        replySlots();
        replyStored(kStored);
        FileUploaderState up;
        // The limit is two so that the second file is not turned away for lack of room and really
        // reaches the failing step.
        configure(up, "document", 2);
        test::await(up.uploadDropped({writeFile("ata.pdf")}));
        QCOMPARE(up.uploadedUrls(), QStringList{QString::fromStdString(kStored)});

        if (addresses.body.empty()) replySlots();
        else m_gw.reply("POST", "cloud/v1/get-upload-url", addresses);
        // Has to take the place of the reply that stored the first file, otherwise the second
        // upload would succeed.
        m_gw.reply("POST", "/upload-target", target);
        // The spies are created after the first upload, and the notices are cleared, so the checks
        // below see only the second file: no new signal, one failure, one stored address.
        QSignalSpy uploaded(&up, &FileUploaderState::uploaded);
        QSignalSpy errors(ErrorSink::instance(), &ErrorSink::toastRequested);
        UiFeedback::instance()->resetForTests();
        test::await(up.uploadDropped({writeFile("nova.pdf")}));

        QCOMPARE(texts(errors), QStringList{failure});
        QCOMPARE(uploaded.count(), 0);
        QCOMPARE(up.uploadedUrls(), QStringList{QString::fromStdString(kStored)});
        QCOMPARE(up.uploadedFiles().size(), 1);
        QCOMPARE(infoToasts().last(), "0 de 1 arquivos enviados");  // a failure is never announced as done
        QVERIFY(!up.isUploading());
    }

    // Refusals that stop before any request.
    void dropRefusals() {
        FileUploaderState up;
        configure(up, "document");
        QSignalSpy errors(ErrorSink::instance(), &ErrorSink::toastRequested);
        // Two files against a limit of one refuse the whole drop, not just the extra file. There
        // is nothing to await: the uploader must already be idle when the call returns.
        up.handleDroppedFiles({writeFile("a.pdf"), writeFile("b.pdf")});
        QCOMPARE(infoToasts(), QStringList{"Você já atingiu o limite máximo de arquivos."});
        QVERIFY(!up.isUploading());

        UiFeedback::instance()->resetForTests();
        test::await(up.uploadDropped({writeFile("fotos.zip")}));
        // The error spy covers both halves of the test, yet holds only the zip message, so
        // reaching the limit is a plain notice and not an error.
        QCOMPARE(texts(errors), QStringList{"Arquivos .zip não são suportados."});
        QCOMPARE(infoToasts(), QStringList{"0 de 1 arquivos enviados"});
        // Covers both refusals, since init() cleared the recorded requests and nothing has cleared
        // them since.
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

    // The picker path: its own failure text, and never a loading overlay left behind.
    void pickedFailuresCloseTheOverlay_data() {
        QTest::addColumn<GatewayReply>("addresses");
        QTest::addColumn<QString>("failure");
        // The picker shows a fixed text and drops the gateway's "Sem permissão", whereas the drop
        // path puts the gateway's message into its own. A missing upload address reads the same on
        // both paths.
        QTest::newRow("request fails") << GatewayReply::failure("Sem permissão") << "Erro ao adicionar arquivo.";
        QTest::newRow("no upload address") << GatewayReply::envelope(Json::array())
                                           << "Erro: Nenhuma URL de upload recebida para o arquivo ata.pdf.";
    }
    void pickedFailuresCloseTheOverlay() {
        QFETCH(GatewayReply, addresses);
        QFETCH(QString, failure);
        m_gw.reply("POST", "cloud/v1/get-upload-url", addresses);
        FileUploaderState up;
        configure(up, "document");
        QSignalSpy uploaded(&up, &FileUploaderState::uploaded);
        QSignalSpy errors(ErrorSink::instance(), &ErrorSink::toastRequested);
        // A picked entry is a map with name and path, while the drop path takes bare paths. No
        // upload target is registered, as both rows fail before the bytes are sent.
        QVariantMap picked{{"name", "ata.pdf"}, {"path", writeFile("ata.pdf")}};
        test::await(up.uploadPicked({picked}));
        QCOMPARE(texts(errors), QStringList{failure});
        // The count must be back at zero after a failure too, or the loading overlay would stay
        // over the page.
        QCOMPARE(UiFeedback::instance()->loadingCount(), 0);
        QCOMPARE(uploaded.count(), 0);
        QVERIFY(up.uploadedUrls().isEmpty());
    }

    void pickedFileUploadsWithoutSuccessToast() {
        replySlots();
        replyStored(kStored);
        FileUploaderState up;
        configure(up, "document");
        QSignalSpy uploaded(&up, &FileUploaderState::uploaded);
        // An empty selection only gives a notice. The spy already exists at this point, so the
        // single signal counted at the end also proves that this call emitted none.
        test::await(up.uploadPicked({}));
        QCOMPARE(infoToasts(), QStringList{"Nenhum arquivo selecionado"});
        UiFeedback::instance()->resetForTests();
        test::await(up.uploadPicked({QVariantMap{{"name", "ata.pdf"}, {"path", writeFile("ata.pdf")}}}));
        QCOMPARE(uploaded.count(), 1);
        // Unlike a drop, a picked file that uploads leaves no start, success or end notice.
        QVERIFY(infoToasts().isEmpty());
        QCOMPARE(UiFeedback::instance()->loadingCount(), 0);
    }
};

VELMAR_TEST_MAIN(TestFileUploader)
#include "tst_file_uploader.moc"
