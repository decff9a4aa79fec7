#pragma once

#include <QList>

#include <memory>
#include <optional>

namespace velmar::plugins {

// Fundamental frequency of mono samples by the YIN method (aubio). Samples go in by any
// amount; each full hop yields a reading when the detector is confident and the sound is
// louder than the silence threshold.
class PitchDetector {
public:
    static constexpr int kWindow = 4096;
    static constexpr int kHop = 1024;

    explicit PitchDetector(int sampleRate);
    ~PitchDetector();
    PitchDetector(const PitchDetector&) = delete;
    PitchDetector& operator=(const PitchDetector&) = delete;

    // The readings (Hz) of the hops these samples complete, oldest first.
    QList<double> feed(const float* samples, int count);
    int sampleRate() const { return m_rate; }

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
    int m_rate;
};

}  // namespace velmar::plugins
