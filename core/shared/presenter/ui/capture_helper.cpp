/*
 * Gives each camera capture its own new private temp file, as a path for a .jpg photo and as a
 * file URL for an .mp4 video.
 */
#include "core/shared/presenter/ui/capture_helper.h"

#include "core/shared/presenter/components/private_temp_file.h"

namespace velmar::presenter {

QString CaptureHelper::newPhotoPath() const { return PrivateTempFiles::create(QStringLiteral(".jpg")); }

QUrl CaptureHelper::newVideoUrl() const { return QUrl::fromLocalFile(PrivateTempFiles::create(QStringLiteral(".mp4"))); }

}  // namespace velmar::presenter

#include "moc_capture_helper.cpp"
