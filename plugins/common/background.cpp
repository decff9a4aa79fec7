#include "plugins/common/background.h"

#include <QCoro/QCoroSignal>
#include <QFutureWatcher>

namespace velmar::plugins {

BackgroundResult runGuarded(const std::function<QVariant()>& work) {
    try {
        return {work(), std::nullopt};
    } catch (const ChannelError& e) {
        return {{}, e};
    } catch (const std::exception& e) {
        return {{}, ChannelError(QStringLiteral("failed"), QString::fromUtf8(e.what()))};
    }
}

QCoro::Task<QVariant> resultOf(QFuture<BackgroundResult> future) {
    QFutureWatcher<BackgroundResult> watcher;
    watcher.setFuture(future);
    // The watcher reports through the event loop, so nothing finishes unseen before the wait starts.
    if (!future.isFinished()) co_await qCoro(&watcher, &QFutureWatcherBase::finished);
    BackgroundResult result = future.result();
    if (result.error) throw *result.error;
    co_return result.value;
}

}  // namespace velmar::plugins
