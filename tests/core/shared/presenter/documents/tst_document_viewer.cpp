#include "core/shared/presenter/documents/document_page_viewer_cloud_state.h"
#include "core/shared/presenter/state/error_sink.h"
#include "app/module_libraries.h"
#include "tests/support/gateway/sample_pdf.h"
#include "tests/support/gateway/test_gateway.h"
#include "tests/support/test_support.h"

#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QtQml/qqmlextensionplugin.h>

Q_IMPORT_QML_PLUGIN(Velmar_Presenter_DocumentsPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_PresenterPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_StatePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_Presenter_ContainersPlugin)
Q_IMPORT_QML_PLUGIN(Velmar_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Velmar_IconsPlugin)

#include <unistd.h>

using velmar::presenter::DocumentPageViewerCloudState;
using velmar::presenter::ErrorSink;
using velmar::test::GatewayReply;

namespace {
// A one-page PDF with a correct cross-reference table.
std::string onePagePdf() {
    const std::string drawing = "0 0 1 rg 20 20 160 160 re f";
    return velmar::test::pdfOfObjects({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] /Contents 4 0 R >>",
        "<< /Length " + std::to_string(drawing.size()) + " >>\nstream\n" + drawing + "\nendstream",
    });
}

bool libraryMapped(const char* name) {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return maps.readAll().contains(name);
}
bool pdfLibraryMapped() { return libraryMapped("libQt6Pdf"); }
bool webEngineMapped() { return libraryMapped("libQt6WebEngine"); }

// The web engine needs shared GL contexts before the application object exists, and as root
// (the CI's user) its sandbox off: both only here.
const bool kWebEngineReady = [] {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    return true;
}();

QVariantMap privateFile(const QString& url) {
    return {{QStringLiteral("url"), url}, {QStringLiteral("isPrivate"), true}};
}
}  // namespace

// The cloud document viewer: a public document goes to the online viewer in a web view, whose
// module loads only then; a private one never does: a PDF comes through the file cache and opens
// with the PDF module (loaded only then), anything else is offered outside. Each failure ends the
// overlay with its own message.
class TstDocumentViewer : public QObject {
    Q_OBJECT

    velmar::test::TestGateway m_gw;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    // The program's modules, loaded when the engine first asks for one of their files.
    velmar::app::ModuleLibraries libraries{velmar::app::ModuleLibraries::programModules(),
                                           QStringLiteral(VELMAR_LIBRARY_FOLDER)};

    QString address(const char* path) const { return QStringLiteral("http://") + m_gw.host() + QLatin1String(path); }

    std::unique_ptr<QQuickItem> open(const QVariantMap& file) {
        QQmlComponent component(engine.get());
        component.setData("import QtQuick\nimport Velmar.Presenter.Documents\nDocumentPageViewerCloud { width: 400; height: 600 }",
                          QUrl(QStringLiteral("qrc:/tst_document_viewer.qml")));
        if (component.isError()) {
            qWarning() << component.errorString();
            return nullptr;
        }
        std::unique_ptr<QQuickItem> item(qobject_cast<QQuickItem*>(
            component.createWithInitialProperties({{QStringLiteral("file"), file}})));
        if (!item) qWarning() << component.errorString();
        else item->setParentItem(window->contentItem());
        return item;
    }
    static DocumentPageViewerCloudState* stateOf(QQuickItem* viewer) {
        return viewer->property("controller").value<DocumentPageViewerCloudState*>();
    }
    // Whether every page image below the item has been drawn (Image.Ready), and there is one.
    static bool pagesDrawn(QQuickItem* item, int* images) {
        for (QQuickItem* child : item->childItems()) {
            if (QByteArray(child->metaObject()->className()).contains("PdfPageImage")) {
                ++*images;
                if (child->property("status").toInt() != 1) return false;
            }
            if (!pagesDrawn(child, images)) return false;
        }
        return true;
    }
    // The PDF view draws its pages on the image loader's thread from the viewer's own document;
    // a viewer closed while a page is being drawn would take the document from under it.
    static bool pagesDrawn(QQuickItem* viewer) {
        int images = 0;
        return pagesDrawn(viewer, &images) && images > 0;
    }

private slots:
    void initTestCase() {
        engine = std::make_unique<QQmlEngine>();
        engine->addImportPath(QStringLiteral("qrc:/"));
        engine->addUrlInterceptor(&libraries);
        window = std::make_unique<QQuickWindow>();
        window->resize(400, 600);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }
    void init() { m_gw.clearRequests(); }

