/*
 * Turns media types, player times, speed, volume and zoom into the texts, icon names and bounded
 * numbers the cloud viewers show. The functions keep no state between calls, apart from a colour
 * list built once, so equal input gives the audio, video and vector pages equal results.
 */
#include "dashboard/features/cloud/file_viewer_rules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace velmar::cloud {

namespace detail_file_viewer_rules {
constexpr std::array<std::pair<const char*, const char*>, 6> kViewers{{{"DOCUMENT", "document"},
                                                                       {"ARCHIVE", "document"},
                                                                       {"IMAGE", "image"},
                                                                       {"VIDEO", "video"},
                                                                       {"AUDIO", "audio"},
                                                                       {"VECTOR", "vector"}}};
QString twoDigits(qint64 n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
}  // namespace detail_file_viewer_rules

QString viewerKindOf(const QString& mediaType) {
    for (const auto& [type, kind] : detail_file_viewer_rules::kViewers)
        if (mediaType == QLatin1String(type)) return QString::fromLatin1(kind);
    return QStringLiteral("unsupported");
}

QString formatDuration(qint64 milliseconds) {
    // Part seconds are dropped: 3723999 ms gives 3723 s, so h is 1, m is 62 % 60 = 2, s is 3 and
    // the text is 1:02:03.
    const qint64 total = std::max<qint64>(0, milliseconds) / 1000;
    const qint64 h = total / 3600;
    const qint64 m = (total / 60) % 60;
    const qint64 s = total % 60;
    using detail_file_viewer_rules::twoDigits;
    const QString ms = twoDigits(m) + QLatin1Char(':') + twoDigits(s);
    return h == 0 ? ms : QString::number(h) + QLatin1Char(':') + ms;
}

std::optional<qint64> jumpTarget(qint64 position, qint64 duration, qint64 delta) {
    const qint64 target = position + delta;
    // Refused, not shortened: from 4000 a jump of -10000 would land on -6000, so the caller gets
    // nothing and stays at 4000.
    if (target < 0 || target > duration) return std::nullopt;
    return target;
}

// The inner max keeps the upper bound from falling below 0, since std::clamp is undefined when its
// bounds are reversed.
qint64 seekBarValue(qint64 position, qint64 duration) { return std::clamp<qint64>(position, 0, std::max<qint64>(0, duration)); }

QString speedText(double speed) { return QString::number(speed, 'f', 1) + QLatin1Char('x'); }

QString volumePercentText(double volume) {
    // Truncated, not rounded: 0.555 reads 55%. The small bias keeps 0.29 * 100 from reading 28.
    return QString::number(qint64(std::floor(volume * 100 + 1e-9))) + QLatin1Char('%');
}

QString volumeIcon(double volume) {
    if (volume <= 0) return QStringLiteral("EvaIcons.volumeOff");
    return volume < 0.5 ? QStringLiteral("EvaIcons.volumeDown") : QStringLiteral("EvaIcons.volumeUp");
}

double stepVectorScale(double scale, int steps) {
    // Steps of 0.25 are exact in binary, so going 1.0, 1.25, 1.0 lands on exactly 1.0 again and
    // comparisons with 1.0 or the limits hold.
    return std::clamp(scale + steps * kVectorScaleStep, kVectorMinScale, kVectorMaxScale);
}

const QList<QColor>& vectorPalette() {
    // Built on the first call and kept for the rest of the program, so callers may hold the
    // reference. The order matters too: chooseTint picks a colour by its index here.
    static const QList<QColor> palette{
        QColor(QRgb(0xF44336u)), QColor(QRgb(0xE91E63u)), QColor(QRgb(0x9C27B0u)), QColor(QRgb(0x673AB7u)), QColor(QRgb(0x3F51B5u)),
        QColor(QRgb(0x2196F3u)), QColor(QRgb(0x03A9F4u)), QColor(QRgb(0x00BCD4u)), QColor(QRgb(0x009688u)), QColor(QRgb(0x4CAF50u)),
        QColor(QRgb(0x8BC34Au)), QColor(QRgb(0xCDDC39u)), QColor(QRgb(0xFFEB3Bu)), QColor(QRgb(0xFFC107u)), QColor(QRgb(0xFF9800u)),
        QColor(QRgb(0xFF5722u)), QColor(QRgb(0x795548u)), QColor(QRgb(0x9E9E9Eu)), QColor(QRgb(0x607D8Bu)), QColor(QRgb(0x000000u))};
    return palette;
}

}  // namespace velmar::cloud
