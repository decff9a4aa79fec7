#pragma once

#include "picture_address.h"

#include <QQuickImageProvider>

namespace velmar::presenter {

// Serves the program's own pictures, "image://picture/<resource path>" for the resource
// ":/<resource path>" ("image://picture/Velmar/Presenter/icons/logo.svg"). Qt's own loader,
// at its first local picture, asks every image plug-in of the system what it reads, loading
// them all (PDF's and TIFF's among them); this one reads each picture with the plug-in its
// name says and no other. Only resources are served, never a file of the disk.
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

}  // namespace velmar::presenter
