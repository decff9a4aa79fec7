/*
 * Sends one file as a multipart POST and returns the address under which it was stored. Both exec
 * overloads open a heap-allocated device, over memory or over a file on disk, and hand it to send,
 * which takes ownership. send checks the client and the address, streams the body, waits for the
 * reply and then reads the stored address from the answer. Problems come out as exceptions:
 * UploadRefused for an unexpected HTTP status, a plain Failure for the rest.
 */
#include "core/features/cloud/data/usecase/remote_upload_file.h"

#include "core/infra/http/http_adapter.h"
#include "core/shared/configs/deployment_settings.h"
#include "core/shared/utils/json_readers.h"

#include <QCoro/QCoroNetworkReply>
#include <QBuffer>
#include <QFile>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <atomic>
#include <memory>
#include <optional>

namespace velmar {

namespace {

// Shared by all uploads and atomic, so it can be set from another thread. Each send reads it while
// building its request, so a change does not affect an upload already under way.
std::atomic<int> g_inactivityMs{60000};

// Long answers are cut for display: a body of 800 characters yields its first 500 plus an
// ellipsis. The body goes in with the last arg call, so a "%1" inside it is not replaced.
QString refusedText(int status, const QByteArray& body) {
    QString text = QString::fromUtf8(body);
    if (text.size() > 500) text = text.left(500) + QStringLiteral("…");
    return QStringLiteral("{statusCode: %1, string: %2}").arg(status).arg(text);
}

// A filename safe inside the part header's quotes.
QByteArray quotedName(const QString& name) {
    QByteArray out = name.toUtf8();
    // A quote would end the name early and a line break would end the header line, so `a"b.pdf` is
    // sent as `a_b.pdf`.
    out.replace('\\', "_").replace('"', "_").replace('\r', "_").replace('\n', "_");
    return out;
}

// {"file": {"url"}}, or [{"file_url"}] under the media store's static base.
std::optional<QString> uploadStoredAddressOf(const Json& decoded) {
    // A missing key, a value that is not text and an empty text all give no result. The order of
    // the checks matters, as the iterator may only be read once it is known not to be the end.
    const auto nonEmptyText = [](const Json& owner, const char* key) -> std::optional<QString> {
        const auto it = owner.find(key);
        if (it == owner.end() || !it->is_string() || it->get_ref<const std::string&>().empty()) return std::nullopt;
        return json::toQString(it->get_ref<const std::string&>());
    };
    if (decoded.is_object()) {
        const auto file = decoded.find("file");
        // Once "file" is an object the answer is settled here, even when its "url" turns out to be
        // unusable.
        if (file != decoded.end() && file->is_object()) return nonEmptyText(*file, "url");
    }
    if (decoded.is_array() && !decoded.empty() && decoded.front().is_object()) {
        if (const auto relative = nonEmptyText(decoded.front(), "file_url"))
            return DeploymentSettings::mediaStaticBase() + *relative;
    }
    return std::nullopt;
}

}  // namespace

// The message holds the shortened text, while m_body keeps the complete answer.
UploadRefused::UploadRefused(int statusCode, const QByteArray& body)
    : Failure(refusedText(statusCode, body)), m_status(statusCode), m_body(body) {}

void RemoteUploadFile::setInactivityTimeoutMs(int ms) { g_inactivityMs = ms; }

QString RemoteUploadFile::unreadableFileText() { return QStringLiteral("Não foi possível ler o arquivo."); }
QString RemoteUploadFile::insecureAddressText() {
    return QStringLiteral("Endereço de envio recusado: a conexão não é segura.");
}

QCoro::Task<QString> RemoteUploadFile::exec(QByteArray bytes, QString fileName, UploadProgress onProgress) const {
    const qint64 total = bytes.size();
    auto* buffer = new QBuffer;
    // The data must be set before opening, because QBuffer ignores setData while it is open.
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return send(m_client, m_url, buffer, total, std::move(fileName), std::move(onProgress));
}

QCoro::Task<QString> RemoteUploadFile::exec(FileOnDisk file, QString fileName, UploadProgress onProgress) const {
    auto* source = new QFile(file.path);
    if (!source->open(QIODevice::ReadOnly)) {
        delete source;
        // The failure is thrown inside a small coroutine, so the caller meets it when awaiting the
        // task, as with the errors from send. The text is a parameter rather than a capture
        // because the temporary lambda does not outlive this statement.
        return [](QString text) -> QCoro::Task<QString> { throw Failure(text); co_return {}; }(unreadableFileText());
    }
    return send(m_client, m_url, source, source->size(), std::move(fileName), std::move(onProgress));
}

QCoro::Task<QString> RemoteUploadFile::send(QPointer<QNetworkAccessManager> client, QString url, QIODevice* body,
                                            qint64 total, QString fileName, UploadProgress onProgress) {
    // Owns the device until the multipart takes it over, so the early throws below do not leak it.
    std::unique_ptr<QIODevice> bodyOwner(body);
    // The QPointer turns null if the network manager has been destroyed.
    if (!client) throw Failure(http_texts::kConnectFailed);
    const QUrl target(url);
    const bool loopback = DeploymentSettings::isLoopbackHost(target.authority());
    // Accepts https for any host and http only for a loopback host; other schemes are refused
    // before anything is sent.
    if (target.scheme() != QLatin1String("https") && !(target.scheme() == QLatin1String("http") && loopback))
        throw Failure(insecureAddressText());

    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; name=\"file\"; filename=\"") + quotedName(fileName) + '"');
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    // The multipart reads the body as the connection takes it, chunk by chunk.
    part.setBodyDevice(body);
    multipart->append(part);
    // setBodyDevice does not take ownership, so the device is parented to the multipart. The
    // unique_ptr must then let go, or the device would be deleted twice.
    body->setParent(multipart);
    bodyOwner.release();

    QNetworkRequest request{target};
    // multipart/form-data with the boundary of this body.
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=") + multipart->boundary());
    // Counts time without any transfer, not the total duration, so a slow upload that keeps moving
    // is not cut off.
    request.setTransferTimeout(g_inactivityMs);
    // Redirects are followed, but not from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = client->post(request, multipart);
    // Completes the chain of ownership: deleting the reply also deletes the multipart and, through
    // it, the device.
    multipart->setParent(reply);
    // Uses deleteLater because the coroutine may resume from within one of the reply's own
    // signals.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(reply, [](QNetworkReply* r) { r->deleteLater(); });
    if (onProgress) {
        // Reports the file's size as the total instead of the signal's own figure, and skips
        // signals where nothing has been sent.
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [onProgress, total](qint64 sent, qint64) {
            if (sent > 0) onProgress(sent, total);
        });
    }
    co_await reply;

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray answer = reply->readAll();
    // Without a status code no HTTP answer arrived, so this counts as a failed connection. An
    // error status such as 404 does have one and goes on to the next check.
    if (!statusAttr.isValid()) throw Failure(http_texts::kConnectFailed);
    const int status = statusAttr.toInt();
    if (status != 200 && status != 201) throw UploadRefused(status, answer);

    // With exceptions turned off, invalid JSON gives a discarded value, which is neither object
    // nor array and so yields no address.
    const Json decoded = Json::parse(answer.constData(), answer.constData() + answer.size(), nullptr, false);
    if (const std::optional<QString> stored = uploadStoredAddressOf(decoded)) co_return *stored;
    // The upload was accepted but no address could be read, so the answer itself becomes the
    // message: raw if it was not JSON, otherwise dumped again.
    throw Failure(decoded.is_discarded() ? QString::fromUtf8(answer) : json::toQString(decoded.dump()));
}

}  // namespace velmar
