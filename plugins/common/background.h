#pragma once

#include "plugins/common/plugin_base.h"

#include <QCoro/QCoroTask>
#include <QFuture>
#include <QThreadPool>
#include <QVariant>
#include <QtConcurrent/QtConcurrentRun>

#include <functional>
#include <optional>

namespace velmar::plugins {

// Runs file and database work away from the UI thread. A ChannelError thrown by the work
// is carried back and rethrown on the caller's side, where the channel reports it.
struct BackgroundResult {
    QVariant value;
    std::optional<ChannelError> error;
};

BackgroundResult runGuarded(const std::function<QVariant()>& work);

QCoro::Task<QVariant> resultOf(QFuture<BackgroundResult> future);

// pool: a pool of one thread that never expires, for work bound to one thread (databases);
// nullptr: the global pool. Not a coroutine itself: the work is handed over before anything waits.
inline QCoro::Task<QVariant> offThread(std::function<QVariant()> work, QThreadPool* pool = nullptr) {
    return resultOf(pool ? QtConcurrent::run(pool, runGuarded, std::move(work))
                         : QtConcurrent::run(runGuarded, std::move(work)));
}

}  // namespace velmar::plugins
