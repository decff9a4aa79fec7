#pragma once

#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace velmar::cloud {

// The full-window viewer of one drive file: which viewer its media type opens, the way to its
// details page, and opening it in another program.
class FileViewerPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The CloudFile the navigation carried.
    Q_PROPERTY(QVariant file READ fileValue WRITE setFile NOTIFY fileChanged)
    // The file's map as the viewers read it ({url, displayName, ...}).
    Q_PROPERTY(QVariant fileMap READ fileMap NOTIFY fileChanged)
    // "document", "image", "video", "audio", "vector" or "unsupported".
    Q_PROPERTY(QString kind READ kind NOTIFY fileChanged)

public:
    explicit FileViewerPageState(QObject* parent = nullptr);

    QVariant fileValue() const { return QVariant::fromValue(m_file); }
    void setFile(const QVariant& file);
    QVariantMap fileMap() const;
    QString kind() const;

    // {location, record} of the file's details page.
    Q_INVOKABLE QVariantMap detailsDestination() const;
    // The file's address in another program; a failure shows as a toast.
    Q_INVOKABLE void openExternally();

    static QString openFailedText() { return QStringLiteral("Erro ao abrir arquivo externamente: "); }

signals:
    void fileChanged();

private:
    CloudFile m_file;
};

}  // namespace velmar::cloud
