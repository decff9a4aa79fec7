#include "core/infra/http/bounded_download.h"

#include "core/shared/utils/off_thread.h"

#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSaveFile>
#include <QTimer>
#include <QCoro/QCoroNetworkReply>

#include <exception>
#include <functional>
#include <memory>

namespace velmar::http {

namespace {
using Reason = DownloadFailed::Reason;

constexpr qint64 kReadBufferBytes = 1024 * 1024;

// Hands each arriving piece to sink while the reply runs; the reply is cut as soon as a bound
// breaks, so an oversize or trickled file costs no more than its bound.
QCoro::Task<void> stream(QNetworkAccessManager* client, const QUrl& url, const DownloadBounds& bounds,
                         std::function<bool(const QByteArray&)> sink) {
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply*)> reply(client->get(request),
                                                                    [](QNetworkReply* r) { r->deleteLater(); });
    QNetworkReply* const r = reply.get();
    // Back-pressure: the client reads the socket only as fast as the pieces are taken, so what
    // waits in memory stays this small however fast the host sends.
    r->setReadBufferSize(kReadBufferBytes);
    auto broken = std::make_shared<std::optional<Reason>>();
    auto fail = [r, broken](Reason why) {
        if (*broken) return;
        *broken = why;
        r->abort();
    };
    auto* deadline = new QTimer(r);
    deadline->setSingleShot(true);
    QObject::connect(deadline, &QTimer::timeout, r, [fail] { fail(Reason::TimedOut); });
    deadline->start(bounds.deadline);
    auto received = std::make_shared<qint64>(0);
    auto take = [r, bounds, sink, fail, received, broken] {
        if (*broken) return;
        const QByteArray piece = r->readAll();
        *received += piece.size();
        if (*received > bounds.maxBytes) return fail(Reason::TooLarge);
        if (!piece.isEmpty() && !sink(piece)) fail(Reason::Write);
    };
    QObject::connect(r, &QNetworkReply::metaDataChanged, r, [r, bounds, fail] {
        const QVariant length = r->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > bounds.maxBytes) fail(Reason::TooLarge);
    });
    QObject::connect(r, &QNetworkReply::readyRead, r, take);
    co_await r;
    // An aborted reply (the program closing, say) is closed: nothing is left to read in it.
    if (!*broken && r->isOpen()) take();
    if (*broken) throw DownloadFailed(**broken, **broken == Reason::TooLarge ? "file over its size bound"
                                                : **broken == Reason::TimedOut ? "file past its deadline"
                                                                               : "file could not be written");
    if (r->error() != QNetworkReply::NoError) throw DownloadFailed(Reason::Network, "file could not be fetched");
    const int status = r->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status < 200 || status > 299) throw DownloadFailed(Reason::Status, "file host refused the file");
}
}  // namespace

qint64 download_limits::forKind(const QString& kindOrMime) {
    const QString kind = kindOrMime.section(QLatin1Char('/'), 0, 0).trimmed().toLower();
    if (kind == QLatin1String("image")) return kPicture;
    if (kind == QLatin1String("audio")) return kAudio;
    if (kind == QLatin1String("video")) return kVideo;
    return kDocument;
}

QCoro::Task<void> downloadToFile(QNetworkAccessManager* client, QUrl url, DownloadBounds bounds, QString path) {
    auto file = std::make_shared<QSaveFile>(path);
    auto opening = runOffThread([file, path] {
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
        if (!file->open(QIODevice::WriteOnly)) return false;
        return file->setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    });
    if (!(co_await std::move(opening))) throw DownloadFailed(Reason::Write, "file could not be written");
    // The pieces go to the open file as they come (buffered writes, no waiting on the disk);
    // what is left of a broken download is discarded with the unsaved file.
    auto streaming = stream(client, url, bounds, [file](const QByteArray& piece) {
        return file->write(piece) == piece.size();
    });
    std::exception_ptr failure;  // co_await is not allowed inside a handler: discard after it
    try {
        co_await std::move(streaming);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        auto discard = runOffThread([file] {
            file->cancelWriting();
            file->commit();  // after cancelWriting: removes the temporary file and writes nothing
            return true;
        });
        co_await std::move(discard);
        std::rethrow_exception(failure);
    }
    auto committing = runOffThread([file] { return file->commit(); });
    if (!(co_await std::move(committing))) throw DownloadFailed(Reason::Write, "file could not be written");
}

QCoro::Task<QByteArray> downloadBytes(QNetworkAccessManager* client, QUrl url, DownloadBounds bounds) {
    QByteArray bytes;
    auto streaming = stream(client, url, bounds, [&bytes](const QByteArray& piece) {
        bytes += piece;
        return true;
    });
    co_await std::move(streaming);
    co_return bytes;
}

}  // namespace velmar::http
