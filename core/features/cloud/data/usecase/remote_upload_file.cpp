#include "core/features/cloud/data/usecase/remote_upload_file.h"

#include "core/infra/http/http_adapter.h"
#include "core/shared/utils/json_readers.h"

#include <QCoro/QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>

#include <atomic>
#include <memory>

namespace velmar {

namespace {

std::atomic<int> g_inactivityMs{60000};

QString refusedText(int status, const QByteArray& body) {
    QString text = QString::fromUtf8(body);
    if (text.size() > 500) text = text.left(500) + QStringLiteral("…");
    return QStringLiteral("{statusCode: %1, string: %2}").arg(status).arg(text);
}

// A filename safe inside the part header's quotes.
QByteArray quotedName(const QString& name) {
    QByteArray out = name.toUtf8();
    out.replace('\\', "_").replace('"', "_").replace('\r', "_").replace('\n', "_");
    return out;
}

}  // namespace

UploadRefused::UploadRefused(int statusCode, const QByteArray& body)
    : Failure(refusedText(statusCode, body)), m_status(statusCode), m_body(body) {}

void RemoteUploadFile::setInactivityTimeoutMs(int ms) { g_inactivityMs = ms; }

QCoro::Task<QString> RemoteUploadFile::exec(QByteArray bytes, QString fileName, UploadProgress onProgress) const {
    if (!m_client) throw Failure(http_texts::kConnectFailed);
    const qint64 total = bytes.size();

    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QByteArray("form-data; name=\"file\"; filename=\"") + quotedName(fileName) + '"');
    part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
    part.setBody(bytes);
    multipart->append(part);

    QNetworkRequest request{QUrl(m_url)};
    // multipart/form-data with the boundary of this body.
    request.setHeader(QNetworkRequest::ContentTypeHeader,
                      QByteArray("multipart/form-data; boundary=") + multipart->boundary());
    request.setTransferTimeout(g_inactivityMs);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);

    QNetworkReply* reply = m_client->post(request, multipart);
    multipart->setParent(reply);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owner(reply, [](QNetworkReply* r) { r->deleteLater(); });
    if (onProgress) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply, [onProgress, total](qint64 sent, qint64) {
            if (sent > 0) onProgress(sent, total);
        });
    }
    co_await reply;

    const QVariant statusAttr = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QByteArray body = reply->readAll();
    if (!statusAttr.isValid()) throw Failure(http_texts::kConnectFailed);
    const int status = statusAttr.toInt();
    if (status != 200 && status != 201) throw UploadRefused(status, body);

    const Json decoded = Json::parse(body.constData(), body.constData() + body.size(), nullptr, false);
    if (decoded.is_object()) {
        const auto file = decoded.find("file");
        if (file != decoded.end() && file->is_object()) {
            const auto url = file->find("url");
            if (url != file->end() && url->is_string() && !url->get_ref<const std::string&>().empty())
                co_return json::toQString(url->get_ref<const std::string&>());
        }
    }
    throw Failure(decoded.is_discarded() ? QString::fromUtf8(body) : json::toQString(decoded.dump()));
}

}  // namespace velmar
