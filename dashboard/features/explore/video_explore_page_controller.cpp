#include "dashboard/features/explore/video_explore_page_controller.h"

#include "core/shared/presenter/state/error_sink.h"

namespace velmar::explore {

VideoExplorePageController::VideoExplorePageController(QObject* parent) : QObject(parent) {}

void VideoExplorePageController::setRecord(const QVariant& record) {
    m_item = record.value<ExploreEntity>();
    emit changed();
}

QVariantList VideoExplorePageController::speeds() {
    return {0.25, 0.5, 0.75, 1.0, 1.25, 1.5, 1.75, 2.0};
}

void VideoExplorePageController::setSpeed(qreal speed) {
    if (!speeds().contains(speed) || qFuzzyCompare(speed, m_speed)) return;
    m_speed = speed;
    emit speedChanged();
}

void VideoExplorePageController::videoLoaded() {
    if (m_ready || m_failedToLoad) return;
    m_ready = true;
    emit stateChanged();
}

void VideoExplorePageController::videoFailed(const QString& message) {
    if (m_ready) {
        m_playbackError = message.isEmpty() ? QStringLiteral("Falha ao reproduzir o vídeo") : message;
        emit stateChanged();
        return;
    }
    if (m_failedToLoad) return;  // the toast once; the progress indicator stays
    m_failedToLoad = true;
    presenter::ErrorSink::instance()->toast(QStringLiteral("Falha ao carregar o vídeo"));
}

QString VideoExplorePageController::timeText(qint64 ms) {
    // To the nearest second, for the position and the length alike: the last frame of a clip
    // stands a frame short of its length and must read the same.
    const qint64 total = (qMax<qint64>(0, ms) + 500) / 1000;
    const qint64 h = total / 3600, m = (total / 60) % 60, s = total % 60;
    const QString secs = QString::number(s).rightJustified(2, QLatin1Char('0'));
    if (h > 0) return QStringLiteral("%1:%2:%3").arg(h).arg(QString::number(m).rightJustified(2, QLatin1Char('0')), secs);
    return QStringLiteral("%1:%2").arg(m).arg(secs);
}

}  // namespace velmar::explore

#include "moc_video_explore_page_controller.cpp"
