/*
 * Answers platform channel calls from plain maps and lists that a test can fill or read directly.
 * A handler installed on each channel passes the method name and arguments to a private
 * dispatcher, or returns a stored value, and wraps the answer in a finished task. Handlers keep a
 * pointer to the PlatformFakes object, so it must stay alive at the same address while they can be
 * called. Speech and audio are separate installs, and process-wide state is reset apart from the
 * maps. The token helpers at the end build session tokens around a chosen expiry.
 */
#pragma once

// In-memory stand-ins for the platform channels the core uses (preferences, secure store,
// device information, network status), answering with the plug-ins' contracts.

#include "core/shared/stores/settings_sm_store.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/stores/user_sm_store.h"
#include "core/infra/http/connectivity_util.h"
#include "core/main/factories/http/make_http_adapter.h"
#include "core/shared/configs/globals.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"
#include "tests/support/gateway/test_gateway.h"

#include <QByteArray>
#include <QDateTime>
#include <QVariantMap>

// Has to stand outside the namespace. It lets a GatewayReply travel inside a QVariant, as in a
// column of test data.
Q_DECLARE_METATYPE(velmar::test::GatewayReply)

namespace velmar::test {

// Takes the value by value so that it lives in the coroutine frame; a reference could dangle if
// the task were awaited after the caller's statement ended.
inline QCoro::Task<QVariant> readyValue(QVariant value) { co_return value; }

class PlatformFakes {
public:
    QVariantMap preferences;
    QVariantMap secure;
    QVariantMap deviceInfo{{"systemName", "Linux"},       {"osRelease", "6.1.0-18-amd64"},
                           {"osVersion", "#1 SMP"},       {"model", "ThinkPad X1"},
                           {"machineId", "0123456789abcdef0123456789abcdef"},
                           {"hostName", "desk"},          {"architecture", "x86_64"},
                           {"kernelVersion", "6.1.0"}};
    QStringList connectionKinds{"ethernet"};

    // Replaces no stored data, so values put in the maps beforehand are what the first call sees.
    void install() {
        using embedding::channel;
        namespace names = plugins::names;
        channel(QLatin1String(names::kPreferences))->setMethodCallHandler([this](QString m, QVariant a) {
            return readyValue(prefs(m, a.toMap()));
        });
        channel(QLatin1String(names::kSecureStore))->setMethodCallHandler([this](QString m, QVariant a) {
            return readyValue(secureStore(m, a.toMap()));
        });
        // The method name is ignored: every call on this channel gets the whole map, read at call
        // time, so a test may change it after install().
        channel(QLatin1String(names::kDeviceInfo))->setMethodCallHandler([this](QString, QVariant) {
            return readyValue(deviceInfo);
        });
        channel(QLatin1String(names::kNetworkStatus))->setMethodCallHandler([this](QString, QVariant) {
            return readyValue(connectionKinds);
        });
        // As start-up wires it: the adapter renews sessions through the auth facade.
        registerSessionRenewal();
    }

    // leisure: a speech engine that records what it is asked; a test ends a text with
    // finishSpeech(). Installed only by tests that read aloud.
    struct SpeechFake {
        QStringList languages{"pt-BR"};
        QStringList spoken;
        QStringList calls;
        QString language;
        double rate = 1.0;
        double pitch = 1.0;
        bool refuseSpeak = false;
    };
    SpeechFake speech;
    void installSpeech() {
        embedding::channel(QLatin1String(plugins::names::kTextToSpeech))
            ->setMethodCallHandler([this](QString m, QVariant a) { return readyValue(speechCall(m, a.toMap())); });
    }
    // Sends "end" whether or not a text was started; the fake keeps no playing state.
    void finishSpeech() { embedding::channel(QLatin1String(plugins::names::kTextToSpeech))->sendEvent("end"); }

    // A stream player that plays nothing: play and pause come back as its state event, as the
    // plug-in's would. Installed only by tests that press a player's controls.
    void installAudio() {
        embedding::channel(QLatin1String(plugins::names::kAudioPlayback))->setMethodCallHandler([](QString m, QVariant a) {
            const int id = a.toMap().value("id").toInt();
            // Each "create" answers id 1, so two players made in one test carry the same id.
            if (m == "create") return readyValue(1);
            // The event echoes the caller's id and goes out before the answer is returned. For
            // example, "pause" with id 1 sends {id: 1, playing: false}.
            if (m == "play" || m == "pause")
                embedding::channel(QLatin1String(plugins::names::kAudioPlayback))
                    ->sendEvent("state", QVariantMap{{"id", id}, {"playing", m == "play"}});
            return readyValue({});
        });
    }

    // Nothing stored, default device and network, and the channels answered by these fakes.
    void installFresh() {
        *this = PlatformFakes();
        // The assignment above overwrites this same object, so handlers already installed, speech
        // included, stay valid and see the default state.
        install();
    }

