#pragma once

#include "plugins/common/plugin_base.h"

#include <QObject>
#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QAudioInput;
class QMediaCaptureSession;
class QMediaRecorder;

namespace velmar::plugins {

// Recording from the microphone into files of a private folder (0700, files 0600) that the
// plug-in makes for the process; a recording path outside it is refused.
//   hasPermission {} -> true; no microphone fails with code "no_microphone"
//   temporaryPath {} -> "<private folder>/audio_<ms since epoch>.m4a"
//   start {path, encoder?: "aacLc", bitRate?: 128000, sampleRate?: 44100, numChannels?: 2,
//          autoGain?, echoCancel?, noiseSuppress?} -> null
//   stop {} -> the recording's path, or null when none ran
//   cancel {} -> null: stops and removes the file
//   isRecording {} -> bool
// The desktop's capture has no gain, echo or noise processing to switch, so those options are
// accepted and are all off.
class AudioRecordingPlugin : public QObject, public embedding::Plugin {
    Q_OBJECT
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    AudioRecordingPlugin();
    ~AudioRecordingPlugin() override;
    QCoro::Task<QVariant> handle(QString method, QVariant args);

    QString privateFolder() const;
    // Tests: whether a microphone exists (the system's answer by default).
    void setMicrophoneProbe(std::function<bool()> probe) { m_hasMicrophone = std::move(probe); }

private:
    QCoro::Task<QVariant> start(QVariantMap args);
    QCoro::Task<QVariant> stop();
    void requireMicrophone() const;
    void release();

    std::unique_ptr<QTemporaryDir> m_folder;
    std::function<bool()> m_hasMicrophone;
    std::unique_ptr<QMediaCaptureSession> m_session;
    std::unique_ptr<QAudioInput> m_input;
    std::unique_ptr<QMediaRecorder> m_recorder;
    QString m_path;
};

}  // namespace velmar::plugins
