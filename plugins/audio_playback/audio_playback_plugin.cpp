/*
 * Keeps numbered audio players and turns method calls into calls on them. handle creates and
 * releases players itself, hands load to its own coroutine and passes the rest to the player that
 * the id names. A load first settles the source: local ones are checked, and a network address
 * meant for a sound player is downloaded into a temporary folder. The players' events go back over
 * the channel with the id added. The plug-in or a player may vanish while a coroutine waits, so
 * both are checked again afterwards.
 */
#include "plugins/audio_playback/audio_playback_plugin.h"

#include "plugins/audio_playback/audio_players.h"
#include "plugins/plugin_names.h"

#include "core/infra/http/bounded_download.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QNetworkAccessManager>

#include <cmath>

namespace velmar::plugins {

namespace detail_audio_playback {
[[noreturn]] void notFound() {
    throw ChannelError(QStringLiteral("not_found"), QStringLiteral("O arquivo de áudio não foi encontrado."));
}

// Infinity and NaN are refused along with non-numbers: seek rounds the value to an integer, which
// has no meaningful result for them.
double realArg(const QVariant& args, const char* key) {
    bool ok = false;
    const double v = requireArg(args, key).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Valor inválido: %1").arg(QLatin1String(key)));
    return v;
}
}  // namespace detail_audio_playback

void AudioPlaybackPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    bindPlugin(registrar, std::make_unique<AudioPlaybackPlugin>(registrar->channel()));
}

// The default probe asks the system at each play rather than once here, so an output plugged in
// later counts.
AudioPlaybackPlugin::AudioPlaybackPlugin(embedding::MethodChannel* events)
    : m_events(events), m_hasOutput([] { return !QMediaDevices::audioOutputs().isEmpty(); }) {}

// Retiring changes each player's load serial before the players are destroyed, so a load still
// waiting ends as cancelled.
AudioPlaybackPlugin::~AudioPlaybackPlugin() {
    for (auto& [id, p] : m_players) p->retire();
    m_players.clear();
}

// An id that is not a number converts to 0, which matches no player because numbering starts at 1.
AudioPlayer* AudioPlaybackPlugin::player(const QVariant& args) const {
    const auto it = m_players.find(requireArg(args, "id").toInt());
    if (it == m_players.end())
        throw ChannelError(QStringLiteral("no_player"), QStringLiteral("Este player de áudio já foi encerrado."));
    return it->second.get();
}

QUrl AudioPlaybackPlugin::localSource(const QString& source) {
    // A resource path such as ":/a.wav" becomes the address "qrc:/a.wav".
    if (source.startsWith(QLatin1String(":/"))) return QUrl(QStringLiteral("qrc") + source);
    const QUrl url(source);
    if (url.scheme() == QLatin1String("qrc")) {
        // QFile knows resources by the ":/" form, so "qrc:/a.wav" is looked up as ":/a.wav".
        if (!QFile::exists(QLatin1Char(':') + url.path())) detail_audio_playback::notFound();
        return url;
    }
    // On Windows a path such as C:/a.wav parses with "c" as its scheme; the absolute-path test
    // below still accepts it as a path.
    QString path;
    if (url.scheme() == QLatin1String("file")) path = url.toLocalFile();
    else if (url.scheme().isEmpty() || QDir::isAbsolutePath(source)) path = source;
    else throw ChannelError(QStringLiteral("bad_source"), QStringLiteral("Endereço de áudio não suportado."));
    if (QDir::isRelativePath(path)) path = QDir(QCoreApplication::applicationDirPath()).filePath(path);
    // A folder fails this test too, not just a missing path.
    if (!QFileInfo(path).isFile()) detail_audio_playback::notFound();
    return QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
}

// The network manager and the folder are made at the first fetch and kept for later ones. The
// folder belongs to the plug-in, and QTemporaryDir removes it, with the sounds in it, when the
// plug-in goes.
QCoro::Task<QUrl> AudioPlaybackPlugin::fetchSound(QUrl url) {
    if (!m_network) m_network = new QNetworkAccessManager(this);
    if (!m_fetched) m_fetched = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/velmar-sounds-XXXXXX"));
    if (!m_fetched->isValid())
        throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível preparar a pasta dos sons."));
    // The counter goes up before the wait, so two fetches running at once write to different
    // files, sound-1.wav and sound-2.wav.
    const QString path = m_fetched->filePath(QStringLiteral("sound-%1.wav").arg(++m_fetches));
    const QPointer<AudioPlaybackPlugin> self(this);
    // The file appears only once the whole sound has arrived within its bounds.
    std::optional<http::DownloadFailed::Reason> broken;
    try {
        auto download = http::downloadToFile(m_network, url, {kMaxSoundBytes, m_fetchDeadline}, path);
        co_await std::move(download);
    } catch (const http::DownloadFailed& e) {
        // Only noted here and judged below, so that the check for a vanished plug-in comes before
        // either error.
        broken = e.reason();
    }
    if (!self) throw ChannelError(QStringLiteral("cancelled"), QStringLiteral("O carregamento do áudio foi interrompido."));
    if (broken == http::DownloadFailed::Reason::Write)
        throw ChannelError(QStringLiteral("io"), QStringLiteral("Não foi possível guardar o som baixado."));
    if (broken) throw ChannelError(QStringLiteral("network"), QStringLiteral("Não foi possível baixar o som."));
    co_return QUrl::fromLocalFile(path);
}

