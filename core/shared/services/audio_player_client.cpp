/*
 * Drives one playback player through the audio channel, addressing it by the id that the "create"
 * call answered. An id of 0 means there is no player: load then makes one, while the other calls
 * return without sending anything. playFromStart goes through sendQuietly, which logs a failure;
 * the awaited calls let theirs reach the caller.
 */
#include "core/shared/services/audio_player_client.h"

#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <QLoggingCategory>
#include <QVariantMap>

Q_LOGGING_CATEGORY(lcAudioClient, "velmar.audio")

namespace velmar {

namespace detail_audio_player_client {
embedding::MethodChannel* audioChannel() { return embedding::channel(QLatin1String(plugins::names::kAudioPlayback)); }

// Parameters are taken by value so the coroutine keeps its own copies across the wait; references
// could outlive the temporaries that sendQuietly is given.
QCoro::Task<void> sendLogged(QString method, QVariantMap args) {
    try {
        co_await audioChannel()->invokeMethod(method, args);
    } catch (const std::exception& e) {
        qCWarning(lcAudioClient) << method << "failed:" << e.what();
    }
}

// Fire and forget: the failure is logged, never lost in an unawaited task.
void sendQuietly(const QString& method, const QVariantMap& args) {
    QCoro::connect(sendLogged(method, args), audioChannel(), [] {});
}
}  // namespace detail_audio_player_client

using detail_audio_player_client::audioChannel;

namespace detail_audio_player_client {
// Built outside the coroutines: braced maps of literals inside them trip the compiler.
QVariantMap args(int id, const char* key = nullptr, const QVariant& value = {}) {
    // With id 3, play sends {id: 3} and a volume of 0.5 sends {id: 3, volume: 0.5}.
    QVariantMap map{{QStringLiteral("id"), id}};
    if (key) map.insert(QString::fromLatin1(key), value);
    return map;
}
QVariantMap kindArgs(const QString& kind) { return {{QStringLiteral("kind"), kind}}; }
}  // namespace detail_audio_player_client

using detail_audio_player_client::args;

QCoro::Task<void> AudioPlayerClient::load(QString source) {
    if (m_id == 0) {
        const QVariant id = co_await audioChannel()->invokeMethod(QStringLiteral("create"), detail_audio_player_client::kindArgs(m_kind));
        m_id = id.toInt();
    }
    co_await audioChannel()->invokeMethod(QStringLiteral("load"), args(m_id, "source", source));
}

void AudioPlayerClient::playFromStart() {
    if (m_id == 0) return;
    // A sound player starts again from the beginning on play; a stream is rewound first.
    if (m_kind != u"sound") detail_audio_player_client::sendQuietly(QStringLiteral("seek"), args(m_id, "position", 0));
    detail_audio_player_client::sendQuietly(QStringLiteral("play"), args(m_id));
}

QCoro::Task<void> AudioPlayerClient::stop() {
    if (m_id == 0) co_return;
    co_await audioChannel()->invokeMethod(QStringLiteral("stop"), args(m_id));
}

QCoro::Task<void> AudioPlayerClient::setVolume(double volume) {
    if (m_id == 0) co_return;
    co_await audioChannel()->invokeMethod(QStringLiteral("setVolume"), args(m_id, "volume", volume));
}

QCoro::Task<void> AudioPlayerClient::release() {
    if (m_id == 0) co_return;
    // The id is cleared before the wait, so a stop or setVolume arriving meanwhile finds 0 and
    // sends nothing, and a load creates a new player. The copy still names the old one.
    const int id = m_id;
    m_id = 0;
    co_await audioChannel()->invokeMethod(QStringLiteral("release"), args(id));
}

}  // namespace velmar
