/*
 * Runs one full-screen story and leaves the page a single time. setRecord takes the story's length
 * from the item, videoLength fills it in when the item has none, and the end, a swipe or a failure
 * all go through close.
 */
#include "dashboard/features/explore/short_explore_page_controller.h"

#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/kit_state.h"

#include <cmath>

namespace velmar::explore {

ShortExplorePageController::ShortExplorePageController(QObject* parent) : QObject(parent) {}

void ShortExplorePageController::setRecord(const QVariant& record) {
    m_item = record.value<ExploreEntity>();
    // Seconds to milliseconds: 12 gives 12000, while 0 or less leaves 0 for videoLength to fill.
    m_storyMs = m_item.duration > 0 ? int(m_item.duration * 1000) : 0;
    emit changed();
    emit storyMsChanged();
}

void ShortExplorePageController::videoLength(qint64 ms) {
    if (m_storyMs > 0 || ms <= 0) return;
    m_storyMs = int(ms);
    emit storyMsChanged();
}

void ShortExplorePageController::storyEnded() { close(); }

bool ShortExplorePageController::isVerticalSwipe(qreal dx, qreal dy) {
    // (30, -90) leaves, as 90 reaches 80 and exceeds 30; (90, 90) does not, a tie being no
    // vertical swipe.
    return std::abs(dy) >= kSwipeDistance && std::abs(dy) > std::abs(dx);
}

void ShortExplorePageController::dragEnded(qreal dx, qreal dy) {
    if (isVerticalSwipe(dx, dy)) close();
}

void ShortExplorePageController::videoFailed() {
    if (m_closed) return;
    presenter::ErrorSink::instance()->toast(QStringLiteral("Falha ao carregar o vídeo"));
    close();
}

void ShortExplorePageController::close() {
    // The end of the story, a swipe and the button may come together: leave once.
    if (m_closed) return;
    m_closed = true;
    presenter::KitState::instance()->goBack();
}

}  // namespace velmar::explore

#include "moc_short_explore_page_controller.cpp"
