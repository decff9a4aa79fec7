#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QTimer>
#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The cloud document viewer's state. A public document is drawn by the online document viewer
// (a deployment setting) in a web view, from the file's address. A file marked private never has
// its address sent there: a PDF is fetched through the shared file cache and drawn here, anything
// else is offered to be opened outside, with the reason.
class DocumentPageViewerCloudState : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // The cloud file as a map; "url", "isPrivate", "displayName" and "media" are read. Callers
    // holding a bare address pass {url}: a public document then.
    Q_PROPERTY(QVariantMap file READ file WRITE setFile NOTIFY fileChanged)
    // "web" (the online viewer), "pdf" (drawn here from the cached copy) or "external" (a private
    // file that is no PDF); set by start().
    Q_PROPERTY(QString mode READ mode NOTIFY stateChanged)
    // The address the web view opens; empty unless the mode is "web".
    Q_PROPERTY(QUrl viewerUrl READ viewerUrl NOTIFY viewerUrlChanged)
    // The overlay shows: true from the start until the document is shown, has failed, or (on the
    // web) 30 seconds have passed; a later page start or progress below 90 brings it back.
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The cached copy to open; empty until the download has finished (PDF mode only).
    Q_PROPERTY(QUrl localFile READ localFile NOTIFY localFileChanged)
    // Why the document is not shown here, in Portuguese; "" while nothing failed. The web view's
    // own load errors go to the snack bar only: the web view stays.
    Q_PROPERTY(QString failure READ failure NOTIFY stateChanged)
    // A new attempt can help (the download failed, not the document itself).
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY stateChanged)
    // Pages of the open PDF; 0 until it is open.
    Q_PROPERTY(int pageCount READ pageCount NOTIFY stateChanged)

public:
    enum class Mode { Web, Pdf, External };

    explicit DocumentPageViewerCloudState(QObject* parent = nullptr);

    QVariantMap file() const { return m_file; }
    void setFile(const QVariantMap& file);
    QString url() const;
    QString mode() const;
    QUrl viewerUrl() const { return m_viewerUrl; }
    bool loading() const { return m_loading; }
    QUrl localFile() const { return m_localFile; }
    QString failure() const { return m_failure; }
    bool canRetry() const { return m_canRetry; }
    int pageCount() const { return m_pageCount; }

    // Chooses the mode and starts it (again after a failure).
    Q_INVOKABLE void start();
    // The PDF view reports the outcome of opening localFile.
    Q_INVOKABLE void documentOpened(int pageCount);
    Q_INVOKABLE void documentFailed();
    // The web view's events.
    Q_INVOKABLE void webLoadStarted();
    Q_INVOKABLE void webLoadStopped();
    Q_INVOKABLE void webLoadFailed(const QString& description);
    Q_INVOKABLE void webProgress(int percent);

    // The download step of the PDF mode; finishes when localFile is set or the failure shown.
    QCoro::Task<void> load(RequestGuard guard);

    // How a file is shown: private PDFs here, other private files outside, the rest on the web.
    static Mode modeOf(const QVariantMap& file);
    // The online viewer's address for a document address: base + "/gview?embedded=true&url=" and
    // the address encoded as one URI component (UTF-8; all but letters, digits and -_.!~*'()).
    static QUrl viewerAddressOf(const QString& documentUrl);
    // The web overlay's longest stay (30 s; tests shorten it).
    void setLoadTimeout(int ms) { m_timeout.setInterval(ms); }

    static QString noAddressMessage();
    static QString unreadableMessage();
    static QString privateMessage();
    // Why a public file is not shown here when the program runs as root, and whether it can be.
    static QString rootMessage();
    static bool webViewCanStart();

signals:
    void fileChanged();
    void stateChanged();
    void localFileChanged();
    void viewerUrlChanged();

private:
    void fail(const QString& message, bool canRetry);
    void setLoading(bool on);
    void setLocalFile(const QUrl& file);
    void setViewerUrl(const QUrl& url);

    QVariantMap m_file;
    Mode m_mode = Mode::Web;
    QUrl m_viewerUrl;
    bool m_loading = true;
    QUrl m_localFile;
    QString m_failure;
    bool m_canRetry = false;
    int m_pageCount = 0;
    QTimer m_timeout;
};

}  // namespace velmar::presenter