    // Every process-wide state back to the start.
    static void resetGlobals() {
        UserSMStore::instance()->reset();
        ChurchSMStore::instance()->reset();
        SettingsSMStore::instance()->reset();
        CheckUserNotifier::instance()->reset();
        NavigatorKey::instance()->reset();
        // Comes after the reset so that the navigator counts as having a context whatever the
        // reset leaves behind.
        NavigatorKey::instance()->setHasContext(true);
        resetStartupValues();
        ConnectivityUtil::resetCache();
    }

private:
    QVariant prefs(const QString& m, const QVariantMap& a) {
        const QString key = a.value("key").toString();
        if (m == "get") return preferences.value(key);
        // A null or absent value removes the key, so "containsKey" then answers false. An empty
        // string is a value and is stored.
        if (m == "set") {
            if (a.value("value").isNull()) preferences.remove(key);
            else preferences.insert(key, a.value("value"));
            return {};
        }
        // The comma operator discards the count that remove() returns; the caller gets an empty
        // answer, whether or not the key existed.
        if (m == "remove") return preferences.remove(key), QVariant();
        if (m == "clear") return preferences.clear(), QVariant();
        if (m == "getAll") return preferences;
        if (m == "containsKey") return preferences.contains(key);
        // Thrown while the handler builds its argument, before readyValue() starts, so the error
        // leaves the handler call itself and not the task.
        throw embedding::ChannelError("unknown", m);
    }
    QVariant speechCall(const QString& m, const QVariantMap& a) {
        // Recorded before the method is looked at, so refused and unknown calls appear in the list
        // too.
        speech.calls.append(m);
        // An exact, case-sensitive match: with the default list "pt-BR" is available, while "pt"
        // is not.
        if (m == "isLanguageAvailable") return speech.languages.contains(a.value("language").toString());
        if (m == "setLanguage") return speech.language = a.value("language").toString(), QVariant(true);
        if (m == "setRate") return speech.rate = a.value("rate").toDouble(), QVariant(true);
        if (m == "setPitch") return speech.pitch = a.value("pitch").toDouble(), QVariant(true);
        if (m == "speak") {
            // Refusal comes before the text is recorded and before "start" is sent; only the entry
            // in calls shows the attempt.
            if (speech.refuseSpeak) throw embedding::ChannelError("speak_failed", "Não foi possível ler o texto.");
            speech.spoken.append(a.value("text").toString());
            // Only the start is announced here. The text counts as being read until the test calls
            // finishSpeech().
            embedding::channel(QLatin1String(plugins::names::kTextToSpeech))->sendEvent("start");
            return true;
        }
        // Accepted without changing state or sending an event; a volume passed here is not kept.
        if (m == "pause" || m == "resume" || m == "stop" || m == "setVolume") return true;
        throw embedding::ChannelError("unknown", m);
    }
    QVariant secureStore(const QString& m, const QVariantMap& a) {
        const QString key = a.value("key").toString();
        if (m == "read") return secure.contains(key) ? secure.value(key) : QVariant();
        if (m == "write") return secure.insert(key, a.value("value")), QVariant();
        if (m == "delete") return secure.remove(key), QVariant();
        if (m == "deleteAll") return secure.clear(), QVariant();
        if (m == "containsKey") return secure.contains(key);
        if (m == "keys") {
            QStringList found;
            // QMap iterates in key order, so the answer is sorted: keys b, a2, a1 with prefix "a"
            // give a1, a2. Without a prefix every key is listed.
            for (auto it = secure.cbegin(); it != secure.cend(); ++it)
                if (it.key().startsWith(a.value("prefix").toString())) found << it.key();
            return found;
        }
        throw embedding::ChannelError("unknown", m);
    }
};

// A session token expiring at `exp` (seconds since the epoch); no "exp" when exp < 0.
inline QString makeJwt(qint64 exp, const QByteArray& extraClaims = {}) {
    // The object is left open for extraClaims, which must bring its own leading comma.
    // makeJwt(100, ",\"x\":1") gives {"sub":"u1","exp":100,"x":1}, and makeJwt(-1) gives
    // {"sub":"u1"}.
    QByteArray payload = exp < 0 ? QByteArray("{\"sub\":\"u1\"") : "{\"sub\":\"u1\",\"exp\":" + QByteArray::number(exp);
    payload += extraClaims + "}";
    // Token parts use the URL-safe alphabet without "=" padding.
    const auto opts = QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals;
    // The first and last parts are constants, not computed from the payload, so the token suits
    // code that reads claims without verifying the signature.
    return QString::fromLatin1(QByteArray("eyJhbGciOiJIUzI1NiJ9.") + payload.toBase64(opts) + ".c2ln");
}
// The hour counts from this call, so a token kept longer than that expires; the expired one is
// already a minute past.
inline QString validJwt() { return makeJwt(QDateTime::currentSecsSinceEpoch() + 3600); }
inline QString expiredJwt() { return makeJwt(QDateTime::currentSecsSinceEpoch() - 60); }

}  // namespace velmar::test
