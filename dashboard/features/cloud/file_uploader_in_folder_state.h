#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::cloud {

// One file of a batch: where it is read from and the name it is sent under.
struct BatchFile {
    QString path;
    QString name;
};

// The folder uploader: a batch of dropped or picked files, one address request for the whole
// batch, then the uploads one after another, each reported in a toast.
class FileUploaderInFolderState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // Kind of upload sent as "type" ("cloud", "photo").
    Q_PROPERTY(QString type MEMBER m_type NOTIFY configChanged)
    Q_PROPERTY(QString typeProfile MEMBER m_typeProfile NOTIFY configChanged)
    Q_PROPERTY(bool isPrivate MEMBER m_isPrivate NOTIFY configChanged)
    // A category name of the single-file uploader ("any", "image", ...); limits the picker only.
    Q_PROPERTY(QString category MEMBER m_category NOTIFY configChanged)
    Q_PROPERTY(int maxFiles MEMBER m_maxFiles NOTIFY configChanged)
    // The target folder: a text id, anything else (none, a record) means the church's root.
    Q_PROPERTY(QVariant folderId READ folderIdValue WRITE setFolderId NOTIFY configChanged)
    // Files stored on this page so far, from both paths.
    Q_PROPERTY(int uploadedCount READ uploadedCount NOTIFY progressChanged)
    // Every file of the latest batch was sent; false before the first batch and after any batch
    // with a failure, its address request included.
    Q_PROPERTY(bool lastBatchComplete READ lastBatchComplete NOTIFY progressChanged)
    // The success box's closing line: "all sent" only when the latest batch sent every file,
    // otherwise how many of that batch went, so an earlier count never reads as the latest one.
    Q_PROPERTY(QString closingLine READ closingLine NOTIFY progressChanged)
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY progressChanged)
    Q_PROPERTY(bool isDragging READ isDragging WRITE setDragging NOTIFY draggingChanged)

public:
    explicit FileUploaderInFolderState(QObject* parent = nullptr);

    QVariant folderIdValue() const { return m_folderId ? QVariant(*m_folderId) : QVariant(); }
    void setFolderId(const QVariant& id);
    const std::optional<QString>& folderId() const { return m_folderId; }
    int uploadedCount() const { return int(m_uploadedUrls.size()); }
    bool lastBatchComplete() const { return m_lastTotal > 0 && m_lastSent == m_lastTotal; }
    QString closingLine() const;
    bool isUploading() const { return m_uploading; }
    bool isDragging() const { return m_dragging; }
    void setDragging(bool on);

    // Dropped files, in the order the platform gives them: no type test, and they never count
    // against later batches.
    Q_INVOKABLE void handleDroppedFiles(const QStringList& paths);
    // A click on the drop area: the picker with several files allowed.
    Q_INVOKABLE void selectAndUploadFile();

    // The batch itself (addresses, uploads, toasts); awaited by the two paths and by tests.
    QCoro::Task<void> uploadBatch(QList<BatchFile> files);
    // Picked files as the picker answers them ({name, path, size}).
    QCoro::Task<void> uploadPicked(QVariantList files);

signals:
    void configChanged();
    void progressChanged();
    void draggingChanged();

private:
    void setUploading(bool on);
    void finishBatch(int sent, int total);

    QString m_type;
    QString m_typeProfile = QStringLiteral("church");
    QString m_category = QStringLiteral("any");
    std::optional<QString> m_folderId;
    QStringList m_uploadedUrls;
    int m_selectedCount = 0;  // picked files so far, failed ones included
    int m_maxFiles = 30;
    bool m_isPrivate = false;
    bool m_uploading = false;
    bool m_dragging = false;
    int m_lastSent = 0;   // files sent by the latest batch
    int m_lastTotal = 0;  // files in the latest batch; 0 before the first
};

}  // namespace velmar::cloud
