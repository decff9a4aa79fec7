// A 1280×720 camera frame handed to the decoder: a ticket's code a third of the frame high, a
// small one far from the camera, and a frame with no code at all (what most frames are).
#include "core/shared/presenter/components/qr_code.h"
#include "plugins/code_scanner/code_scanner_plugin.h"

#include <QPainter>

#include <benchmark/benchmark.h>

namespace {
QImage frameWithCode(int codeSide) {
    QImage frame(1280, 720, QImage::Format_RGB32);
    frame.fill(QColor(120, 110, 100));  // a dull background, as a room is
    if (codeSide > 0) {
        const QImage code = velmar::presenter::renderQrImage(
            QStringLiteral("ticket_velmar_3f2a9c1e-7b4d-4e8a-9f1c-2d5b6a7c8e90"), codeSide);
        QPainter painter(&frame);
        painter.drawImage((frame.width() - code.width()) / 2, (frame.height() - code.height()) / 2, code);
    }
    return frame;
}

void decodeFrame(benchmark::State& state, int codeSide) {
    const QImage frame = frameWithCode(codeSide);
    bool found = false;
    for (auto _ : state) {
        const velmar::plugins::ScannedCode code = velmar::plugins::decodeCode(frame);
        found = !code.text.isEmpty();
        benchmark::DoNotOptimize(found);
    }
    state.SetLabel(found ? "code found" : "no code");
}

void BM_FrameWithTicketCode(benchmark::State& state) { decodeFrame(state, 240); }
void BM_FrameWithFarCode(benchmark::State& state) { decodeFrame(state, 120); }
void BM_FrameWithoutCode(benchmark::State& state) { decodeFrame(state, 0); }
}  // namespace

BENCHMARK(BM_FrameWithTicketCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithFarCode)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameWithoutCode)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
