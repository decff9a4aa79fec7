/*
 * Decides how a cloud file is shown and takes the page from loading to shown or failed. start()
 * picks the mode: the web mode sets a viewer address and arms a timeout, the external mode only
 * sets a message, and the PDF mode runs load(), whose local copy the PDF view then answers with
 * documentOpened() or documentFailed(). Mode, loading, failure, retry and page count share
 * stateChanged, so they are set together before it is emitted.
 */
#include "core/shared/presenter/documents/document_page_viewer_cloud_state.h"

#include "core/shared/configs/deployment_settings.h"
#include "core/shared/utils/v_file.h"

#include <unistd.h>

namespace velmar::presenter {

namespace {
constexpr int kWebLoadTimeoutMs = 30000;

bool endsWithPdf(const QString& text) { return text.trimmed().endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive); }

// A PDF by its address, its name or a MIME type in its media description.
bool isPdf(const QVariantMap& file) {
    // Only the path is tested, so an address ending in "a.PDF?v=2" still counts.
    if (endsWithPdf(QUrl(file.value(QStringLiteral("url")).toString().trimmed()).path())) return true;
    if (endsWithPdf(file.value(QStringLiteral("displayName")).toString())) return true;
    const QVariantMap media = file.value(QStringLiteral("media")).toMap();
    auto pdfMime = [](const QVariantMap& m) {
        return m.value(QStringLiteral("mimeType")).toString().compare(QLatin1String("application/pdf"), Qt::CaseInsensitive) == 0;
    };
    if (pdfMime(media)) return true;
    // The type may also sit one level down, in a map inside the media map; deeper levels are not
    // searched.
    for (const QVariant& inner : media)
        if (inner.typeId() == QMetaType::QVariantMap && pdfMime(inner.toMap())) return true;
    return false;
}
}  // namespace

DocumentPageViewerCloudState::DocumentPageViewerCloudState(QObject* parent) : PageController(parent) {
    m_timeout.setSingleShot(true);
    m_timeout.setInterval(kWebLoadTimeoutMs);
    // The overlay never blocks the viewer for good.
    connect(&m_timeout, &QTimer::timeout, this, [this] { setLoading(false); });
}

void DocumentPageViewerCloudState::setFile(const QVariantMap& file) {
    if (file == m_file) return;
    m_file = file;
    emit fileChanged();
}

QString DocumentPageViewerCloudState::url() const { return m_file.value(QStringLiteral("url")).toString().trimmed(); }

QString DocumentPageViewerCloudState::noAddressMessage() {
    return QStringLiteral("Este documento não tem um endereço para abrir.");
}

QString DocumentPageViewerCloudState::unreadableMessage() {
    return QStringLiteral("Não foi possível abrir este arquivo: ele não é um PDF válido.");
}

QString DocumentPageViewerCloudState::rootMessage() {
    return QStringLiteral("O visualizador online não abre com o programa rodando como administrador do sistema (root). "
                          "Abra o arquivo externamente para vê-lo.");
}

bool DocumentPageViewerCloudState::webViewCanStart() {
    // The web engine's sandbox refuses a root process and ends the whole program with it.
    if (::geteuid() != 0) return true;
    // With the sandbox switched off by either variable, root can run the web engine. The first one
    // counts with any non-empty value, even "0".
    return !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
           qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QStringLiteral("--no-sandbox"));
}

QString DocumentPageViewerCloudState::privateMessage() {
    return QStringLiteral("Este arquivo é privado: para protegê-lo, ele não é enviado ao visualizador online. "
                          "Abra-o externamente para vê-lo.");
}

QString DocumentPageViewerCloudState::mode() const {
    switch (m_mode) {
    case Mode::Pdf: return QStringLiteral("pdf");
    case Mode::External: return QStringLiteral("external");
    case Mode::Web: break;
    }
    return QStringLiteral("web");
}

DocumentPageViewerCloudState::Mode DocumentPageViewerCloudState::modeOf(const QVariantMap& file) {
    // Without an address there is nothing to ask the online viewer for nor to open outside: the
    // download step says so.
    if (file.value(QStringLiteral("url")).toString().trimmed().isEmpty()) return Mode::Pdf;
    // A missing isPrivate reads as false, so the file is public; public PDFs go to the web viewer
    // too.
    if (!file.value(QStringLiteral("isPrivate")).toBool()) return Mode::Web;
    return isPdf(file) ? Mode::Pdf : Mode::External;
}

QUrl DocumentPageViewerCloudState::viewerAddressOf(const QString& documentUrl) {
    QString base = DeploymentSettings::documentViewerUrl().trimmed();
    while (base.endsWith(u'/')) base.chop(1);
    // The document's own ? and & must be encoded, or the viewer would read them as its own
    // parameters: "a b?x=1&y=2" becomes "a%20b%3Fx%3D1%26y%3D2".
    const QByteArray component = documentUrl.toUtf8().toPercentEncoding(QByteArrayLiteral("!*'()"));
    return QUrl(base + QStringLiteral("/gview?embedded=true&url=") + QString::fromLatin1(component), QUrl::StrictMode);
}

