#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QCoro/QCoroTask>

#include <chrono>
#include <stdexcept>

class QNetworkAccessManager;

namespace velmar::http {

// What a download may take: at most maxBytes, all of it within deadline from the start.
struct DownloadBounds {
    qint64 maxBytes = 0;
    std::chrono::milliseconds deadline{0};
};

// The most a download of each kind may take: the kinds' upload limits, pictures far smaller
// than documents.
namespace download_limits {
inline constexpr qint64 kPicture = 10LL * 1024 * 1024;
inline constexpr qint64 kAudio = 50LL * 1024 * 1024;
inline constexpr qint64 kVideo = 100LL * 1024 * 1024;
inline constexpr qint64 kDocument = 100LL * 1024 * 1024;
// The limit of a kind named as a MIME type ("image/png") or a bare kind ("video").
qint64 forKind(const QString& kindOrMime);
}  // namespace download_limits

// A download that broke its bounds or got no whole 2xx reply; what() names the cause for logs.
class DownloadFailed : public std::runtime_error {
public:
    enum class Reason { Network, Status, TooLarge, TimedOut, Write };
    DownloadFailed(Reason reason, const char* what) : std::runtime_error(what), m_reason(reason) {}
    Reason reason() const { return m_reason; }

private:
    Reason m_reason;
};

// Fetches an address of a file host (not the gateway: no headers of ours go with it) and
// streams it to path, which appears only once the whole file has arrived within its bounds:
// a broken bound leaves nothing behind. The folder is made when missing; the file is readable
// by the user only.
QCoro::Task<void> downloadToFile(QNetworkAccessManager* client, QUrl url, DownloadBounds bounds, QString path);

// The same fetch kept in memory, for small things such as pictures.
QCoro::Task<QByteArray> downloadBytes(QNetworkAccessManager* client, QUrl url, DownloadBounds bounds);

}  // namespace velmar::http
