#pragma once

#include <QCoro/QCoroTask>

#include <chrono>

namespace velmar {

// Whether the machine is online: the platform's connection kinds, then a name look-up of the
// connectivity host (a deployment setting). It runs before every request, so a positive
// answer is kept for a few seconds (kPositiveCacheTime); a negative one is never kept.
class ConnectivityUtil {
public:
    static constexpr std::chrono::milliseconds kPositiveCacheTime{5000};

    static QCoro::Task<bool> isConnected();
    // Tests: forget the kept answer.
    static void resetCache();
};

}  // namespace velmar
