#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// Which extensions a file uploader accepts, offers in the picker and names in its hint.
enum class MediaTypeCategory { audio, video, image, document, xlsx, text, font, icon, vector, apk, any };

namespace uploads {
// "document" -> MediaTypeCategory::document; unknown names are `any`.
MediaTypeCategory categoryFromName(const QString& name);
// The category's extensions in order (empty for `any`).
const QStringList& acceptedExtensions(MediaTypeCategory category);
QString categoryLabel(MediaTypeCategory category);
// MIME type of an extension (any case); "application/octet-stream" when unknown.
QString mimeTypeOf(const QString& extension);
// Lower-cased text after the last "." of a name (the whole name when it has no dot).
QString extensionOf(const QString& fileName);
// `any` accepts what some other category lists.
bool accepts(MediaTypeCategory category, const QString& extension);
// "10MB": the largest size limit among the category's MIME types.
QString maxFileSizeDisplayText(MediaTypeCategory category);
// "PDF, DOC E TXT" style list of the category's extensions, upper case; "" for `any`.
QString filterAndFormat(MediaTypeCategory category);
// Icon name of a listed file's row, by its extension.
QString iconForFileType(const QString& fileName);
// Bytes as megabytes with two decimals: "0.25 MB".
QString sizeText(qint64 bytes);
}  // namespace uploads

// The single-file uploader's state: the type test, the upload-address request, the upload to
// that address and the list of stored addresses handed to the page. A failed upload adds
// nothing, so the page keeps whatever address it already had.
class FileUploaderState : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // Record kind sent as "type" ("document", "download").
    Q_PROPERTY(QString type MEMBER m_type NOTIFY configChanged)
    // Owner profile kind sent as "typeProfile" ("church").
    Q_PROPERTY(QString typeProfile MEMBER m_typeProfile NOTIFY configChanged)
    Q_PROPERTY(bool isPrivate MEMBER m_isPrivate NOTIFY configChanged)
    // A MediaTypeCategory name ("document", "xlsx", "any", ...); unknown names mean "any".
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY configChanged)
    // Most files held; at least 1.
    Q_PROPERTY(int maxFiles READ maxFiles WRITE setMaxFiles NOTIFY configChanged)
    // {name, size, sizeText, icon} per held file, in upload order.
    Q_PROPERTY(QVariantList uploadedFiles READ uploadedFiles NOTIFY filesChanged)
    // Stored-file address of each entry of uploadedFiles, same order.
    Q_PROPERTY(QStringList uploadedUrls READ uploadedUrls NOTIFY filesChanged)
    // A dropped batch is uploading; further drops and clicks are ignored.
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY uploadingChanged)
    Q_PROPERTY(bool isDragging READ isDragging WRITE setDragging NOTIFY draggingChanged)
    // The control holds maxFiles files: the hint and button give way to the limit message.
    Q_PROPERTY(bool isFull READ isFull NOTIFY filesChanged)
    // "{label} de até 10MB".
    Q_PROPERTY(QString hintText READ hintText NOTIFY configChanged)
    // Extensions line in upper case; "" for "any".
    Q_PROPERTY(QString extensionsText READ extensionsText NOTIFY configChanged)

public:
    explicit FileUploaderState(QObject* parent = nullptr);

    QString category() const;
    void setCategory(const QString& name);
    MediaTypeCategory mediaCategory() const { return m_category; }
    int maxFiles() const { return m_maxFiles; }
    void setMaxFiles(int n);
    QVariantList uploadedFiles() const;
    QStringList uploadedUrls() const { return m_urls; }
    bool isUploading() const { return m_uploading; }
    bool isDragging() const { return m_dragging; }
    void setDragging(bool on);
    bool isFull() const { return m_files.size() >= m_maxFiles; }
    QString hintText() const;
    QString extensionsText() const { return uploads::filterAndFormat(m_category); }

    // Local files dropped on the control, uploaded one after another.
    Q_INVOKABLE void handleDroppedFiles(const QStringList& paths);
    // A click: one file through the system picker, uploaded under the loading overlay.
    Q_INVOKABLE void selectAndUploadFile();
    // Drops the held file at that row (nothing is deleted on the service).
    Q_INVOKABLE void removeAt(int index);

    // The drop path for these files; finishes when the batch has gone through.
    QCoro::Task<void> uploadDropped(QStringList paths);
    // The picker path for a file already chosen ({name, path}); finishes when it has gone through.
    QCoro::Task<void> uploadPicked(QVariantList files);

signals:
    void configChanged();
    void filesChanged();
    void uploadingChanged();
    void draggingChanged();
    // A fresh copy of the stored addresses after each successful upload and each removal.
    void uploaded(const QStringList& urls);

private:
    struct HeldFile {
        QString name;
        qint64 size = 0;
    };
    // Address request and upload of one file: the stored file's address, or "" when the
    // service gave no upload address.
    QCoro::Task<QString> sendFile(QByteArray bytes, QString fileName);
    void append(const QString& name, qint64 size, const QString& url);
    void setUploading(bool on);
    bool refuses(const QString& fileName);

    QString m_type;
    QString m_typeProfile;
    bool m_isPrivate = false;
    MediaTypeCategory m_category = MediaTypeCategory::any;
    int m_maxFiles = 1;
    QList<HeldFile> m_files;
    QStringList m_urls;
    bool m_uploading = false;
    bool m_dragging = false;
};

}  // namespace velmar::presenter
