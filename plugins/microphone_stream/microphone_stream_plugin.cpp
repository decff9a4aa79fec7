/*
 * Captures the default microphone and sends an event for each pitch found in the sound. start()
 * settles a sample format and opens the device, whose readyRead signal drives readAvailable().
 * That method reduces the bytes to mono floats, feeds them to the PitchDetector and sends its
 * readings to the channel. The source and the detector are created and dropped together, and a set
 * m_source means that capture is running.
 */
#include "plugins/microphone_stream/microphone_stream_plugin.h"

#include "plugins/microphone_stream/pitch_detector.h"
#include "plugins/plugin_names.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSource>
#include <QMediaDevices>

#include <vector>

namespace velmar::plugins {

void MicrophoneStreamPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<MicrophoneStreamPlugin>(registrar->channel()));
}

MicrophoneStreamPlugin::MicrophoneStreamPlugin(embedding::MethodChannel* events) : m_events(events) {}

MicrophoneStreamPlugin::~MicrophoneStreamPlugin() { stop(); }

QCoro::Task<QVariant> MicrophoneStreamPlugin::handle(QString method, QVariant) {
    if (method == QLatin1String("hasPermission")) co_return !QMediaDevices::audioInputs().isEmpty();
    if (method == QLatin1String("start")) {
        start();
        co_return true;
    }
    if (method == QLatin1String("stop")) {
        stop();
        co_return true;
    }
    unknownMethod(QLatin1String(names::kMicrophoneStream), method);
}

void MicrophoneStreamPlugin::start() {
    // Starting twice is harmless: the running capture goes on and the caller still gets true.
    if (m_source) return;
    const QAudioDevice input = QMediaDevices::defaultAudioInput();
    if (input.isNull())
        throw ChannelError(QStringLiteral("no_input"), QStringLiteral("Nenhum microfone encontrado neste computador."));
    QAudioFormat format;
    format.setSampleRate(44100);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Float);
    // Tries mono float at 44100 Hz, then the same as 16-bit integers, then whatever the device
    // prefers. The last may have another rate or several channels, so later code reads both from
    // format and not from the values requested above.
    if (!input.isFormatSupported(format)) format.setSampleFormat(QAudioFormat::Int16);
    if (!input.isFormatSupported(format)) format = input.preferredFormat();
    if (format.sampleFormat() != QAudioFormat::Float && format.sampleFormat() != QAudioFormat::Int16)
        throw ChannelError(QStringLiteral("format"), QStringLiteral("O microfone não oferece um formato de áudio compatível."));
    m_floatSamples = format.sampleFormat() == QAudioFormat::Float;
    m_detector = std::make_unique<PitchDetector>(format.sampleRate());
    m_source = std::make_unique<QAudioSource>(input, format);
    m_device = m_source->start();
    if (!m_device || m_source->error() != QAudio::NoError) {
        // Both are reset so that the next start() is not mistaken for a repeated one.
        m_source.reset();
        m_detector.reset();
        throw ChannelError(QStringLiteral("start_failed"), QStringLiteral("Não foi possível abrir o microfone."));
    }
    m_channels = format.channelCount();
    connect(m_device, &QIODevice::readyRead, this, &MicrophoneStreamPlugin::readAvailable);
}

// Also runs from the destructor and when nothing was started, so each step accepts null.
void MicrophoneStreamPlugin::stop() {
    if (m_source) m_source->stop();
    m_source.reset();
    m_detector.reset();
}

void MicrophoneStreamPlugin::readAvailable() {
    // Without a detector the capture has been stopped, and a late signal is ignored.
    if (!m_device || !m_detector) return;
    const QByteArray bytes = m_device->readAll();
    const int channels = std::max(1, m_channels);
    std::vector<float> mono;
    if (m_floatSamples) {
        const auto* s = reinterpret_cast<const float*>(bytes.constData());
        const qsizetype frames = bytes.size() / qsizetype(sizeof(float)) / channels;
        mono.reserve(size_t(frames));
        // Keeps the first channel of each frame: with two channels that is samples 0, 2, 4 and so
        // on.
        for (qsizetype i = 0; i < frames; ++i) mono.push_back(s[i * channels]);
    } else {
        const auto* s = reinterpret_cast<const qint16*>(bytes.constData());
        const qsizetype frames = bytes.size() / qsizetype(sizeof(qint16)) / channels;
        mono.reserve(size_t(frames));
        // Scales to the range of float samples: -32768 becomes -1.0 and 16384 becomes 0.5.
        for (qsizetype i = 0; i < frames; ++i) mono.push_back(float(s[i * channels]) / 32768.0f);
    }
    for (double hz : m_detector->feed(mono.data(), int(mono.size())))
        if (m_events) m_events->sendEvent(QStringLiteral("frequency"), QVariantMap{{QStringLiteral("frequency"), hz}});
}

}  // namespace velmar::plugins

#include "moc_microphone_stream_plugin.cpp"
