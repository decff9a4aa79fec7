#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>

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

    static void setFeedback(ShareFeedback feedback);
    static const ShareFeedback& feedback();

    // Name of the shared copy: the cached file's base name, ".", the MIME subtype.
    static QString shareName(const QString& cachedPath, const QString& mimeType);
};

// The shared on-disk cache of network files: each address downloaded once, kept under the
// user's cache folder with a safe version of its file name.
class NetworkFileCache {
public:
    // The local path of the file at an http(s) address; throws VFileError when it cannot be had.
    static QCoro::Task<QString> file(QUrl url);
    static QString folder();
};

// A file name from outside reduced to a safe base name (no folders, no leading dots, no
// control characters, at most 100 characters; "arquivo" when nothing is left).
QString safeFileName(const QString& name);

}  // namespace velmar
