/*
 * Records microphone sound to an .m4a file in answer to channel calls that arrive at handle(). A
 * caller asks for temporaryPath first, since that creates the private folder, and start accepts
 * only a path directly inside it. start keeps the session, input, recorder and path in members;
 * stop and cancel tear them down through release() and forget the path. Failures leave as
 * ChannelError with a short code and a readable message.
 */
#include "plugins/audio_recording/audio_recording_plugin.h"

#include "plugins/plugin_names.h"

#include <QAudioDevice>
#include <QAudioInput>
#include <QCoro/QCoroSignal>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QMediaFormat>
#include <QMediaRecorder>
#include <QUrl>

#include <chrono>

namespace velmar::plugins {

namespace {
const QString kNoMicrophone = QStringLiteral("Nenhum microfone foi encontrado neste computador.");
}

void AudioRecordingPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<AudioRecordingPlugin>());
}

AudioRecordingPlugin::AudioRecordingPlugin()
    : m_hasMicrophone([] { return !QMediaDevices::audioInputs().isEmpty(); }) {}

// Defined here because destroying the unique_ptr members needs the complete Qt types. m_folder is
// destroyed last, and the recordings in it are deleted with it.
AudioRecordingPlugin::~AudioRecordingPlugin() { release(); }

QString AudioRecordingPlugin::privateFolder() const { return m_folder && m_folder->isValid() ? m_folder->path() : QString(); }

void AudioRecordingPlugin::requireMicrophone() const {
    if (!m_hasMicrophone()) throw ChannelError(QStringLiteral("no_microphone"), kNoMicrophone);
}

// May run twice in a row or with nothing started. The session goes before the input it points to.
// m_path is left alone, so callers clear it themselves.
void AudioRecordingPlugin::release() {
    if (m_recorder && m_recorder->recorderState() != QMediaRecorder::StoppedState) m_recorder->stop();
    m_recorder.reset();
    m_session.reset();
    m_input.reset();
}

QCoro::Task<QVariant> AudioRecordingPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("hasPermission")) {
        requireMicrophone();
        co_return QVariant(true);
    }
    if (method == QLatin1String("temporaryPath")) {
        // One folder serves all later calls, which only make a new name in it: a clock of 1500
        // gives audio_1500.m4a. The file is first created by start.
        if (!m_folder) m_folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmar-rec-XXXXXX"));
        if (!m_folder->isValid())
            throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível preparar a pasta da gravação."));
        const qint64 ms = QDateTime::currentMSecsSinceEpoch();
        co_return QVariant(m_folder->path() + QStringLiteral("/audio_") + QString::number(ms) + QStringLiteral(".m4a"));
    }
    if (method == QLatin1String("start")) {
        auto task = start(args.toMap());
        co_return co_await std::move(task);
    }
    if (method == QLatin1String("stop")) {
        auto task = stop();
        co_return co_await std::move(task);
    }
    if (method == QLatin1String("cancel")) {
        const QString path = m_path;
        release();
        m_path.clear();
        if (!path.isEmpty()) QFile::remove(path);
        co_return QVariant();
    }
    // A paused recorder answers false here, although start still treats it as busy.
    if (method == QLatin1String("isRecording"))
        co_return QVariant(m_recorder && m_recorder->recorderState() == QMediaRecorder::RecordingState);
    unknownMethod(QLatin1String(names::kAudioRecording), method);
}

QCoro::Task<QVariant> AudioRecordingPlugin::start(QVariantMap args) {
    const QString path = QFileInfo(requireArg(args, "path").toString()).absoluteFilePath();
    const QString folder = privateFolder();
    // Only the direct parent counts: for the folder /tmp/velmar-rec-a, the path
    // /tmp/velmar-rec-a/x/b.m4a has the parent /tmp/velmar-rec-a/x and is refused. Before the
    // first temporaryPath call the folder is empty and every path is refused.
    if (folder.isEmpty() || QFileInfo(path).absolutePath() != QFileInfo(folder).absoluteFilePath())
        throw ChannelError(QStringLiteral("bad_path"), QStringLiteral("Local de gravação não permitido."));
    requireMicrophone();
    if (m_recorder && m_recorder->recorderState() != QMediaRecorder::StoppedState)
        throw ChannelError(QStringLiteral("busy"), QStringLiteral("Uma gravação já está em andamento."));
    release();

    // The file exists before the recorder opens it, readable by the user only.
    {
        QFile file(path);
        // NewOnly fails if the file exists, so each start needs a fresh path.
        if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível criar o arquivo da gravação."));
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    m_session = std::make_unique<QMediaCaptureSession>();
    m_input = std::make_unique<QAudioInput>(QMediaDevices::defaultAudioInput());
    m_recorder = std::make_unique<QMediaRecorder>();
    m_session->setAudioInput(m_input.get());
    m_session->setRecorder(m_recorder.get());
    QMediaFormat format(QMediaFormat::Mpeg4Audio);
    format.setAudioCodec(QMediaFormat::AudioCodec::AAC);
    m_recorder->setMediaFormat(format);
    m_recorder->setAudioBitRate(args.value(QStringLiteral("bitRate"), 128000).toInt());
    m_recorder->setAudioSampleRate(args.value(QStringLiteral("sampleRate"), 44100).toInt());
    m_recorder->setAudioChannelCount(args.value(QStringLiteral("numChannels"), 2).toInt());
    m_recorder->setQuality(QMediaRecorder::HighQuality);
    m_recorder->setOutputLocation(QUrl::fromLocalFile(path));
    m_path = path;
    m_recorder->record();
    // Sees only errors known once record() returns; stop() reports later ones. The text is copied
    // first because release() destroys the recorder.
    if (m_recorder->error() != QMediaRecorder::NoError) {
        const QString why = m_recorder->errorString();
        release();
        QFile::remove(path);
        m_path.clear();
        throw ChannelError(QStringLiteral("recorder"), why.isEmpty() ? QStringLiteral("O gravador não pôde iniciar.") : why);
    }
    co_return QVariant();
}

QCoro::Task<QVariant> AudioRecordingPlugin::stop() {
    if (!m_recorder || m_path.isEmpty()) co_return QVariant();
    const QString path = m_path;
    if (m_recorder->recorderState() != QMediaRecorder::StoppedState) {
        QMediaRecorder* recorder = m_recorder.get();
        recorder->stop();
        // stop() may finish at once. Waiting then would miss the signal already sent and last the
        // full five seconds.
        if (recorder->recorderState() != QMediaRecorder::StoppedState) {
            auto stopped = qCoro(recorder, &QMediaRecorder::recorderStateChanged, std::chrono::seconds(5));
            co_await std::move(stopped);
        }
    }
    // A cancel handled during the wait may have released the recorder, so it is tested again.
    const QString error = m_recorder && m_recorder->error() != QMediaRecorder::NoError ? m_recorder->errorString() : QString();
    release();
    m_path.clear();
    if (!error.isEmpty()) throw ChannelError(QStringLiteral("recorder"), error);
    co_return QVariant(path);
}

}  // namespace velmar::plugins

#include "moc_audio_recording_plugin.cpp"
