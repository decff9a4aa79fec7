/*
 * Tests the folder uploader and the file details page against the test gateway. An upload takes
 * two steps: one request fetches an address for each file of the batch, then each file is posted
 * to its address, which here leads back to the same gateway so that both steps can be inspected.
 * Progress and results are read from the toasts in UiFeedback, a singleton that init clears along
 * with the gateway. The details page is filled through setFile and checked through its rows, its
 * signals and the messages reaching ErrorSink.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "dashboard/features/cloud/file_details_page_state.h"
#include "dashboard/features/cloud/file_uploader_in_folder_state.h"
#include "dashboard/features/cloud/cloud_browser_rules.h"
#include "core/shared/configs/deployment_settings.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace velmar;
using namespace velmar::cloud;
using velmar::presenter::UiFeedback;
using velmar::test::GatewayReply;
using velmar::test::GatewayRequest;

// The folder uploader (one address request per batch, uploads one by one, the summary) and the
// file details page (rows, removal, download failure).
class TestCloudPages : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // The toasts outlive a test because their holder is a singleton; without the reset,
    // toasts().last() could return a message from the test before.
    void init() {
        m_service.reset();
        UiFeedback::instance()->resetForTests();
        ChurchSMStore::instance()->setCurrent(Church("ibe-001", "ibe", "IBE", QStringLiteral("#123456")));
    }

    // The reply's entries are matched by fileId; a file without one fails alone, and the batch
    // summary counts it.
    void batchUploadsOneByOneAndCountsFailures() {
        // The uploader makes up the file ids, so the handler reads them from the request and sends
        // them back. It leaves one file out: two are asked for and one address is returned.
        m_gw.on("POST", "cloud/v1/get-upload-url", [this](const GatewayRequest& r) {
            Json entries = Json::array();
            const Json asked = r.json();
            for (const Json& f : asked["filesData"])
                if (f["fileName"] != "sem-endereco.heic")
                    entries.push_back({{"fileId", f["fileId"]}, {"url", targetUrl().toStdString()}, {"mediaType", "image"},
                                       {"mimeType", "image/heic"}});
            return GatewayReply::envelope(entries);
        });
        m_gw.reply("POST", "/upload-target", GatewayReply::json({{"file", {{"url", "https://cdn/x"}}}}, 201));
        FileUploaderInFolderState up;
        // Set by property name; the check of the request's "type" below shows that the value
        // arrives.
        up.setProperty("type", "cloud");
        up.setFolderId(QStringLiteral("fd-001"));
        // A name holding "%2" stays as it is in the toasts.
        test::await(up.uploadBatch({{write("a.heic"), "a %2 %3.heic"}, {write("sem-endereco.heic"), "sem-endereco.heic"}}));

        // The awaited batch is finished by now, so plain comparisons do. Both files must have gone
        // into a single address request.
        const Json body = m_gw.requestsTo("cloud/v1/get-upload-url").at(0).json();
        QCOMPARE(m_gw.requestsTo("cloud/v1/get-upload-url").size(), size_t(1));
        QVERIFY(body["folderId"] == Json("fd-001"));
        QVERIFY(body["type"] == Json("cloud"));
        // Collects the names in the order sent: an entry must hold exactly these four, in this
        // order.
        QStringList keys;
        for (const auto& [k, v] : body["filesData"][0].items()) keys << QString::fromStdString(k);
        QCOMPARE(keys, QStringList({"fileId", "mediaType", "mimeType", "fileName"}));
        QVERIFY(body["filesData"][0]["mimeType"] == Json("application/octet-stream"));  // .heic: no table entry

        // The file without an address never gets as far as an upload, so the target sees one
        // request for a batch of two.
        const auto uploads = m_gw.requestsTo("/upload-target");
        QCOMPARE(uploads.size(), size_t(1));
        QCOMPARE(QString::fromStdString(uploads[0].param("mimeType")), QStringLiteral("image/heic"));  // the reply's
        QCOMPARE(QString::fromStdString(uploads[0].param("folderId")), QStringLiteral("fd-001"));
        // Only files that arrived are counted: 1 of 2, hence a batch that isn't complete, though
        // the uploader is no longer busy.
        QCOMPARE(up.uploadedCount(), 1);
        QVERIFY(!up.lastBatchComplete());
        QVERIFY(!up.isUploading());
        QCOMPARE(toasts().last(), QStringLiteral("⚠️ 1 de 2 arquivo(s) enviados com sucesso."));
        // The number is the file's place in the batch, and the file without an address is
        // announced as well, as 2/2.
        QVERIFY(toasts().contains(QStringLiteral("Enviando sem-endereco.heic... (2/2)")));
        // Chained QString::arg calls would break this name: once it is filled in, its own %2 and
        // %3 would be replaced next, giving "a 1 2.heic".
        QVERIFY(toasts().contains(QStringLiteral("Enviando a %2 %3.heic... (1/2)")));
    }

    void failedAddressRequestUploadsNothing() {
        // The failure hits the address request, before any file is sent, so the whole batch ends
        // there; the service's message is shown after the fixed prefix.
        m_gw.reply("POST", "cloud/v1/get-upload-url", GatewayReply::failure("Cota excedida"));
        FileUploaderInFolderState up;
        test::await(up.uploadBatch({{write("a.png"), "a.png"}}));
        QCOMPARE(toasts().last(), QStringLiteral("❌ Erro ao gerar URLs: Cota excedida"));
        QCOMPARE(m_gw.requestsTo("/upload-target").size(), size_t(0));
        QCOMPARE(up.uploadedCount(), 0);
        QVERIFY(!up.isUploading());
    }

    // The success box keeps the page's count, but its closing line speaks of the latest batch: a
    // batch that fails after a good one never leaves "all sent" on the page.
    void closingLineFollowsTheLatestBatch() {
        // Every file gets an address here, so whether a batch succeeds depends only on what the
        // upload target answers.
        m_gw.on("POST", "cloud/v1/get-upload-url", [this](const GatewayRequest& r) {
            Json entries = Json::array();
            const Json asked = r.json();
            for (const Json& f : asked["filesData"])
                entries.push_back({{"fileId", f["fileId"]}, {"url", targetUrl().toStdString()}, {"mediaType", "image"},
                                   {"mimeType", "image/png"}});
            return GatewayReply::envelope(entries);
        });
        m_gw.reply("POST", "/upload-target", GatewayReply::json({{"file", {{"url", "https://cdn/x"}}}}, 201));
        FileUploaderInFolderState up;
        // Before the first batch there is nothing to report, so the line is empty.
        QCOMPARE(up.closingLine(), QString());
        test::await(up.uploadBatch({{write("a.png"), "a.png"}}));
        QCOMPARE(up.uploadedCount(), 1);
        QVERIFY(up.lastBatchComplete());
        QCOMPARE(up.closingLine(), QStringLiteral("Todos os arquivos foram processados e enviados para o servidor."));

        // Replaces the target's answer: the address still comes, but the upload itself now fails.
        m_gw.reply("POST", "/upload-target", GatewayReply::empty(500));
        test::await(up.uploadBatch({{write("b.png"), "b.png"}}));
        // The page's total keeps the earlier success, while the closing line counts the new batch
        // alone, 0 of 1.
        QCOMPARE(up.uploadedCount(), 1);
        QVERIFY(!up.lastBatchComplete());
        QCOMPARE(up.closingLine(), QStringLiteral("Último envio: 0 de 1 arquivo(s) enviados."));

        // A good batch after a failed one adds to the total, 1 + 1 = 2, and makes the latest batch
        // complete again.
        m_gw.reply("POST", "/upload-target", GatewayReply::json({{"file", {{"url", "https://cdn/x"}}}}, 201));
        test::await(up.uploadBatch({{write("c.png"), "c.png"}}));
        QCOMPARE(up.uploadedCount(), 2);
        QVERIFY(up.lastBatchComplete());

        // Takes over from the handler above, so this batch already fails at the address step. Its
        // two files must still show up as "0 de 2", with the total left at 2.
        m_gw.reply("POST", "cloud/v1/get-upload-url", GatewayReply::failure("Cota excedida"));
        test::await(up.uploadBatch({{write("d.png"), "d.png"}, {write("e.png"), "e.png"}}));
        QCOMPARE(up.uploadedCount(), 2);
        QCOMPARE(up.closingLine(), QStringLiteral("Último envio: 0 de 2 arquivo(s) enviados."));
    }

    // Picks count against later picks and drops; drops never count.
    void limits() {
        // Every address request fails, so no file is ever uploaded; the limit must therefore count
        // what was picked, not what arrived.
        m_gw.reply("POST", "cloud/v1/get-upload-url", GatewayReply::failure("x"));
        FileUploaderInFolderState up;
        up.setProperty("maxFiles", 20);
        QStringList many;
        for (int i = 0; i < 21; ++i) many << write(QStringLiteral("f%1.png").arg(i));
        // 21 files exceed the limit of 20, so the drop is refused as a whole and within the call,
        // with no need to wait.
        up.handleDroppedFiles(many);
        QCOMPARE(toasts().last(), QStringLiteral("Você já atingiu o limite máximo de arquivos."));
        QVariantList fifteen;
        for (int i = 0; i < 15; ++i) fifteen << QVariantMap{{"name", "p.png"}, {"path", many[i]}};
        // 15 picks fit under 20 although 21 files were dropped before, and they stay counted even
        // though their upload fails.
        test::await(up.uploadPicked(fifteen));
        QVariantList six = fifteen.mid(0, 6);
        // Cleared so that the next check sees this pick alone: 15 + 6 = 21 is over 20, and the
        // refusal must be the only toast, with no progress or summary beside it.
        UiFeedback::instance()->resetForTests();
        test::await(up.uploadPicked(six));
        QCOMPARE(toasts(), QStringList{"Você já atingiu o limite máximo de arquivos."});
        // Six files would fit on their own; the drop is refused because the 15 picked ones count
        // against it.
        up.handleDroppedFiles(many.mid(0, 6));
        QCOMPARE(toasts().last(), QStringLiteral("Você já atingiu o limite máximo de arquivos."));
        // An empty pick has its own message, even though the limit was the last thing reported.
        test::await(up.uploadPicked({}));
        QCOMPARE(toasts().last(), QStringLiteral("Nenhum arquivo selecionado"));
    }

    void detailsRows_data() {
        QTest::addColumn<QString>("mediaType");
        QTest::addColumn<QString>("size");
        QTest::addColumn<QString>("typeText");
        QTest::addColumn<QString>("sizeText");
        // The unit is chosen before rounding: 1048575 is below 1 MB, so it is divided by 1024 to
        // 1023.999 and shown as "1024.0 KB". One byte more, in the next row, gives "1.0 MB".
        QTest::newRow("image") << "IMAGE" << "1048575" << "Imagem" << "1024.0 KB";
        // Case matters on this page, unlike in translateMimeType, which accepts "image" as well.
        QTest::newRow("lower case is unknown") << "image" << "1048576" << "Desconhecido" << "1.0 MB";
        QTest::newRow("pdf") << "PDF" << "1073741824" << "Desconhecido" << "1.0 GB";
    }
    void detailsRows() {
        QFETCH(QString, mediaType);
        QFETCH(QString, size);
        QFETCH(QString, typeText);
        QFETCH(QString, sizeText);
        FileDetailsPageState page;
        CloudFile f;
        f.mediaType = mediaType;
        f.sizeInBytes = size;
        f.updatedDate = "2026-11-02T13:20:00";
        f.thumbnailUrl = "https://cdn/t.png";
        // The page takes the file as a QVariant, so the struct is wrapped; changing f afterwards
        // has no effect until setFile is called again.
        page.setFile(QVariant::fromValue(f));
        const QVariantList rows = page.rows();
        // The rows are read by position: 0 is the type, 1 the size and 3 the date, so a row put in
        // between would shift these checks.
        QCOMPARE(rows.size(), 5);
        QCOMPARE(rows[0].toMap().value("value").toString(), typeText);
        QCOMPARE(rows[1].toMap().value("value").toString(), sizeText);
        QCOMPARE(rows[3].toMap().value("value").toString(), QStringLiteral("02/11/2026 - 13:20"));
        QVERIFY(page.showsThumbnail());
        // The thumbnail's address stays set, so it is the type alone that hides the picture.
        f.mediaType = "VECTOR";
        page.setFile(QVariant::fromValue(f));
        QVERIFY(!page.showsThumbnail());
    }

    void detailsRemovalAndDownloadFailures() {
        FileDetailsPageState page;
        CloudFile f;
        f.id = "cf-001";
        page.setFile(QVariant::fromValue(f));
        QSignalSpy removed(&page, &FileDetailsPageState::removed);
        // Hides the toasts() helper within this test: the messages checked here come from
        // ErrorSink's signal, not from the list in UiFeedback.
        QSignalSpy toasts(presenter::ErrorSink::instance(), &presenter::ErrorSink::toastRequested);
        m_gw.reply("DELETE", "cloud/v1/delete-file", GatewayReply::envelope(false));
        page.removeFile();
        QTRY_COMPARE(toasts.size(), 1);
        QVERIFY(toasts.at(0).at(0).toString().startsWith("Erro ao apagar arquivo. "));
        QCOMPARE(removed.size(), 0);
        // A body with nothing but code 204 counts as success, whereas the false answer above did
        // not.
        m_gw.reply("DELETE", "cloud/v1/delete-file", GatewayReply::json({{"code", 204}}));
        page.removeFile();
        QTRY_COMPARE(removed.size(), 1);

        // A link that is no web address never leaves the program.
        m_gw.reply("GET", "cloud/v1/download-file", GatewayReply::envelope("file:///etc/passwd"));
        page.downloadFile();
        // The first toast is from the refused removal and the successful one added none, so the
        // second belongs to the download.
        QTRY_COMPARE(toasts.size(), 2);
        QCOMPARE(toasts.at(1).at(0).toString(), QStringLiteral("Erro ao gerar link para download. ") + notWebAddressText());
        // Needs no page object: the address is the deployment's website with a fixed path added.
        QCOMPARE(InfoCloudPageState::policiesAddress(), DeploymentSettings::websiteUrl() + "/transparencia");
    }

private:
    // Points at the test gateway itself, so uploads are recorded there and can be read back with
    // requestsTo.
    QString targetUrl() const { return "http://" + m_gw.host() + "/upload-target"; }
    // The uploader reads real files, so one is made on disk. The QFile closes when the function
    // returns, which writes out its contents before the path is used; calling it again with the
    // same name replaces the file.
    QString write(const QString& name) {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write("conteudo");
        return path;
    }
    // Oldest first, so last() is the newest message.
    static QStringList toasts() {
        QStringList out;
        for (const QVariant& t : UiFeedback::instance()->toasts()) out.append(t.toMap().value("text").toString());
        return out;
    }
    // Deletes its folder when destroyed; as a member it keeps the written files until all tests
    // have run.
    QTemporaryDir m_dir;
};

VELMAR_TEST_MAIN(TestCloudPages)
#include "tst_cloud_pages.moc"
