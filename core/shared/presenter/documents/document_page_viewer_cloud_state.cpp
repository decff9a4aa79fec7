#include "document_page_viewer_cloud_state.h"

#include "core/shared/utils/v_file.h"

namespace velmar::presenter {

DocumentPageViewerCloudState::DocumentPageViewerCloudState(QObject* parent) : PageController(parent) {}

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

void DocumentPageViewerCloudState::fail(const QString& message, bool canRetry) {
    m_loading = false;
    m_failure = message;
    m_canRetry = canRetry;
    emit stateChanged();
    ErrorSink::instance()->report(QStringLiteral("Erro ao carregar documento: ") + message, Presentation::Toast);
}

void DocumentPageViewerCloudState::start() {
    run([this]() -> QCoro::Task<void> { co_await load(); }, RunOptions{Presentation::Toast, true, {}});
}

QCoro::Task<void> DocumentPageViewerCloudState::load() {
    m_loading = true;
    m_failure.clear();
    m_canRetry = false;
    m_pageCount = 0;
    emit stateChanged();
    setLocalFile({});
    const RequestGuard guard = beginRequest();
    const QString address = url();
    if (address.isEmpty()) {
        fail(noAddressMessage(), false);
        co_return;
    }
    QString path;
    try {
        auto fetch = NetworkFileCache::file(QUrl(address));
        path = co_await std::move(fetch);
    } catch (const std::exception& e) {
        if (guard.current()) fail(ErrorSink::messageOf(e), true);
        co_return;
    }
    if (!guard.current()) co_return;
    setLocalFile(QUrl::fromLocalFile(path));
}

void DocumentPageViewerCloudState::setLocalFile(const QUrl& file) {
    if (file == m_localFile) return;
    m_localFile = file;
    emit localFileChanged();
}

void DocumentPageViewerCloudState::documentOpened(int pageCount) {
    if (pageCount <= 0) {
        documentFailed();
        return;
    }
    m_loading = false;
    m_pageCount = pageCount;
    emit stateChanged();
}

void DocumentPageViewerCloudState::documentFailed() {
    if (!m_failure.isEmpty()) return;
    fail(unreadableMessage(), false);
}

}  // namespace velmar::presenter

#include "moc_document_page_viewer_cloud_state.cpp"
