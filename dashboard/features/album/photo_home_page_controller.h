#pragma once

#include "core/features/album/domain/entities/album.h"
#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::album {

// The album's photos: cursor pages of its folder's images, the file viewer for a processed
// photo, sharing the album's photo page and adding photos. A failed listing shows its dialog
// and the page closes.
class PhotoHomePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant album READ album WRITE setAlbum NOTIFY albumChanged)
    Q_PROPERTY(QString title READ title NOTIFY albumChanged)
    // An album was given (the details page shows its photo and promotion tabs).
    Q_PROPERTY(bool hasAlbum READ hasAlbum NOTIFY albumChanged)
    // The album's cloud-drive folder, where new photos go.
    Q_PROPERTY(QString folderId READ folderId NOTIFY albumChanged)
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // The first page arrived.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QVariantList gridBreakpoints READ gridBreakpoints CONSTANT)

public:
    explicit PhotoHomePageController(QObject* parent = nullptr);

    QVariant album() const { return m_album ? QVariant::fromValue(*m_album) : QVariant(); }
    void setAlbum(const QVariant& album);
    QString title() const { return m_album ? m_album->title : QString(); }
    bool hasAlbum() const { return m_album.has_value(); }
    QString folderId() const { return m_album ? m_album->folderId : QString(); }
    presenter::PagedListController* list() const { return m_list; }
    bool loaded() const { return m_loaded; }
    QVariantList gridBreakpoints() const { return {400, 650, 800, 950, 1200, 1600}; }

    // The dialog that stops a photo from opening ({title, message}); empty when it may open.
    static QVariantMap openingRefusal(const QString& operationStatus);
    // The icon of a media type, in any case.
    Q_INVOKABLE static QString iconFor(const QString& mediaType);
    QString shareText() const;

    Q_INVOKABLE void initState();
    Q_INVOKABLE void openFile(int row, const QString& id);
    Q_INVOKABLE void share();
    Q_INVOKABLE void addPhotos();

signals:
    void albumChanged();
    void loadedChanged();

private:
    presenter::PagedListController* m_list;
    std::optional<Album> m_album;
    bool m_loaded = false;
};

}  // namespace velmar::album
