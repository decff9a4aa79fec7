/*
 * Runs the drive's records and calls against a local sample service. The record slots parse JSON
 * directly; the others go through Api::cloud(), whose requests reach m_gw and are answered from
 * m_fixtures or from a reply that the slot sets first. test::await yields the value of a call that
 * succeeds, and test::failureOf the text of one that fails. A scripted reply must be in place
 * before the call is made, and the upload slots can then look at the request that arrived.
 */
#include "tests/support/test_support.h"

#include "tests/support/sample_service.h"
#include "core/features/apis/api.h"
#include "core/features/apis/cloud_api.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/data/remote_delete.h"
#include "core/shared/domain/failure.h"

#include <QTemporaryFile>

using namespace velmar;
using velmar::test::GatewayReply;

// The drive's records, both cursor-page reply forms and the upload of one file.
class TestCloudDrive : public QObject, private test::UsesSampleService {
    Q_OBJECT
private slots:
    void initTestCase() { m_service.start(); }
    // Qt Test calls this before each slot and each data row.
    // uploadRefusesUnsafeAddressesAndUnreadableFiles relies on it, since it expects a request
    // count of zero.
    void init() { m_service.reset(); }

    void fileRecordKeysAndDefaults() {
        const CloudFile bare = CloudFile::fromMap(Json::parse(R"({"_id": "b2"})"));
        QCOMPARE(bare.id, QStringLiteral("b2"));
        QVERIFY(bare.labels.isEmpty());
        // A missing media value becomes an empty object and not null.
        QVERIFY(bare.media == Json::object());
        QCOMPARE(bare.isPrivate, false);
        QCOMPARE(CloudFile::fromMap(Json::parse(R"({"id": "a1", "_id": "b2"})")).id, QStringLiteral("a1"));
        QCOMPARE(CloudFile::fromMap(Json::object()).id, QString());

        // The map writes the 17 keys in order, "id" and never "_id", and reads back equal.
        const CloudFile full = CloudFile::fromMap(m_fixtures.message("cloud/v1/list-files.post")["items"][0]);
        const Json map = full.toMap();
        QStringList keys;
        // The keys are collected in the map's own order and compared as a list, so a moved key
        // fails as surely as a missing one.
        for (auto it = map.begin(); it != map.end(); ++it) keys << QString::fromStdString(it.key());
        QCOMPARE(keys, QStringList({"createdDate", "id", "updatedDate", "displayName", "hash", "labels", "media",
                                    "mediaType", "operationStatus", "parentFolderId", "isPrivate", "siteId",
                                    "sizeInBytes", "sourceUrl", "state", "thumbnailUrl", "url"}));
        QCOMPARE(CloudFile::fromMap(map), full);
        // Equal records must hash alike, or lookups in a QHash or QSet would miss them.
        QCOMPARE(qHash(CloudFile::fromMap(map)), qHash(full));
        QVERIFY(full.toString().startsWith("CloudFile(createdDate: "));
        QVERIFY(full.toString().contains("media: {\"image\":{\"width\":1600,\"height\":1200}}"));
        QVERIFY(!(full == full.copyWith({.displayName = "outro.jpg"})));
    }

    void fileRecordRefusesWrongKinds_data() {
        QTest::addColumn<QString>("json");
        // The size is held as text, so the number 1024 is refused while "1024" is read.
        QTest::newRow("size as a number") << R"({"sizeInBytes": 1024})";
        QTest::newRow("id as a number") << R"({"id": 7})";
        // One wrong entry refuses the whole record; it is not skipped.
        QTest::newRow("labels with a number") << R"({"labels": ["a", 2]})";
        QTest::newRow("media as a list") << R"({"media": []})";
        QTest::newRow("private as text") << R"({"isPrivate": "true"})";
    }
    void fileRecordRefusesWrongKinds() {
        QFETCH(QString, json);
        QVERIFY_THROWS_EXCEPTION(DataFormatError, CloudFile::fromMap(Json::parse(json.toStdString())));
        // The accepted form is checked beside each refused one, so a reader that threw on
        // everything would not pass.
        QCOMPARE(CloudFile::fromMap(Json::parse(R"({"sizeInBytes": "1024"})")).sizeInBytes, QStringLiteral("1024"));
    }

    void folderKeepsAnAbsentNamespace() {
        const CloudFolder bare = CloudFolder::fromMap(Json::parse(R"({"_id": "f1", "displayName": "Eventos"})"));
        // The field is called nameSpace because namespace is a C++ keyword; the JSON key keeps the
        // plain spelling. It is the one field here that stays null when absent, while the other
        // missing texts become "".
        QVERIFY(!bare.nameSpace);
        QVERIFY(bare.toMap()["namespace"].is_null());
        QCOMPARE(bare.toJson(), QStringLiteral(R"({"id":"f1","displayName":"Eventos","namespace":null,)"
                                               R"("parentFolderId":"","createdDate":"","updatedDate":"","state":""})"));
        QCOMPARE(bare.toString(), QStringLiteral("CloudFolder(id: f1, displayName: Eventos, namespace: null, "
                                                 "parentFolderId: , createdDate: , updatedDate: , state: )"));
    }

