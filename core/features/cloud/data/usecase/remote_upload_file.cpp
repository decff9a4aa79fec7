#include "core/features/cloud/data/usecase/remote_upload_file.h"

#include "core/shared/utils/json_readers.h"

#include <QCoro/QCoroNetworkReply>
#include <QHttpMultiPart>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>

#include <memory>

namespace velmar {

namespace {
QString uploadMessage(int status) {
    return QStringLiteral("Não foi possível enviar o arquivo (status %1).").arg(status);
}
}  // namespace

UploadError::UploadError(int statusCode, QString reply)
    : std::runtime_error(uploadMessage(statusCode).toStdString()), m_status(statusCode), m_reply(std::move(reply)) {}

QCoro::Task<QString> RemoteUploadFile::exec(QByteArray bytes, QString fileName, Progress onProgress) const {
    QNetworkRequest request{QUrl(m_url)};
    // A stalled upload ends as a failure instead of holding the loading overlay forever.
    request.setTransferTimeout(120000);
    auto* multipart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    QHttpPart part;
    // The name goes into a quoted header value: quotes and line breaks would end it early.
    QString safeName = fileName;
    safeName.remove(QLatin1Char('"')).remove(QLatin1Char('\r')).remove(QLatin1Char('\n'));
    part.setHeader(QNetworkRequest::ContentDispositionHeader,
                   QStringLiteral("form-data; name=\"file\"; filename=\"%1\"").arg(safeName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
    const qint64 total = bytes.size();
    part.setBody(bytes);
    multipart->append(part);

    QNetworkReply* reply = m_client->post(request, multipart);
    multipart->setParent(reply);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> owned(reply, [](QNetworkReply* r) { r->deleteLater(); });
    if (onProgress) {
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                         [onProgress, total](qint64 sent, qint64) { onProgress(sent, total); });
    }
    co_await reply;

    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const QByteArray body = reply->readAll();
    if (status != 200 && status != 201) {
        if (status == 0) throw std::runtime_error("Não foi possível enviar o arquivo: sem conexão com o servidor.");
        throw UploadError(status, QString::fromUtf8(body));
    }
    Json decoded;
    try {
        decoded = Json::parse(body.toStdString());
    } catch (const std::exception&) {
        throw UploadError(status, QString::fromUtf8(body));
    }
    if (!decoded.is_object() || !decoded.contains("file") || !decoded["file"].is_object() ||
        !decoded["file"].contains("url") || !decoded["file"]["url"].is_string())
        throw UploadError(status, QString::fromUtf8(body));
    co_return QString::fromStdString(decoded["file"]["url"].get<std::string>());
}

}  // namespace velmar
