#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QUrl>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The cloud document viewer's state: the document at the file's address is fetched through the
// shared file cache and shown from the local copy; nothing of it goes to an outside service.
class DocumentPageViewerCloudState : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // The cloud file as a map; only "url" is read. Callers holding a bare address pass {url}.
    Q_PROPERTY(QVariantMap file READ file WRITE setFile NOTIFY fileChanged)
    // True from the start until the document is shown or has failed.
    Q_PROPERTY(bool loading READ loading NOTIFY stateChanged)
    // The cached copy to open; empty until the download has finished.
    Q_PROPERTY(QUrl localFile READ localFile NOTIFY localFileChanged)
    // What went wrong, in Portuguese; "" while nothing failed.
    Q_PROPERTY(QString failure READ failure NOTIFY stateChanged)
    // A new attempt can help (the download failed, not the document itself).
    Q_PROPERTY(bool canRetry READ canRetry NOTIFY stateChanged)
    // Pages of the open document; 0 until it is open.
    Q_PROPERTY(int pageCount READ pageCount NOTIFY stateChanged)

public:
    explicit DocumentPageViewerCloudState(QObject* parent = nullptr);

    QVariantMap file() const { return m_file; }
    void setFile(const QVariantMap& file);
    QString url() const;
    bool loading() const { return m_loading; }
    QUrl localFile() const { return m_localFile; }
    QString failure() const { return m_failure; }
    bool canRetry() const { return m_canRetry; }
    int pageCount() const { return m_pageCount; }

    // Fetches the document (again after a failure).
    Q_INVOKABLE void start();
    // The PDF view reports the outcome of opening localFile.
    Q_INVOKABLE void documentOpened(int pageCount);
    Q_INVOKABLE void documentFailed();

    // The download step of start(); finishes when localFile is set or the failure shown.
    QCoro::Task<void> load();

    static QString noAddressMessage();
    static QString unreadableMessage();

signals:
    void fileChanged();
    void stateChanged();
    void localFileChanged();

private:
    void fail(const QString& message, bool canRetry);
    void setLocalFile(const QUrl& file);

    QVariantMap m_file;
    bool m_loading = true;
    QUrl m_localFile;
    QString m_failure;
    bool m_canRetry = false;
    int m_pageCount = 0;
};

}  // namespace velmar::presenter
