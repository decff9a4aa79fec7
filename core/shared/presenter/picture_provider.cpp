/*
 * Serves pictures from the program's resources, with an optional finish given in the address's
 * query. A request is split into path and finish, the read size or cover cut is worked out from
 * the picture's full size, and the reader decodes at that size. The decoded image is then cut to a
 * shape and tinted, in that order.
 */
#include "core/shared/presenter/picture_provider.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>
#include <QUrlQuery>

namespace velmar::presenter {

// Forced asynchronous loading runs requestImage off the GUI thread, so it must not touch items or
// other GUI state.
PictureProvider::PictureProvider()
    : QQuickImageProvider(QQuickImageProvider::Image, QQmlImageProviderBase::ForceAsynchronousImageLoading) {}

// A side of zero or less is free and follows the picture's ratio: 400 by 200 asked for at width
// 100 gives 100 by 50. With both sides set the picture fits inside them.
QSize pictureReadSize(const QSize& full, const QSize& requested, bool scalable) {
    if (full.isEmpty()) return full;
    const int w = requested.width() > 0 ? requested.width() : 0;
    const int h = requested.height() > 0 ? requested.height() : 0;
    QSize target = full;
    if (w > 0 && h > 0) target = full.scaled(w, h, Qt::KeepAspectRatio);
    else if (w > 0) target = QSize(w, qMax(1, qRound(qreal(full.height()) * w / full.width())));
    else if (h > 0) target = QSize(qMax(1, qRound(qreal(full.width()) * h / full.height())), h);
    // Enlarging a bitmap while reading adds no detail, so only scalable pictures may exceed their
    // full size.
    if (!scalable && (target.width() > full.width() || target.height() > full.height())) return full;
    return target;
}

PictureCover pictureCoverRead(const QSize& full, const QSize& box, bool scalable) {
    // An empty part means no cut, and requestImage then falls back to pictureReadSize.
    if (full.isEmpty() || box.isEmpty()) return {full, {}};
    // A 400 by 300 picture for a 100 by 100 box is read at 133 by 100, and the cut starts at x =
    // 16.
    QSize scaled = full.scaled(box, Qt::KeepAspectRatioByExpanding);
    if (!scalable && (scaled.width() > full.width() || scaled.height() > full.height())) {
        // Cut from the bitmap as it is, in the box's shape; the view scales it up.
        const QSize shape = box.scaled(full, Qt::KeepAspectRatio);
        // A 100 by 50 bitmap for a 200 by 200 box gives a 50 by 50 cut starting at x = 25.
        return {full, QRect(QPoint((full.width() - shape.width()) / 2, (full.height() - shape.height()) / 2), shape)};
    }
    return {scaled, QRect(QPoint((scaled.width() - box.width()) / 2, (scaled.height() - box.height()) / 2), box)};
}

PictureFinish pictureFinishOf(QStringView query) {
    PictureFinish out;
    const QUrlQuery items(query.toString());
    out.cover = items.hasQueryItem(QStringLiteral("cover"));
    if (const QString tint = items.queryItemValue(QStringLiteral("tint")); !tint.isEmpty()) {
        // The query carries the colour without its "#". One that does not parse leaves the picture
        // untinted.
        const QColor colour(u'#' + tint);
        if (colour.isValid()) out.tint = colour;
    }
    // The value -1 marks a radius not yet known; finishPicture turns it into half the shorter
    // side. It wins over an explicit radius.
    if (items.hasQueryItem(QStringLiteral("round"))) out.radius = -1;
    else if (bool ok = false; items.hasQueryItem(QStringLiteral("radius"))) {
        const qreal radius = items.queryItemValue(QStringLiteral("radius")).toDouble(&ok);
        if (ok && radius > 0) out.radius = radius;
    }
    // Corners matter only with a radius, and "top" wins when both are given.
    if (out.radius != 0 && items.hasQueryItem(QStringLiteral("top"))) out.corners = PictureFinish::Corners::Top;
    else if (out.radius != 0 && items.hasQueryItem(QStringLiteral("bottom"))) out.corners = PictureFinish::Corners::Bottom;
    return out;
}

QString picturePathOf(const QString& id, PictureFinish* finish) {
    const qsizetype mark = id.indexOf(u'?');
    // Written even without a query, so a reused finish does not keep old values.
    if (finish) *finish = mark < 0 ? PictureFinish{} : pictureFinishOf(QStringView(id).sliced(mark + 1));
    return mark < 0 ? id : id.left(mark);
}

QImage finishPicture(QImage image, const QSize& requested, const PictureFinish& finish) {
    if (image.isNull()) return image;
    if (finish.shaped()) {
        // Cropped to cover the item's shape first: a cut made before the item's own crop would
        // be cropped away with it.
        QSize box = requested.width() > 0 && requested.height() > 0 ? requested : image.size();
        const QImage scaled = image.scaled(box, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
        QImage cut(box, QImage::Format_ARGB32_Premultiplied);
        cut.fill(Qt::transparent);
        QPainter p(&cut);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        const qreal radius = finish.radius < 0 ? qMin(box.width(), box.height()) / 2.0 : finish.radius;
        QPainterPath shape;
        shape.addRoundedRect(QRectF(QPointF(0, 0), box), radius, radius);
        if (finish.corners != PictureFinish::Corners::All) {
            // The half whose corners stay square, laid over the rounded shape.
            const qreal half = box.height() / 2.0;
            QPainterPath square;
            // For rounded top corners on a box 80 high, the rectangle covers y from 40 to 80 and
            // squares off the lower two.
            square.addRect(QRectF(0, finish.corners == PictureFinish::Corners::Top ? half : 0, box.width(), half));
            shape = shape.united(square);
        }
        p.setClipPath(shape);
        p.drawImage(QPointF((box.width() - scaled.width()) / 2.0, (box.height() - scaled.height()) / 2.0), scaled);
        p.end();
        image = cut;
    }
    if (finish.tint.isValid()) {
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QPainter p(&image);
        // SourceIn keeps the picture's alpha and replaces its colours, so the tint takes the
        // picture's outline. That needs the alpha format set above.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), finish.tint);
    }
    return image;
}

QImage PictureProvider::requestImage(const QString& address, QSize* size, const QSize& requestedSize) {
    PictureFinish finish;
    const QString id = picturePathOf(address, &finish);
    QFile file(QLatin1String(":/") + id);
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray format = QFileInfo(id).suffix().toLower().toLatin1();
    QImageReader reader(&file, format);
    // The suffix alone picks the decoder, so a resource whose suffix does not match its content
    // fails to load.
    reader.setAutoDetectImageFormat(false);
    const QSize full = reader.size();
    if (size) *size = full;
    const bool scalable = format == "svg" || format == "svgz";
    const PictureCover cover = finish.cover ? pictureCoverRead(full, requestedSize, scalable) : PictureCover{};
    if (!cover.part.isEmpty()) {
        // The clip below is in scaled coordinates, so it fits only together with this size.
        if (cover.scaled != full) reader.setScaledSize(cover.scaled);
        reader.setScaledClipRect(cover.part);
    } else {
        const QSize target = pictureReadSize(full, requestedSize, scalable);
        if (target.isValid() && target != full) reader.setScaledSize(target);
    }
    QImage image = finishPicture(reader.read(), requestedSize, finish);
    // A cut picture no longer has the file's proportions, so the size reported becomes that of the
    // image returned.
    if (size && (finish.shaped() || !cover.part.isEmpty()) && !image.isNull()) *size = image.size();
    return image;
}

}  // namespace velmar::presenter
