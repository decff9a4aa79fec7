#pragma once

#include "plugins/common/plugin_base.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QAudioSource;
class QIODevice;

namespace velmar::plugins {

class PitchDetector;

// The microphone as a stream of detected pitches.
// Methods: hasPermission -> bool (an input device exists), start, stop.
// Events: "frequency" {frequency: Hz} for every confident reading; "error" {message}.
class MicrophoneStreamPlugin : public QObject, public embedding::Plugin {
    Q_OBJECT
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    explicit MicrophoneStreamPlugin(embedding::MethodChannel* events);
    ~MicrophoneStreamPlugin() override;

    QCoro::Task<QVariant> handle(QString method, QVariant args);

private:
    void start();
    void stop();
    void readAvailable();

    QPointer<embedding::MethodChannel> m_events;
    std::unique_ptr<QAudioSource> m_source;
    QPointer<QIODevice> m_device;
    std::unique_ptr<PitchDetector> m_detector;
    bool m_floatSamples = false;
    int m_channels = 1;
};

}  // namespace velmar::plugins
