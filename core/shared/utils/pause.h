#pragma once

#include <QCoro/QCoroTask>

#include <chrono>

namespace velmar {

// Waits `duration` on the calling thread's event loop, like QCoro::sleepFor, but ends at once
// when the application quits or is torn down (and starts no wait then): no timer fires after
// that, and a coroutine left waiting on one would never be freed.
QCoro::Task<void> pauseFor(std::chrono::milliseconds duration);

}  // namespace velmar