    // "message" a list with the cursor under "extra", or a page object; both convert alike.
    void bothPageFormsRead() {
        const auto folders = test::await(Api::cloud().listFolders(true, "ibe-001", std::nullopt, std::nullopt));
        QCOMPARE(folders.items.size(), 3);
        QCOMPARE(folders.next, QStringLiteral("cur-folders-2"));
        QVERIFY(folders.hasNext);
        QCOMPARE(folders.items[1].nameSpace, std::optional<QString>("church"));
        const auto files = test::await(Api::cloud().listFiles("ibe-001", std::nullopt, std::nullopt));
        QCOMPARE(files.items.size(), 9);
        QCOMPARE(files.items[7].operationStatus, QStringLiteral("PENDING"));
        // Replaces the answer for this path with the sample named "last", so the same call now
        // reads a final page.
        m_gw.reply("POST", "cloud/v1/list-files", m_fixtures.reply("cloud/v1/list-files", "last", "POST"));
        const auto last = test::await(Api::cloud().listFiles("ibe-001", QStringLiteral("cur-files-2"), std::nullopt));
        QCOMPARE(last.items.size(), 2);
        QVERIFY(!last.hasNext);
    }

    void malformedPagesFailWhole_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("failure");
        // The item is valid by itself, so the rows that use it can fail only because of the page
        // around it.
        const Json item{{"id", "cf"}};
        // The expected text is built from the key at fault, so a row also fails if the reader
        // stops at a different key.
        QTest::newRow("extra without next")
            << GatewayReply::json({{"error", false}, {"message", Json::array({item})}, {"extra", {{"hasNext", false}}}})
            << DataFormatError("next").message();
        QTest::newRow("list without extra") << GatewayReply::envelope(Json::array({item}))
                                            << DataFormatError("extra").message();
        QTest::newRow("page without hasNext") << GatewayReply::envelope({{"items", Json::array()}, {"next", ""}})
                                              << DataFormatError("hasNext").message();
        // The page itself is complete; the number 3 in one item's text field is enough to fail all
        // of it.
        QTest::newRow("item of a wrong kind")
            << GatewayReply::envelope({{"items", Json::array({{{"id", "a"}, {"sizeInBytes", 3}}})},
                                       {"next", ""},
                                       {"hasNext", false}})
            << DataFormatError("sizeInBytes").message();
        // The service's own message reaches the caller unchanged.
        QTest::newRow("error envelope") << GatewayReply::failure("Pasta não encontrada") << "Pasta não encontrada";
    }
    void malformedPagesFailWhole() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, failure);
        m_gw.reply("POST", "cloud/v1/list-files", reply);
        QCOMPARE(test::failureOf(Api::cloud().listFiles("ibe-001", std::nullopt, std::nullopt)), failure);
    }

    void removalsAndLinks() {
        QVERIFY(test::await(Api::cloud().removeFile("ibe-001", "cf-001")));
        // The "kept" reply makes the removal fail with a fixed text, so a caller sees a refusal as
        // a failure and not as false.
        m_gw.reply("DELETE", "cloud/v1/delete-folder", m_fixtures.reply("cloud/v1/delete-folder", "kept", "DELETE"));
        QCOMPARE(test::failureOf(Api::cloud().removeFolder("ibe-001", "fd-001")), RemoteDelete::refusedText());
        QVERIFY(test::await(Api::cloud().downloadFile("ibe-001", "cf-001")).startsWith("https://"));
        // The link is expected as plain text in "message"; an object there is refused, even one
        // that has a url inside.
        m_gw.reply("GET", "cloud/v1/download-folder", GatewayReply::envelope({{"url", "x"}}));
        QCOMPARE(test::failureOf(Api::cloud().downloadFolder("ibe-001", "fd-001")), DataFormatError("message").message());
        QCOMPARE(test::await(Api::cloud().newFolder("ibe-001", std::nullopt, "Nova pasta")).id, QStringLiteral("fd-005"));
    }

    // One multipart part named "file", no session credential, the query in order with every value
    // encoded, progress in growing steps up to at least the file's size.
    void uploadStreamsFromDisk() {
        QTemporaryFile file;
        QVERIFY(file.open());
        const QByteArray content(300 * 1024, 'v');
        file.write(content);
        // The upload opens the file again by its name, so buffered bytes must be on disk first.
        // The QTemporaryFile object must also outlive the upload, because its destructor deletes
        // the file.
        file.flush();
        m_gw.reply("POST", "/upload-target", GatewayReply::json({{"file", {{"url", "https://cdn/x.png"}}}}, 201));

        QList<qint64> sent;
        qint64 reportedTotal = 0;
        // The progress callback writes to local variables by reference, which is sound because
        // await returns only after the upload has ended.
        const QString stored = test::await(Api::cloud().uploadFileFromDisk(
            file.fileName(), "Foto #1 & amigos.png", "image", "image/png", targetUrl(), std::nullopt, false,
            [&](qint64 s, qint64 total) { sent << s; reportedTotal = total; }));
        QCOMPARE(stored, QStringLiteral("https://cdn/x.png"));

        const test::GatewayRequest req = m_gw.lastRequest();
        // An unencoded "#" would start a fragment and an unencoded "&" a new parameter, cutting
        // the name short; they travel as %23 and %26. A missing folder is sent as the word null
        // and not left out.
        QCOMPARE(QString::fromStdString(req.query),
                 QStringLiteral("origin=app&mediaType=image&mimeType=image%2Fpng&filename=Foto%20%231%20%26%20amigos.png"
                                "&isPrivate=false&folderId=null"));
        QVERIFY(!req.hasHeader("Authorization"));
        QVERIFY(QString::fromStdString(req.header("Content-Type")).startsWith("multipart/form-data; boundary="));
        QCOMPARE(req.files.count("file"), size_t(1));
        // The count check above returns from the slot when it fails, so find cannot give the end
        // iterator here.
        const auto& part = req.files.find("file")->second;
        QCOMPARE(part.filename, std::string("Foto #1 & amigos.png"));
        // The part is always labelled as plain bytes; the real type, image/png, travels only in
        // the query.
        QCOMPARE(part.contentType, std::string("application/octet-stream"));
        QCOMPARE(part.content.size(), size_t(content.size()));
        QCOMPARE(reportedTotal, qint64(content.size()));
        QVERIFY(!sent.isEmpty());
        // Equal neighbours pass too, so a step may repeat a value but never go back. Only a lower
        // bound is set for the last one, so code showing progress should not expect it to equal
        // the total.
        QVERIFY(std::is_sorted(sent.begin(), sent.end()));
        QVERIFY(sent.last() >= content.size());
    }

    void uploadReplies_data() {
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("stored");   // "" when the upload fails
        QTest::addColumn<QString>("failure");
        QTest::newRow("201 file.url") << GatewayReply::json({{"file", {{"url", "https://cdn/a"}}}}, 201)
                                      << "https://cdn/a" << "";
        // A list reply carries a relative path, and the static media base is put in front of it;
        // the 201 reply above already holds a full address, which is returned as it is.
        QTest::newRow("200 file_url list") << GatewayReply::json(Json::array({{{"file_url", "ibe/a.png"}}}))
                                           << DeploymentSettings::mediaStaticBase() + "ibe/a.png" << "";
        // Status 200 is not enough: when no known address is found, the body itself becomes the
        // failure text.
        QTest::newRow("200 other shape") << GatewayReply::json({{"ok", true}}) << "" << R"({"ok":true})";
        QTest::newRow("403") << GatewayReply::text(403, "denied") << "" << "{statusCode: 403, string: denied}";
    }
    void uploadReplies() {
        QFETCH(GatewayReply, reply);
        QFETCH(QString, stored);
        QFETCH(QString, failure);
        m_gw.reply("POST", "/upload-target", reply);
        // The upload is moved into whichever helper checks it, so it must not be used again
        // afterwards.
        auto upload = Api::cloud().uploadFile("abc", "a.png", "image", "image/png", targetUrl());
        if (stored.isEmpty()) QCOMPARE(test::failureOf(std::move(upload)), failure);
        else QCOMPARE(test::await(std::move(upload)), stored);
    }

    void uploadRefusesUnsafeAddressesAndUnreadableFiles() {
        // targetUrl() is plain http as well, yet the other slots upload to it, so the refusal
        // depends on more than the scheme.
        QCOMPARE(test::failureOf(Api::cloud().uploadFile("abc", "a.png", "image", "image/png", "http://cdn.example.com/u")),
                 RemoteUploadFile::insecureAddressText());
        // The address is one that the other slots use with success, so only the file can be the
        // cause of this failure.
        QCOMPARE(test::failureOf(Api::cloud().uploadFileFromDisk("/nonexistent/file.png", "a.png", "image", "image/png",
                                                                 targetUrl())),
                 RemoteUploadFile::unreadableFileText());
        // Both refusals happen before anything is sent.
        QCOMPARE(m_gw.requestCount(), size_t(0));
    }

private:
    // The path must match the one given to m_gw.reply in the upload slots, or their scripted
    // answers would not be used.
    QString targetUrl() const { return "http://" + m_gw.host() + "/upload-target"; }
};

VELMAR_TEST_MAIN(TestCloudDrive)
#include "tst_cloud_drive.moc"
