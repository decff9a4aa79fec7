/*
 * Reads text aloud through Qt's speech engine and reports progress as events on a method channel.
 * A request first awaits the engine, which is started once on a worker thread and then kept, and
 * only then is its method name matched and run in one step without suspending. What the speech
 * does next comes back through the engine's state changes, where two flags turn raw states into
 * "start", "end" or "cancel". Problems with a request leave as ChannelError, while errors during
 * speech become an "error" event.
 */
#include "plugins/text_to_speech/text_to_speech_plugin.h"

#include "plugins/plugin_names.h"

#include <QCoreApplication>
#include <QThread>
#include <QVoice>
#include <QtConcurrent/QtConcurrentRun>
#include <QCoro/QCoroFuture>

#include <algorithm>
#include <cmath>

namespace velmar::plugins {

namespace {
[[noreturn]] void unavailable() {
    throw ChannelError(QStringLiteral("unavailable"),
                       QStringLiteral("A leitura em voz alta não está disponível neste computador."));
}

// Works on a copy because replace() edits in place: "pt-BR" is read as "pt_BR".
QLocale localeOf(const QString& tag) { return QLocale(QString(tag).replace(QLatin1Char('-'), QLatin1Char('_'))); }

// The order of arguments matters: a is an installed locale, b the one asked for. A territory in b
// must match, so a pt_PT voice does not satisfy "pt-BR"; only a b without territory accepts any.
bool sameLanguage(const QLocale& a, const QLocale& b) {
    // An unknown tag parses as the C locale, which is no spoken language.
    if (b.language() == QLocale::C || b.language() == QLocale::AnyLanguage) return false;
    return a.language() == b.language() && (b.territory() == QLocale::AnyTerritory || a.territory() == b.territory());
}

// Text such as "nan" or "inf" can convert successfully, so finiteness is checked too; otherwise a
// NaN would pass through std::clamp unchanged.
double number(const QVariant& v, double fallback) {
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? d : fallback;
}
}  // namespace

void TextToSpeechPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<TextToSpeechPlugin>(registrar->channel()));
}

TextToSpeechPlugin::TextToSpeechPlugin(embedding::MethodChannel* events, QString engine)
    : m_events(events), m_engineName(std::move(engine)) {}

TextToSpeechPlugin::~TextToSpeechPlugin() {
    *m_alive = false;
    // An engine still starting is ours to free once it is there; the calls waiting for it see
    // that the plug-in has gone.
    if (m_starting.isValid() && !m_tts) {
        // Blocks until the worker is done, since its result has no other owner until m_tts takes
        // it.
        m_starting.waitForFinished();
        delete m_starting.result();
    }
}

// The logarithm makes halving and doubling equal steps: 0.5 gives -1, 1.0 gives 0, 2.0 gives 1,
// and 4.0 gives 2, clamped to 1. The negated test also sends NaN to 0, the normal voice, along
// with zero and negatives.
double TextToSpeechPlugin::toEngineScale(double multiple) {
    if (!(multiple > 0)) return 0;
    return std::clamp(std::log2(multiple), -1.0, 1.0);
}

QCoro::Task<QTextToSpeech*> TextToSpeechPlugin::engine() {
    if (!m_tts) {
        const QStringList engines = QTextToSpeech::availableEngines();
        QString name = m_engineName;
        // Without a configured name, speechd wins over the list's order; the first engine is taken
        // only when speechd is absent.
        if (name.isEmpty() && !engines.isEmpty()) name = engines.contains(QLatin1String("speechd")) ? QStringLiteral("speechd") : engines.first();
        if (name.isEmpty() || !engines.contains(name)) unavailable();
        // Calls that arrive during the start find a valid future and wait for the same engine
        // instead of making a second one.
        if (!m_starting.isValid()) {
            // Starting the engine connects to the speech service and lists its voices, which can take
            // seconds: that happens on a worker thread, and the ready engine moves to ours.
            QThread* home = QThread::currentThread();
            m_starting = QtConcurrent::run([name, home] {
                auto* tts = new QTextToSpeech(name);
                // The result is ignored on purpose of the flow: with no matching voice the engine
                // keeps its own default and still starts.
                chooseLanguage(tts, QStringLiteral("pt-BR"));
                // Qt lets an object be pushed only from the thread it lives in, so the worker must
                // do this itself, after its last use of the engine.
                tts->moveToThread(home);
                return tts;
            });
        }
        // Copied into the coroutine's frame because the plug-in may be destroyed during the wait;
        // after resuming, no member may be touched until this flag has been read.
        const std::shared_ptr<bool> alive = m_alive;
        QTextToSpeech* made = co_await QFuture<QTextToSpeech*>(m_starting);
        if (!*alive) {
            // The plug-in went away meanwhile, and freed the engine.
            throw ChannelError(QStringLiteral("unavailable"), QStringLiteral("A leitura em voz alta foi encerrada."));
        }
        // Several waiting calls resume with the same pointer. Only the first may take it: a second
        // reset() with that pointer would delete the engine in use.
        if (!m_tts) {
            m_tts.reset(made);
            QObject::connect(m_tts.get(), &QTextToSpeech::stateChanged, m_tts.get(),
                             [this](QTextToSpeech::State s) { onState(s); });
            QObject::connect(m_tts.get(), &QTextToSpeech::errorOccurred, m_tts.get(),
                             [this](QTextToSpeech::ErrorReason, const QString&) {
                                 if (m_events) m_events->sendEvent(QStringLiteral("error"),
                                     QVariantMap{{QStringLiteral("message"), QStringLiteral("Não foi possível ler o texto em voz alta.")}});
                             });
        }
    }
    if (m_tts->state() == QTextToSpeech::Error) unavailable();
    co_return m_tts.get();
}

