#pragma once

#include "core/infra/http/bounded_download.h"
#include "core/shared/utils/json_readers.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <functional>
#include <stdexcept>

namespace velmar {

// An address VFile cannot use; what() is the Portuguese message.
class VFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the user sees while a file is fetched for sharing (the loading overlay and toasts).
// The shell installs its own; the default shows nothing.
struct ShareFeedback {
    std::function<void()> showLoading;
    std::function<void(const QString&)> showToast;
    std::function<void()> closeAll;  // every toast and the loading overlay
};

// A stored file to share: where it is, the name people know it by, and the store's media
// description ("image", "video" or "document"), which names its extension and kind.
struct SharedFile {
    QString url;
    QString displayName;
    Json media = Json::object();
};

class VFile {
public:
    VFile() = delete;

    // The MIME type named by the extension of the address's last path segment
    // ("application/octet-stream" when unknown). Throws VFileError for an address without path.
    static QString determineMimeType(const QString& address);

    // Downloads the file (or takes the cached copy) and hands a private copy to the share-sheet
    // channel with "Confira este arquivo: <name>". On any failure the address goes to the
    // clipboard and the toasts "Link copiado" and the error's text are shown. Never fails.
    static QCoro::Task<void> share(QString address);
    // The same for a stored file: the copy is named after displayName (spaces removed, its own
    // extension replaced by the media's, reduced to a safe base name), described by the media's
    // kind and extension, and announced with "Confira este arquivo: <displayName>". The download
    // may take as much as the media's kind allows.
    static QCoro::Task<void> share(SharedFile file);

    static void setFeedback(ShareFeedback feedback);
    static const ShareFeedback& feedback();

    // Name of the shared copy: the cached file's base name, ".", the MIME subtype.
    static QString shareName(const QString& cachedPath, const QString& mimeType);

    // What a stored file is shared as: the copy's name and its MIME text.
    struct ShareForm {
        QString name, mimeType;
        qint64 maxBytes = 0;  // the most its download may take
    };
    static ShareForm shareForm(const SharedFile& file);
};

// The shared on-disk cache of network files: each address downloaded once, kept under the
// user's cache folder with a safe version of its file name.
class NetworkFileCache {
public:
    // The local path of the file at an http(s) address; throws VFileError when it cannot be had,
    // also when it is larger than maxBytes or takes longer than deadline() to arrive (nothing
    // is kept of it then).
    static QCoro::Task<QString> file(QUrl url, qint64 maxBytes = http::download_limits::kDocument);
    static QString folder();
    // One bound on a whole download (5 minutes; tests shorten it).
    static std::chrono::milliseconds deadline();
    static void setDeadline(std::chrono::milliseconds deadline);
};

// A file name from outside reduced to a safe base name (no folders, no leading dots, no
// control characters, at most 100 characters; "arquivo" when nothing is left).
QString safeFileName(const QString& name);

}  // namespace velmar