    void aPrivatePdfIsDrawnHereAndLoadsThePdfModuleOnlyThen() {
        m_gw.reply("GET", "/files/ata.pdf", GatewayReply::text(200, onePagePdf(), "application/pdf"));
        const auto viewer = open(privateFile(address("/files/ata.pdf")));
        QVERIFY(viewer);
        auto* state = stateOf(viewer.get());
        QVERIFY(state->loading());
        QVERIFY2(!pdfLibraryMapped(), "the PDF module is loaded before a document is shown");

        QTRY_COMPARE_WITH_TIMEOUT(state->pageCount(), 1, 10000);
        QVERIFY(!state->loading());
        QCOMPARE(state->failure(), QString());
        QVERIFY(pdfLibraryMapped());
        QCOMPARE(m_gw.requestsTo("/files/ata.pdf").size(), size_t(1));
        QTRY_VERIFY_WITH_TIMEOUT(pagesDrawn(viewer.get()), 10000);
    }

    void failures_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<GatewayReply>("reply");
        QTest::addColumn<QString>("failure");
        QTest::addColumn<bool>("canRetry");
        QTest::newRow("not found") << "/files/sumiu.pdf" << GatewayReply::text(404, "no")
                                   << "Não foi possível baixar o arquivo. Verifique sua conexão e tente novamente." << true;
        QTest::newRow("not a pdf") << "/files/planilha.pdf" << GatewayReply::text(200, "id;nome\n1;Ana\n", "text/csv")
                                   << DocumentPageViewerCloudState::unreadableMessage() << false;
        QTest::newRow("no address") << "" << GatewayReply() << DocumentPageViewerCloudState::noAddressMessage() << false;
    }
    void failures() {
        QFETCH(QString, path);
        QFETCH(GatewayReply, reply);
        QFETCH(QString, failure);
        QFETCH(bool, canRetry);
        if (!path.isEmpty()) m_gw.reply("GET", path.toStdString(), reply);
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        const auto viewer = open(privateFile(path.isEmpty() ? QString() : address(path.toUtf8().constData())));
        QVERIFY(viewer);
        auto* state = stateOf(viewer.get());
        QTRY_COMPARE_WITH_TIMEOUT(state->failure(), failure, 10000);
        QVERIFY(!state->loading());
        QCOMPARE(state->canRetry(), canRetry);
        QCOMPARE(state->pageCount(), 0);
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().first().toString(), QStringLiteral("Erro ao carregar documento: ") + failure);
    }

    // A failed download can be tried again and then shows the document.
    void retryAfterAFailedDownload() {
        m_gw.reply("GET", "/files/volta.pdf", GatewayReply::text(503, "busy"));
        const auto viewer = open(privateFile(address("/files/volta.pdf")));
        QVERIFY(viewer);
        auto* state = stateOf(viewer.get());
        QTRY_VERIFY(state->canRetry());
        m_gw.reply("GET", "/files/volta.pdf", GatewayReply::text(200, onePagePdf(), "application/pdf"));
        state->start();
        QVERIFY(state->loading());
        QCOMPARE(state->failure(), QString());
        QTRY_COMPARE_WITH_TIMEOUT(state->pageCount(), 1, 10000);
        QTRY_VERIFY_WITH_TIMEOUT(pagesDrawn(viewer.get()), 10000);
    }

    // A private file that is no PDF stays here: the page says why and offers it outside.
    void aPrivateDocumentNeverReachesTheOnlineViewer() {
        qputenv("VELMAR_DOCUMENT_VIEWER_URL", address("").toUtf8());
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        QVariantMap file = privateFile(QStringLiteral("https://files.example/ata.docx"));
        file.insert(QStringLiteral("displayName"), QStringLiteral("ata.docx"));
        const auto viewer = open(file);
        QVERIFY(viewer);
        auto* state = stateOf(viewer.get());
        QCOMPARE(state->mode(), QStringLiteral("external"));
        QCOMPARE(state->failure(), DocumentPageViewerCloudState::privateMessage());
        QVERIFY(!state->canRetry());
        QVERIFY(!state->loading());
        QVERIFY(state->viewerUrl().isEmpty());
        QTest::qWait(300);
        QCOMPARE(m_gw.requestsTo("/gview").size(), size_t(0));
        QCOMPARE(toasts.count(), 0);
        QVERIFY2(!webEngineMapped(), "the web engine is loaded for a private file");
        qunsetenv("VELMAR_DOCUMENT_VIEWER_URL");
    }

    // Run as root without the engine's sandbox switched off, the web engine would end the
    // program: the public file is offered to open outside instead, and the engine stays unloaded.
    void asRootTheOnlineViewerIsNotStarted() {
        if (::geteuid() != 0) QSKIP("only a root process meets the web engine's refusal");
        const QByteArray sandbox = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
        qputenv("VELMAR_DOCUMENT_VIEWER_URL", address("/").toUtf8());
        const auto viewer = open({{QStringLiteral("url"), QStringLiteral("https://files.example/ata.docx")}, {QStringLiteral("isPrivate"), false}});
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", sandbox);
        QVERIFY(viewer);
        auto* state = stateOf(viewer.get());
        QCOMPARE(state->mode(), QStringLiteral("external"));
        QCOMPARE(state->failure(), DocumentPageViewerCloudState::rootMessage());
        QVERIFY(state->viewerUrl().isEmpty());
        QVERIFY2(!webEngineMapped(), "the web engine is loaded as root");
        qunsetenv("VELMAR_DOCUMENT_VIEWER_URL");
    }

    // A public DOCX opens in the online viewer (here the test gateway), its address in "url"
    // encoded as one URI component; the web engine loads only now.
    void aPublicDocumentOpensInTheOnlineViewer() {
        qputenv("VELMAR_DOCUMENT_VIEWER_URL", address("/").toUtf8());
        m_gw.reply("GET", "/gview", GatewayReply::text(200, "<html><body>documento</body></html>", "text/html"));
        const QString document = QStringLiteral("https://files.example/Relatório anual & contas?v=2~'.docx");
        QVERIFY(!webEngineMapped());
        const auto viewer = open({{QStringLiteral("url"), document}, {QStringLiteral("isPrivate"), false}});
        QVERIFY(viewer);
        auto* state = stateOf(viewer.get());
        QCOMPARE(state->mode(), QStringLiteral("web"));
        QVERIFY(state->loading());
        QCOMPARE(state->viewerUrl().toString(QUrl::FullyEncoded),
                 address("/gview?embedded=true&url=https%3A%2F%2Ffiles.example%2FRelat%C3%B3rio%20anual%20%26%20contas%3Fv%3D2~'.docx"));
        QTRY_COMPARE_WITH_TIMEOUT(m_gw.requestsTo("/gview").size(), size_t(1), 20000);
        const auto asked = m_gw.requestsTo("/gview").front();
        QVERIFY(QByteArray::fromStdString(asked.query).contains("%20anual%20%26%20contas%3Fv%3D2"));
        QCOMPARE(asked.param("embedded"), std::string("true"));
        QCOMPARE(QString::fromStdString(asked.param("url")), document);
        QVERIFY(webEngineMapped());
        QTRY_VERIFY_WITH_TIMEOUT(!state->loading(), 20000);
        QCOMPARE(state->failure(), QString());
        qunsetenv("VELMAR_DOCUMENT_VIEWER_URL");
    }

    // The overlay follows the web view's events and never stays past its timer.
    void theWebOverlayFollowsTheViewsEvents() {
        DocumentPageViewerCloudState state;
        state.setLoadTimeout(200);
        state.setFile({{QStringLiteral("url"), QStringLiteral("https://files.example/a.docx")}});
        state.start();
        QVERIFY(state.loading());
        state.webProgress(89);
        QVERIFY(state.loading());
        state.webProgress(90);
        QVERIFY(!state.loading());
        state.webProgress(40);
        QVERIFY(state.loading());
        QTRY_VERIFY_WITH_TIMEOUT(!state.loading(), 2000);  // the timer ends it
        state.webLoadStarted();
        QVERIFY(state.loading());
        QSignalSpy toasts(ErrorSink::instance(), &ErrorSink::toastRequested);
        state.webLoadFailed(QStringLiteral("net::ERR_NAME_NOT_RESOLVED"));
        QVERIFY(!state.loading());
        QCOMPARE(state.failure(), QString());  // the web view stays
        QCOMPARE(toasts.count(), 1);
        QCOMPARE(toasts.first().first().toString(), QStringLiteral("Erro ao carregar documento: net::ERR_NAME_NOT_RESOLVED"));
    }
};

VELMAR_TEST_MAIN(TstDocumentViewer)
#include "tst_document_viewer.moc"
