#pragma once

#include "core/shared/presenter/state/page_controller.h"
#include "core/shared/presenter/ui/media_kinds.h"

#include <QByteArray>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmar::presenter {

// The state and flows of one media field (image, audio or video): picking, dropping,
// recording, the upload to the cloud drive and the web-address check. The field's QML lays
// it out and hands the delivered address to its form.
class MediaPickerController : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // "image", "audio" or "video"; fixed for the field's life.
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged)
    // The upload kind sent as "type" ("album", "playlist", ...).
    Q_PROPERTY(QString type MEMBER m_type NOTIFY configChanged)
    // Whose storage: "user" is the signed-in user, anything else the current church.
    Q_PROPERTY(QString typeProfile MEMBER m_typeProfile NOTIFY configChanged)
    // The address already stored in the record: taken by start(), or later while nothing is picked.
    Q_PROPERTY(QString initialUrl READ initialUrl WRITE setInitialUrl NOTIFY configChanged)
    // The current address; "" while there is none.
    Q_PROPERTY(QString url READ url NOTIFY urlChanged)
    // Sent bytes over the file's bytes of the running upload (0 at its start, may pass 1 a little).
    Q_PROPERTY(qreal uploadProgress READ uploadProgress NOTIFY uploadProgressChanged)
    Q_PROPERTY(bool isDragging READ isDragging WRITE setDragging NOTIFY draggingChanged)
    // A dropped file is uploading (the frame shows it; gallery uploads show the overlay instead).
    Q_PROPERTY(bool isUploading READ isUploading NOTIFY uploadingChanged)
    // Name of the file last picked or dropped and uploaded; "" for none.
    Q_PROPERTY(QString pickedFileName READ pickedFileName NOTIFY pickedFileChanged)
    Q_PROPERTY(bool hasMedia READ hasMedia NOTIFY mediaChanged)
    Q_PROPERTY(QString sizeText READ sizeText NOTIFY kindChanged)
    Q_PROPERTY(QStringList allowedExtensions READ allowedExtensions NOTIFY kindChanged)
    // A camera exists (the camera entries are hidden without one).
    Q_PROPERTY(bool hasCamera READ hasCamera CONSTANT)
    Q_PROPERTY(bool isRecording READ isRecording NOTIFY recordingChanged)
    // The address dialog's check runs ("Confirmar" disabled).
    Q_PROPERTY(bool isChecking READ isChecking NOTIFY checkingChanged)

public:
    explicit MediaPickerController(QObject* parent = nullptr);

    QString kind() const;
    void setKind(const QString& kind);
    media::MediaKind mediaKind() const { return m_kind; }
    QString url() const { return m_url; }
    qreal uploadProgress() const { return m_progress; }
    bool isDragging() const { return m_dragging; }
    void setDragging(bool on);
    bool isUploading() const { return m_uploading; }
    QString pickedFileName() const { return m_pickedName; }
    bool hasMedia() const { return !m_url.isEmpty() || !m_pickedName.isEmpty(); }
    QString sizeText() const { return media::sizeText(m_kind); }
    QStringList allowedExtensions() const { return media::allowedExtensions(m_kind); }
    bool hasCamera() const;
    bool isRecording() const { return m_recording; }
    bool isChecking() const { return m_checking; }

    QString initialUrl() const { return m_initialUrl; }
    // A value that comes after start(), as a form's record read once the page is complete, is
    // still taken while nothing has been picked.
    void setInitialUrl(const QString& url);
    // Takes initialUrl when it has a value, delivering it once.
    Q_INVOKABLE void start();
    // "Galeria": one file of the field's types through the file picker, uploaded under the overlay.
    Q_INVOKABLE void pickFromGallery();
    // A camera photo or video saved to `path`; uploaded under the overlay.
    Q_INVOKABLE void uploadCaptured(const QString& path);
    // Files dropped onto the field (image field only); only the first counts.
    Q_INVOKABLE void handleDrop(const QStringList& paths);
    Q_INVOKABLE void churchMedia();
    // Recording (audio field): permission, then the dialog's start, stop and cancel.
    Q_INVOKABLE void beginRecording();
    Q_INVOKABLE void startRecording();
    Q_INVOKABLE void stopRecording();
    Q_INVOKABLE void cancelRecording();
    // The address dialog's "Confirmar".
    Q_INVOKABLE void confirmAddress(const QString& address);

    // The media upload sequence: the stored file's address. A file over the kind's limit is
    // refused before any request; the current address stays until the new one is delivered.
    QCoro::Task<QString> uploadSequence(QByteArray bytes, QString fileName, QString extension);
    // The web-address check of the field's kind.
    QCoro::Task<bool> checkAddress(QString address);

signals:
    void kindChanged();
    void configChanged();
    void urlChanged();
    void uploadProgressChanged();
    void draggingChanged();
    void uploadingChanged();
    void pickedFileChanged();
    void mediaChanged();
    void recordingChanged();
    void checkingChanged();
    // The address the form receives (onChanged).
    void delivered(const QString& url);
    // The record dialog may open (permission granted).
    void recordDialogRequested();
    // The record dialog closes with a recording.
    void recordDialogClosed();
    // The address dialog closes: the address was accepted.
    void addressAccepted();

private:
    QCoro::Task<void> uploadFromFile(RequestGuard guard, QString path, QString name, bool overlay, bool keepPicked);
    QCoro::Task<void> dropUpload(RequestGuard guard, QString path);
    QCoro::Task<void> finishRecording(RequestGuard guard, QString path);
    void setUrl(const QString& url);
    void setPicked(const QString& name);
    void setProgress(qreal p);
    void setUploading(bool on);
    void setRecording(bool on);
    void setChecking(bool on);
    static void toast(const QString& text);

    media::MediaKind m_kind = media::MediaKind::Image;
    QString m_type;
    QString m_typeProfile;
    QString m_initialUrl;
    QString m_url;
    QString m_pickedName;
    qreal m_progress = 0;
    bool m_started = false;
    bool m_dragging = false;
    bool m_uploading = false;
    bool m_recording = false;
    bool m_checking = false;
};

}  // namespace velmar::presenter
