// Metronome onsets at 300 bpm with 4 subdivisions (a tick every 50 ms) on the real precise
// timer, with a sound that only notes when it was started. Each onset's error is how far its
// gap from the previous one is from 50 ms. Targets: median under 2 ms, 99th percentile under 8 ms.
//   bench_metronome_onsets [seconds]
#include "core/_app/metronome/metronome_package.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

using namespace velmar::metronome;

namespace {
struct Onsets {
    QElapsedTimer clock;
    std::vector<qint64> ns;
};

class TimedSound : public MetronomeSound {
public:
    explicit TimedSound(std::shared_ptr<Onsets> onsets) : m_onsets(std::move(onsets)) {}
    QCoro::Task<void> load(QString) override { co_return; }
    void restart() override { m_onsets->ns.push_back(m_onsets->clock.nsecsElapsed()); }
    QCoro::Task<void> stop() override { co_return; }
    QCoro::Task<void> release() override { co_return; }

private:
    std::shared_ptr<Onsets> m_onsets;
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 60;
    auto onsets = std::make_shared<Onsets>();
    onsets->clock.start();
    MetronomeBackend backend = MetronomeBackend::system();
    backend.makeSound = [onsets] { return std::make_unique<TimedSound>(onsets); };
    Metronome metronome(std::move(backend));
    QCoro::connect(metronome.init("click", "accent", 300, false, 0, {}, 4, 4), &app, [&] {
        QCoro::connect(metronome.play(300), &app, [] {});
    });
    QTimer::singleShot(seconds * 1000, &app, [&] {
        QCoro::connect(metronome.stop(), &app, [&] { app.quit(); });
    });
    app.exec();

    std::vector<double> errors;
    for (size_t i = 1; i < onsets->ns.size(); ++i)
        errors.push_back(std::abs(double(onsets->ns[i] - onsets->ns[i - 1]) / 1e6 - 50.0));
    if (errors.empty()) {
        std::printf("no onsets\n");
        return 1;
    }
    std::sort(errors.begin(), errors.end());
    const double median = errors[errors.size() / 2];
    const double p99 = errors[std::min(errors.size() - 1, size_t(double(errors.size()) * 0.99))];
    std::printf("onsets %zu  median error %.3f ms  p99 %.3f ms\n", onsets->ns.size(), median, p99);
    return median < 2.0 && p99 < 8.0 ? 0 : 2;
}
