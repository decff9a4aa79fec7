#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace velmar::cloud {

// Which viewer a media type opens: "document" (documents and archives, in the page frame),
// "image", "video", "audio", "vector", else "unsupported". Exact, case-sensitive texts.
QString viewerKindOf(const QString& mediaType);

// "mm:ss" below an hour, else "h:mm:ss" (04:05, 1:02:03, 10:00:00); negatives count as zero.
QString formatDuration(qint64 milliseconds);
// Where a jump of `delta` ms from `position` lands, or nothing when it would leave 0..duration.
std::optional<qint64> jumpTarget(qint64 position, qint64 duration, qint64 delta);
// A seek bar's value: the position held within 0..duration.
qint64 seekBarValue(qint64 position, qint64 duration);

// The players' speed label ("1.0x") and the video's volume chip ("55%", truncated).
QString speedText(double speed);
QString volumePercentText(double volume);
// The volume chip's icon: off at 0, down below 0.5, up from there.
QString volumeIcon(double volume);

// The vector viewer's zoom: steps of 0.25 held within 0.5 and 6.
inline constexpr double kVectorMinScale = 0.5;
inline constexpr double kVectorMaxScale = 6.0;
inline constexpr double kVectorScaleStep = 0.25;
double stepVectorScale(double scale, int steps);
// The tint palette: the primary shade of the 19 Material swatches, red to blue grey, then black.
const QList<QColor>& vectorPalette();

}  // namespace velmar::cloud
