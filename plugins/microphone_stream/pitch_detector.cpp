/*
 * Gathers samples into hops of kHop and runs aubio's pitch detection on each full one. A partly
 * filled hop stays in Impl between feed() calls, so the caller may cut the stream anywhere.
 */
#include "plugins/microphone_stream/pitch_detector.h"

#include <aubio/aubio.h>

namespace velmar::plugins {

namespace detail_pitch_detector {
constexpr float kMinConfidence = 0.8f;
constexpr float kSilenceDb = -50.0f;
}  // namespace detail_pitch_detector

struct PitchDetector::Impl {
    aubio_pitch_t* pitch = nullptr;
    fvec_t* hop = nullptr;
    fvec_t* out = nullptr;
    uint_t filled = 0;
    ~Impl() {
        if (pitch) del_aubio_pitch(pitch);
        if (hop) del_fvec(hop);
        if (out) del_fvec(out);
    }
};

PitchDetector::PitchDetector(int sampleRate) : m_impl(std::make_unique<Impl>()), m_rate(sampleRate) {
    char method[] = "yin";
    char unit[] = "Hz";
    // At 44100 Hz a hop of 1024 samples gives a reading about every 23 ms, over a window of about
    // 93 ms.
    m_impl->pitch = new_aubio_pitch(method, kWindow, kHop, uint_t(sampleRate));
    aubio_pitch_set_unit(m_impl->pitch, unit);
    aubio_pitch_set_tolerance(m_impl->pitch, 0.15f);
    aubio_pitch_set_silence(m_impl->pitch, detail_pitch_detector::kSilenceDb);
    m_impl->hop = new_fvec(kHop);
    m_impl->out = new_fvec(1);
}

// Defaulted here because unique_ptr needs the complete Impl to delete it.
PitchDetector::~PitchDetector() = default;

QList<double> PitchDetector::feed(const float* samples, int count) {
    QList<double> readings;
    for (int i = 0; i < count; ++i) {
        m_impl->hop->data[m_impl->filled++] = samples[i];
        if (m_impl->filled < uint_t(kHop)) continue;
        // With 1000 samples waiting, 100 more complete a hop after 24 and leave 76 for the next.
        m_impl->filled = 0;
        aubio_pitch_do(m_impl->pitch, m_impl->hop, m_impl->out);
        const float hz = m_impl->out->data[0];
        // aubio reports 0 for a silent hop, so the first test drops silence.
        if (hz > 0 && aubio_pitch_get_confidence(m_impl->pitch) >= detail_pitch_detector::kMinConfidence)
            readings.append(double(hz));
    }
    return readings;
}

}  // namespace velmar::plugins
