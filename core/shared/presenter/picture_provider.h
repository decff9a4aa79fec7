#pragma once

#include "core/shared/presenter/picture_address.h"

#include <QColor>
#include <QQuickImageProvider>

namespace velmar::presenter {

// Serves the program's own pictures, "image://picture/<resource path>" for the resource
// ":/<resource path>" ("image://picture/Velmar/Presenter/icons/logo.svg"). Qt's own loader,
// at its first local picture, asks every image plug-in of the system what it reads, loading
// them all (PDF's and TIFF's among them); this one reads each picture with the plug-in its
// name says and no other. Only resources are served, never a file of the disk. A query finishes
// the picture (finishPicture): "...logo.svg?tint=ffffff" draws it in white.
class PictureProvider : public QQuickImageProvider {
public:
    PictureProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static constexpr const char* kName = kPictureHost;
};

// The size a picture of `full` size is read at for an image's `requested` source size: both
// sides given, the largest that fits them, keeping its shape; one side given, that side with
// the other in proportion; none, its own. A drawing (SVG) is drawn at that size, a bitmap
// only ever made smaller.
QSize pictureReadSize(const QSize& full, const QSize& requested, bool scalable);

// For "cover": the size a picture of `full` size is read at to cover `box` (both sides
// given), keeping its shape, and the part of that read, centred, that is the box. A bitmap is
// read at most at its own size, so its part may be smaller than the box. Invalid sizes give an
// empty part.
struct PictureCover {
    QSize scaled;
    QRect part;
};
PictureCover pictureCoverRead(const QSize& full, const QSize& box, bool scalable);

// What is done to a picture once read, so that tints and round cuts need no shader (the
// software renderer draws none): "tint=<rgb or argb hex>" paints every pixel in that colour,
// keeping its transparency; "radius=<px>" crops it to cover the requested size and rounds its
// corners by that many pixels of the result ("&top" or "&bottom": only those two, for a cover
// along one edge of a card); "round" rounds it by half its shorter side;
// "cover" reads only the part that covers the requested size (as Image.PreserveAspectCrop
// shows it), so a wide band of a large drawing costs the band, not the whole drawing.
struct PictureFinish {
    QColor tint;       // invalid: the picture's own colours
    qreal radius = 0;  // < 0: half the shorter side
    enum class Corners { All, Top, Bottom };
    Corners corners = Corners::All;
    bool cover = false;
    bool shaped() const { return radius != 0; }
};
// The finish a picture address's query asks for; nothing for a query it does not know.
PictureFinish pictureFinishOf(QStringView query);
// Splits "<path>?<query>" into its path and finish.
QString picturePathOf(const QString& id, PictureFinish* finish);
QImage finishPicture(QImage image, const QSize& requested, const PictureFinish& finish);

}  // namespace velmar::presenter
