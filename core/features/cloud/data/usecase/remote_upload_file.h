#pragma once

#include "core/infra/http/http_adapter.h"
#include "core/shared/domain/failure.h"

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QPointer>
#include <QString>

#include <functional>

#include <QIODevice>
#include <QNetworkAccessManager>

namespace velmar {

// (bytes of the request body sent so far, the file's byte count): the last report can pass
// the byte count slightly, because the body also holds the multipart framing.
using UploadProgress = std::function<void(qint64 sent, qint64 total)>;

// The upload target refused the file. The text is the map the upload reports: its status
// code and its response.
class UploadRefused : public Failure {
public:
    UploadRefused(int statusCode, const QByteArray& body);
    int statusCode() const { return m_status; }
    const QByteArray& body() const { return m_body; }

private:
    int m_status;
    QByteArray m_body;
};

// A file read from disk while it is sent.
struct FileOnDisk {
    QString path;
};

// The multipart upload of one file to a pre-signed address outside the gateway. The request
// carries the file and nothing of the user's session: no bearer token, no identifying headers.
class RemoteUploadFile {
public:
    // Only the adapter's network access is used: the request is always a multipart POST and
    // none of the adapter's headers go along.
    RemoteUploadFile(const HttpAdapter& adapter, QString url, const QString& /*method*/, RequestOptions = {})
        : m_client(adapter.client()), m_url(std::move(url)) {}

    // One part named "file" (the name as its filename, type application/octet-stream).
    // Status 200 or 201: the reply's "file" -> "url"; a reply without it fails with the
    // decoded reply; any other status fails with UploadRefused.
    // A 200 or 201 reply may also be a list whose first element's "file_url" is relative to
    // the media store's static base. The address must be https unless its host is loopback.
    QCoro::Task<QString> exec(QByteArray bytes, QString fileName, UploadProgress onProgress = {}) const;
    // The same, streamed from disk; a file that cannot be opened fails before anything is sent.
    QCoro::Task<QString> exec(FileOnDisk file, QString fileName, UploadProgress onProgress = {}) const;

    static QString unreadableFileText();
    static QString insecureAddressText();

    const QString& url() const { return m_url; }

    // Bound of silence while a transfer runs (60 s; tests shorten it).
    static void setInactivityTimeoutMs(int ms);

private:
    // Sends `body` (owned from here on) of `total` bytes; everything it needs is copied in.
    static QCoro::Task<QString> send(QPointer<QNetworkAccessManager> client, QString url, QIODevice* body,
                                     qint64 total, QString fileName, UploadProgress onProgress);

    QPointer<QNetworkAccessManager> m_client;
    QString m_url;
};

}  // namespace velmar
