#pragma once

#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmar::cloud {

// One stored file: its preview, its rows, and copy, share, download and remove.
class FileDetailsPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The CloudFile the navigation carried; it is never reloaded.
    Q_PROPERTY(QVariant file READ fileValue WRITE setFile NOTIFY fileChanged)
    // The file's map as delegates read it.
    Q_PROPERTY(QVariant fileMap READ fileMap NOTIFY fileChanged)
    // {title, value} rows: type, size, storage used, modified, created.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY fileChanged)
    Q_PROPERTY(QString icon READ icon NOTIFY fileChanged)
    // The thumbnail covers the preview (not for vectors and archives).
    Q_PROPERTY(bool showsThumbnail READ showsThumbnail NOTIFY fileChanged)

public:
    explicit FileDetailsPageState(QObject* parent = nullptr);

    QVariant fileValue() const { return QVariant::fromValue(m_file); }
    void setFile(const QVariant& file);
    const CloudFile& file() const { return m_file; }
    QVariantMap fileMap() const;
    QVariantList rows() const;
    QString icon() const;
    bool showsThumbnail() const;

    // {location, record} of the viewer.
    Q_INVOKABLE QVariantMap viewerDestination() const;
    Q_INVOKABLE void copyLink();
    // The file fetched and handed to the share sheet; on failure its link is copied instead.
    Q_INVOKABLE void shareFile();
    Q_INVOKABLE void downloadFile();
    // After the confirmation; `removed` once the service confirmed.
    Q_INVOKABLE void removeFile();

signals:
    void fileChanged();
    void removed();

private:
    CloudFile m_file;
};

// The drive's security and file-management notes; "Transparência e políticas" opens the public
// site's policies page outside the program.
class InfoCloudPageState : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    using QObject::QObject;
    // The site setting followed by "/transparencia".
    static QString policiesAddress();
    Q_INVOKABLE void openPolicies();
};

}  // namespace velmar::cloud
