// Times Velmar against the minimal window, alternating the two, each started until it closes
// after its first frame; prints the medians, their ratio and each one's peak memory.
//   velmar-bench-startup [runs=10]
#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {
struct Run {
    double ms = 0;
    long peakKb = 0;
    bool ok = false;
};

Run runOnce(const std::string& program) {
    Run run;
    pid_t pid = 0;
    char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
    const auto start = std::chrono::steady_clock::now();
    // The programs' own console output would mix with the figures.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawn(&pid, program.c_str(), &quiet, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

template <typename T>
T median(std::vector<T> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 10;
    const QDir here(QCoreApplication::applicationDirPath());
    const std::string velmar = here.filePath(QStringLiteral("Velmar")).toStdString();
    const std::string minimal = here.filePath(QStringLiteral("velmar-bench-minimal")).toStdString();

    setenv("VELMAR_CLOSE_AFTER_FIRST_FRAME", "1", 1);
    if (!getenv("QT_QPA_PLATFORM") && !getenv("DISPLAY") && !getenv("WAYLAND_DISPLAY")) {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }

    // One unmeasured start each, so both meet the same warm file cache.
    runOnce(minimal);
    runOnce(velmar);

    std::vector<double> vTimes, mTimes;
    std::vector<long> vPeaks, mPeaks;
    for (int i = 0; i < runs; ++i) {
        for (const bool isVelmar : {i % 2 == 0, i % 2 != 0}) {
            const Run r = runOnce(isVelmar ? velmar : minimal);
            if (!r.ok) {
                std::fprintf(stderr, "%s did not start and close cleanly (run it by hand to see why)\n",
                             isVelmar ? velmar.c_str() : minimal.c_str());
                return 1;
            }
            (isVelmar ? vTimes : mTimes).push_back(r.ms);
            (isVelmar ? vPeaks : mPeaks).push_back(r.peakKb);
        }
    }
    const double vt = median(vTimes), mt = median(mTimes);
    const long vp = *std::max_element(vPeaks.begin(), vPeaks.end());
    const long mp = *std::max_element(mPeaks.begin(), mPeaks.end());
    std::printf("runs each:        %d (alternating)\n", runs);
    std::printf("minimal window:   median %.1f ms, peak memory %.1f MiB\n", mt, mp / 1024.0);
    std::printf("Velmar:           median %.1f ms, peak memory %.1f MiB\n", vt, vp / 1024.0);
    std::printf("ratio Velmar/min: time %.2fx, memory %.2fx\n", vt / mt, double(vp) / double(mp));
    return 0;
}
