#pragma once

#include "plugins/common/plugin_base.h"

#include <QFuture>
#include <QPointer>
#include <QTextToSpeech>

#include <memory>

namespace velmar::plugins {

// Speech through the platform's engine (speech-dispatcher here), in Brazilian Portuguese unless
// told otherwise.
// Methods: setLanguage {language}, isLanguageAvailable {language} → bool, voices → [{name, locale,
// gender}], setRate {rate}, setPitch {pitch}, setVolume {volume 0..1}, speak {text, rate?, pitch?},
// pause, resume, stop.
// Rate and pitch are multiples of the voice's normal (0.5 to 2.0, 1.0 normal).
// Events: "start", "end" (the text was read to its end), "cancel" (stopped or replaced), "error"
// {message}. The engine in use reports no word boundaries, so no "word" event is sent.
class TextToSpeechPlugin : public embedding::Plugin {
public:
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    // engine: the Qt speech engine to use; empty picks the first one installed.
    TextToSpeechPlugin(embedding::MethodChannel* events, QString engine = {});
    ~TextToSpeechPlugin() override;

    QCoro::Task<QVariant> handle(QString method, QVariant args);

    // 0.5..2.0 (1.0 normal) to the engine's -1..1 (0 normal): a doubling is one full step.
    static double toEngineScale(double multiple);

private:
    QVariant call(QTextToSpeech* tts, const QString& method, const QVariant& args);
    // Made on first use, off the calling thread.
    QCoro::Task<QTextToSpeech*> engine();
    void onState(QTextToSpeech::State state);
    static bool chooseLanguage(QTextToSpeech* tts, const QString& tag);

    QPointer<embedding::MethodChannel> m_events;
    QString m_engineName;
    std::unique_ptr<QTextToSpeech> m_tts;
    QFuture<QTextToSpeech*> m_starting;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    bool m_speaking = false;
    bool m_cancelling = false;
};

}  // namespace velmar::plugins