// Sets the fields directly instead of calling setLoading(), so one signal shows the end of loading
// and the message together.
void DocumentPageViewerCloudState::fail(const QString& message, bool canRetry) {
    m_timeout.stop();
    m_loading = false;
    m_failure = message;
    m_canRetry = canRetry;
    emit stateChanged();
    ErrorSink::instance()->report(QStringLiteral("Erro ao carregar documento: ") + message, Presentation::Toast);
}

void DocumentPageViewerCloudState::setLoading(bool on) {
    // Web progress calls this repeatedly; only a real change reaches the views.
    if (m_loading == on) return;
    m_loading = on;
    emit stateChanged();
}

// Clears what an earlier attempt left. Each path below must emit stateChanged after this; for the
// PDF mode load() does it.
void DocumentPageViewerCloudState::start() {
    m_mode = modeOf(m_file);
    m_failure.clear();
    m_canRetry = false;
    m_pageCount = 0;
    switch (m_mode) {
    case Mode::Web:
        if (!webViewCanStart()) {
            // Falls back before any viewer address is set, so the web view is given nothing to
            // load.
            m_mode = Mode::External;
            setViewerUrl({});
            m_loading = false;
            m_failure = rootMessage();
            emit stateChanged();
            return;
        }
        m_loading = true;
        // Starting a running timer restarts it, so a new attempt gets the full time.
        m_timeout.start();
        emit stateChanged();
        // Set after stateChanged, so the mode already reads "web" when the address arrives.
        setViewerUrl(viewerAddressOf(url()));
        return;
    case Mode::External:
        setViewerUrl({});
        // Said on the page, beside its way to open the file outside; nothing is fetched.
        m_loading = false;
        m_failure = privateMessage();
        emit stateChanged();
        return;
    case Mode::Pdf: break;
    }
    setViewerUrl({});
    run([this](RequestGuard guard) { return load(guard); }, RunOptions{.presentation = Presentation::Toast, .lane = 0});
}

void DocumentPageViewerCloudState::webLoadStarted() { setLoading(true); }

void DocumentPageViewerCloudState::webLoadStopped() { setLoading(false); }

void DocumentPageViewerCloudState::webLoadFailed(const QString& description) {
    setLoading(false);
    ErrorSink::instance()->report(QStringLiteral("Erro ao carregar documento: ") + description, Presentation::Toast);
}

// 89 keeps the overlay and 90 removes it, without waiting for the page to finish.
void DocumentPageViewerCloudState::webProgress(int percent) { setLoading(percent < 90); }

QCoro::Task<void> DocumentPageViewerCloudState::load(RequestGuard guard) {
    m_loading = true;
    m_failure.clear();
    m_canRetry = false;
    m_pageCount = 0;
    emit stateChanged();
    // setLocalFile() ignores an equal value, so without this reset a retry that yields the same
    // cached path would not make the view open it again.
    setLocalFile({});
    const QString address = url();
    if (address.isEmpty()) {
        // No retry is offered, since the same file would still have no address.
        fail(noAddressMessage(), false);
        co_return;
    }
    QString path;
    try {
        auto fetch = NetworkFileCache::file(QUrl(address));
        path = co_await guard(std::move(fetch));
    } catch (const std::exception& e) {
        // Here a retry is offered, as a later download may succeed.
        fail(ErrorSink::messageOf(e), true);
        co_return;
    }
    // Loading stays on here; it ends when the PDF view reports the outcome of opening the file.
    setLocalFile(QUrl::fromLocalFile(path));
}

void DocumentPageViewerCloudState::setViewerUrl(const QUrl& url) {
    if (url == m_viewerUrl) return;
    m_viewerUrl = url;
    emit viewerUrlChanged();
}

void DocumentPageViewerCloudState::setLocalFile(const QUrl& file) {
    if (file == m_localFile) return;
    m_localFile = file;
    emit localFileChanged();
}

void DocumentPageViewerCloudState::documentOpened(int pageCount) {
    // A document that opens without pages is treated as unreadable.
    if (pageCount <= 0) {
        documentFailed();
        return;
    }
    m_loading = false;
    m_pageCount = pageCount;
    emit stateChanged();
}

void DocumentPageViewerCloudState::documentFailed() {
    // The first failure stands: a repeated report neither replaces its message nor shows a second
    // toast.
    if (!m_failure.isEmpty()) return;
    fail(unreadableMessage(), false);
}

}  // namespace velmar::presenter

#include "moc_document_page_viewer_cloud_state.cpp"
