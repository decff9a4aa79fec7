#pragma once

#include <QByteArray>
#include <QCoro/QCoroTask>
#include <QString>

#include <functional>
#include <stdexcept>

class QNetworkAccessManager;

namespace velmar {

// An upload the storage refused: its status and reply text (the message is for the user).
class UploadError : public std::runtime_error {
public:
    UploadError(int statusCode, QString reply);
    int statusCode() const { return m_status; }
    const QString& reply() const { return m_reply; }

private:
    int m_status;
    QString m_reply;
};

// Posts one file as a multipart form to a pre-signed address outside the gateway. The request
// carries no bearer token or other user credential; the address itself authorises it.
class RemoteUploadFile {
public:
    // (bytes of the body sent so far, the file's byte count)
    using Progress = std::function<void(qint64 sent, qint64 total)>;

    RemoteUploadFile(QNetworkAccessManager* client, QString url) : m_client(client), m_url(std::move(url)) {}
    // The stored file's address (the reply's "file" -> "url").
    QCoro::Task<QString> exec(QByteArray bytes, QString fileName, Progress onProgress = {}) const;
    const QString& url() const { return m_url; }

private:
    QNetworkAccessManager* m_client;
    QString m_url;
};

}  // namespace velmar
