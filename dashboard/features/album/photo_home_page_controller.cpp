/*
 * Lists an album's image files page by page and handles opening one, sharing the album and going
 * off to add more. The album set through setAlbum decides everything else: the list's fetch
 * function reads it on each request, initState starts the list only when there is one, and share
 * and addPhotos do nothing without it. Setting an album does not reload the list, so setAlbum has
 * to come before initState. Opening a file goes through openingRefusal first, which either stops
 * it with a message or lets the viewer route be pushed.
 */
#include "dashboard/features/album/photo_home_page_controller.h"

#include "dashboard/features/album/album_details_page_controllers.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/album_api.h"
#include "core/features/apis/api.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/configs/globals.h"

#include <QUrl>

namespace velmar::album {


namespace detail_photo_home {
// Encodes an id so that it stays one path segment: "a/b" becomes "a%2Fb" instead of adding a level
// to the route.
QString segment(const QString& id) { return QString::fromUtf8(QUrl::toPercentEncoding(id)); }
}  // namespace detail_photo_home

PhotoHomePageController::PhotoHomePageController(QObject* parent) : PageController(parent) {
    // The list is the page's own child: it asks only while the page exists, and the album is
    // read before the first wait.
    m_list = new presenter::PagedListController(
        30,
        [this](presenter::PageRequest request) -> QCoro::Task<presenter::PageResult> {
            // Read again for each request, so pages asked for after a setAlbum belong to the new
            // album.
            const QString albumId = m_album ? m_album->id.value_or(QString()) : QString();
            auto call = Api::album().listFiles(ChurchSMStore::instance()->currentId(), request.cursor, albumId, {QStringLiteral("IMAGE")});
            const ListResponseMedia<CloudFile> page = co_await std::move(call);
            co_return presenter::PageResult::ofCursor(page.items, page.next, page.hasNext);
        },
        this);
    m_list->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] {
        // Latches on the first page: later pages and restarts leave m_loaded true, so
        // loadedChanged is emitted once at most.
        if (m_loaded) return;
        m_loaded = true;
        emit loadedChanged();
    });
}

void PhotoHomePageController::setAlbum(const QVariant& album) {
    // The type must match exactly. Anything else, such as a map or an empty variant, clears the
    // album instead of being converted.
    if (album.metaType() == QMetaType::fromType<Album>()) m_album = album.value<Album>();
    else m_album.reset();
    emit albumChanged();
}

// The comparison is case-sensitive. Any status other than these two, an empty one included, gives
// an empty map, which openFile takes as leave to open.
QVariantMap PhotoHomePageController::openingRefusal(const QString& operationStatus) {
    if (operationStatus == QLatin1String("PENDING"))
        return {{QStringLiteral("title"), QStringLiteral("Arquivo sendo processado")},
                {QStringLiteral("message"), QStringLiteral("O arquivo está sendo processado. Aguarde e tente novamente mais tarde.")}};
    if (operationStatus == QLatin1String("FAILED"))
        return {{QStringLiteral("title"), QStringLiteral("Arquivo falhou")},
                {QStringLiteral("message"),
                 QStringLiteral("O arquivo falhou ao carregar, por exemplo, durante o pós-processamento de mídia.")}};
    return {};
}

QString PhotoHomePageController::iconFor(const QString& mediaType) {
    // Upper-casing first makes "image" and "IMAGE" pick the same icon; an unknown or empty type
    // falls through to the plain file icon.
    const QString type = mediaType.toUpper();
    if (type == QLatin1String("IMAGE")) return QStringLiteral("imageOutline");
    if (type == QLatin1String("VIDEO")) return QStringLiteral("videoOutline");
    if (type == QLatin1String("AUDIO")) return QStringLiteral("headphonesOutline");
    if (type == QLatin1String("DOCUMENT")) return QStringLiteral("fileTextOutline");
    return QStringLiteral("fileOutline");
}

QString PhotoHomePageController::shareText() const {
    // No album gives an empty text. Otherwise the link is the church's site address plus, for an
    // id "a1", "/albums/a1/photos".
    if (!m_album) return {};
    return QStringLiteral("Confira as fotos do álbum: ") + m_album->title + QStringLiteral(".\n\nDisponível em:\n") +
           churchSiteAddress() + QStringLiteral("/albums/") + detail_photo_home::segment(m_album->id.value_or(QString())) +
           QStringLiteral("/photos");
}

void PhotoHomePageController::initState() {
    // Without an album no request is made, and loaded stays false.
    if (m_album) m_list->restart();
}

void PhotoHomePageController::openFile(int row, const QString& id) {
    const QVariant record = m_list->model()->recordAt(row);
    // Whatever is not a CloudFile at that row, an empty variant included, ends the call before
    // value() could yield a default file.
    if (record.metaType() != QMetaType::fromType<CloudFile>()) return;
    const CloudFile file = record.value<CloudFile>();
    if (file.id != id) return;  // the list changed under the tap
    const QVariantMap refusal = openingRefusal(file.operationStatus);
    if (!refusal.isEmpty()) {
        presenter::ErrorSink::instance()->showError(refusal.value(QStringLiteral("message")).toString(),
                                                    {.title = refusal.value(QStringLiteral("title")).toString()});
        return;
    }
    navigatorKey()->push(QStringLiteral("/igreja/%1/cloud/files/%2/view")
                                          .arg(detail_photo_home::segment(ChurchSMStore::instance()->currentId()),
                                               detail_photo_home::segment(file.id)),
                                      record);
}

void PhotoHomePageController::share() {
    // Without a site address the link in the text would start at "/albums", so nothing is shared.
    if (!m_album || churchSiteAddress().isEmpty()) return;
    album::shareText(this, shareText(), QStringLiteral("Confira as fotos do álbum: ") + m_album->title);
}

void PhotoHomePageController::addPhotos() {
    if (!m_album || !m_album->id) return;
    const QString location =
        QStringLiteral("/igreja/%1/albums/%2/photos/new").arg(ChurchSMStore::instance()->currentId(), detail_photo_home::segment(*m_album->id));
    // Location and record are taken before the run starts, so a later setAlbum does not change
    // which album the photos are added to.
    const QVariant record = QVariant::fromValue(*m_album);
    run(
        [this, location, record](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = navigatorKey()->pushForResult(location, record);
            // The result is not looked at; the restart below does not depend on what the page
            // returned.
            co_await guard(std::move(pending));
            m_list->restart();  // whatever was uploaded shows from the first page
        },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::album

#include "moc_photo_home_page_controller.cpp"
