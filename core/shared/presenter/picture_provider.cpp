#include "picture_provider.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace velmar::presenter {

PictureProvider::PictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {}

QSize pictureReadSize(const QSize& full, const QSize& requested, bool scalable) {
    if (full.isEmpty()) return full;
    const int w = requested.width() > 0 ? requested.width() : 0;
    const int h = requested.height() > 0 ? requested.height() : 0;
    QSize target = full;
    if (w > 0 && h > 0) target = full.scaled(w, h, Qt::KeepAspectRatio);
    else if (w > 0) target = QSize(w, qMax(1, qRound(qreal(full.height()) * w / full.width())));
    else if (h > 0) target = QSize(qMax(1, qRound(qreal(full.width()) * h / full.height())), h);
    if (!scalable && (target.width() > full.width() || target.height() > full.height())) return full;
    return target;
}

QImage PictureProvider::requestImage(const QString& id, QSize* size, const QSize& requestedSize) {
    QFile file(QLatin1String(":/") + id);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray format = QFileInfo(id).suffix().toLower().toLatin1();
    QImageReader reader(&file, format);
    reader.setAutoDetectImageFormat(false);
    const QSize full = reader.size();
    if (size) *size = full;
    const bool scalable = format == "svg" || format == "svgz";
    const QSize target = pictureReadSize(full, requestedSize, scalable);
    if (target.isValid() && target != full) reader.setScaledSize(target);
    return reader.read();
}

}  // namespace velmar::presenter