QCoro::Task<QVariant> AudioPlaybackPlugin::load(int id, QString source) {
    const bool remote = source.startsWith(QLatin1String("http://"), Qt::CaseInsensitive) ||
                        source.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
    QUrl url;
    if (remote) {
        url = QUrl(source, QUrl::StrictMode);
        if (!url.isValid() || url.host().isEmpty())
            throw ChannelError(QStringLiteral("bad_source"), QStringLiteral("Endereço de áudio inválido."));
    } else {
        url = localSource(source);
    }
    // Looking the player up before the download makes an unknown id fail without network traffic.
    // Only a sound player needs the file fetched, as it reads the WAV header from a path; a stream
    // player takes the network address as it is.
    const bool sound = dynamic_cast<SoundPlayer*>(player(QVariantMap{{QStringLiteral("id"), id}})) != nullptr;
    if (remote && sound) {
        const QPointer<AudioPlaybackPlugin> self(this);
        url = co_await fetchSound(url);
        if (!self) co_return QVariant();
    }
    // The player may have been released while the sound was fetched.
    AudioPlayer* target = player(QVariantMap{{QStringLiteral("id"), id}});
    // The target is not touched after this wait, during which it may be released.
    const std::optional<qint64> duration = co_await target->load(url);
    co_return QVariantMap{{QStringLiteral("duration"), duration ? QVariant(*duration) : QVariant()}};
}

QCoro::Task<QVariant> AudioPlaybackPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("create")) {
        const QString kind = requireArg(args, "kind").toString();
        // The number is taken before the kind is checked, so a refused kind uses one up but adds
        // no player.
        const int id = m_nextId++;
        // The sink holds a guarded pointer to the channel and not the plug-in itself: events that
        // come after the channel is gone are dropped.
        const QPointer<embedding::MethodChannel> events = m_events;
        auto sink = [events, id](const QString& event, const QVariantMap& payload) {
            if (!events) return;
            QVariantMap withId = payload;
            withId.insert(QStringLiteral("id"), id);
            events->sendEvent(event, withId);
        };
        if (kind == QLatin1String("sound")) m_players[id] = std::make_unique<SoundPlayer>(sink);
        else if (kind == QLatin1String("stream")) m_players[id] = std::make_unique<StreamPlayer>(sink);
        else throw ChannelError(QStringLiteral("bad_args"), QStringLiteral("Tipo de player desconhecido: %1").arg(kind));
        co_return QVariant(id);
    }
    if (method == QLatin1String("load")) {
        auto task = load(requireArg(args, "id").toInt(), requireArg(args, "source").toString());
        co_return co_await std::move(task);
    }
    if (method == QLatin1String("release")) {
        // Taking the entry out of the map first makes later calls with this id fail with
        // no_player. Releasing an unknown or already released id does nothing and succeeds.
        auto node = m_players.extract(requireArg(args, "id").toInt());
        if (node) {
            // A load still waiting ends first; the player goes once nothing of it runs.
            node.mapped()->retire();
            // Ownership leaves the unique_ptr here; otherwise the map node would delete the player
            // at the end of this block, before the event loop could.
            node.mapped().release()->deleteLater();
        }
        co_return QVariant();
    }
    // Everything below needs an existing player, so an unknown id is reported ahead of an unknown
    // method.
    AudioPlayer* p = player(args);
    if (method == QLatin1String("play")) {
        if (!p->isLoaded())
            throw ChannelError(QStringLiteral("not_loaded"), QStringLiteral("Nenhum áudio foi carregado neste player."));
        // Asked only once something is loaded: with neither audio nor output, the caller gets
        // not_loaded.
        if (!m_hasOutput())
            throw ChannelError(QStringLiteral("no_output"), QStringLiteral("Nenhuma saída de áudio foi encontrada neste computador."));
        p->play();
    } else if (method == QLatin1String("pause")) {
        p->pause();
    } else if (method == QLatin1String("stop")) {
        p->stop();
    } else if (method == QLatin1String("seek")) {
        // Positions may come as fractions and go to the nearest millisecond: 1499.6 becomes 1500.
        p->seek(qint64(std::llround(detail_audio_playback::realArg(args, "position"))));
    } else if (method == QLatin1String("setVolume")) {
        p->setVolume(detail_audio_playback::realArg(args, "volume"));
    } else if (method == QLatin1String("setSpeed")) {
        p->setSpeed(detail_audio_playback::realArg(args, "speed"));
    } else if (method == QLatin1String("state")) {
        co_return QVariantMap{{QStringLiteral("playing"), p->isPlaying()},
                              {QStringLiteral("position"), p->position()},
                              {QStringLiteral("duration"), p->duration()}};
    } else {
        unknownMethod(QLatin1String(names::kAudioPlayback), method);
    }
    co_return QVariant();
}

}  // namespace velmar::plugins

#include "moc_audio_playback_plugin.cpp"