void TextToSpeechPlugin::onState(QTextToSpeech::State state) {
    if (!m_events) return;
    // Resuming after a pause reports Speaking again; m_speaking is still true then, so no second
    // "start" is sent.
    if (state == QTextToSpeech::Speaking && !m_speaking) {
        m_speaking = true;
        m_events->sendEvent(QStringLiteral("start"));
    } else if (state == QTextToSpeech::Ready && m_speaking) {
        m_speaking = false;
        // A stopped or replaced text is not a finished one: listeners move on only after "end".
        m_events->sendEvent(m_cancelling ? QStringLiteral("cancel") : QStringLiteral("end"));
        m_cancelling = false;
    }
}

// Takes the first installed locale that matches and returns false, with the engine untouched, when
// there is none. The locale is set before the voices are read because Qt lists voices for the
// current locale.
bool TextToSpeechPlugin::chooseLanguage(QTextToSpeech* tts, const QString& tag) {
    const QLocale wanted = localeOf(tag);
    const QList<QLocale> locales = tts->availableLocales();
    const auto it = std::find_if(locales.begin(), locales.end(), [&](const QLocale& l) { return sameLanguage(l, wanted); });
    if (it == locales.end()) return false;
    tts->setLocale(*it);
    // Prefer a voice made for the country asked for (a Brazilian voice rather than a European one).
    for (const QVoice& v : tts->availableVoices()) {
        if (v.locale() == *it) {
            tts->setVoice(v);
            break;
        }
    }
    return true;
}

QCoro::Task<QVariant> TextToSpeechPlugin::handle(QString method, QVariant args) {
    // Once the engine is there every operation is immediate; it reports its progress through events.
    QTextToSpeech* tts = co_await engine();
    co_return call(tts, method, args);
}

QVariant TextToSpeechPlugin::call(QTextToSpeech* tts, const QString& method, const QVariant& args) {
    const QVariantMap a = args.toMap();
    if (method == QLatin1String("isLanguageAvailable")) {
        const QLocale wanted = localeOf(requireArg(args, "language").toString());
        const QList<QLocale> locales = tts->availableLocales();
        return std::any_of(locales.begin(), locales.end(), [&](const QLocale& l) { return sameLanguage(l, wanted); });
    }
    if (method == QLatin1String("setLanguage")) {
        if (!chooseLanguage(tts, requireArg(args, "language").toString()))
            throw ChannelError(QStringLiteral("language_unavailable"),
                               QStringLiteral("Não há voz instalada para este idioma neste computador."));
        return true;
    }
    if (method == QLatin1String("voices")) {
        QVariantList out;
        for (const QVoice& v : tts->availableVoices())
            out.append(QVariantMap{{QStringLiteral("name"), v.name()},
                                   {QStringLiteral("locale"), v.locale().bcp47Name()},
                                   {QStringLiteral("gender"), QVoice::genderName(v.gender())}});
        return out;
    }
    if (method == QLatin1String("setRate")) {
        // A rate that cannot be read as a number counts as 1.0, which the scale turns into 0, the
        // normal speed.
        tts->setRate(toEngineScale(number(requireArg(args, "rate"), 1.0)));
        return true;
    }
    if (method == QLatin1String("setPitch")) {
        tts->setPitch(toEngineScale(number(requireArg(args, "pitch"), 1.0)));
        return true;
    }
    if (method == QLatin1String("setVolume")) {
        tts->setVolume(std::clamp(number(requireArg(args, "volume"), 1.0), 0.0, 1.0));
        return true;
    }
    if (method == QLatin1String("speak")) {
        const QString text = requireArg(args, "text").toString();
        // These settings stay on the engine, so later texts without their own rate or pitch keep
        // them.
        if (a.contains(QStringLiteral("rate"))) tts->setRate(toEngineScale(number(a.value(QStringLiteral("rate")), 1.0)));
        if (a.contains(QStringLiteral("pitch"))) tts->setPitch(toEngineScale(number(a.value(QStringLiteral("pitch")), 1.0)));
        if (text.trimmed().isEmpty())
            throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Não há texto para ler."));
        // Set before say(), so that a Ready state reported during the call is already taken as
        // "cancel" for the old text.
        if (m_speaking) m_cancelling = true;
        tts->say(text);
        return true;
    }
    if (method == QLatin1String("pause")) {
        tts->pause();
        return true;
    }
    if (method == QLatin1String("resume")) {
        tts->resume();
        return true;
    }
    if (method == QLatin1String("stop")) {
        // With nothing being read the flag stays down; raised then, it would make the next text's
        // natural end arrive as "cancel".
        if (m_speaking || tts->state() == QTextToSpeech::Paused) m_cancelling = true;
        tts->stop();
        return true;
    }
    unknownMethod(QLatin1String(names::kTextToSpeech), method);
}

}  // namespace velmar::plugins
