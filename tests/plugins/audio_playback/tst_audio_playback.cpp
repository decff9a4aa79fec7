#include "tests/support/test_support.h"

#include "plugins/audio_playback/audio_playback_plugin.h"
#include "plugins/audio_playback/audio_players.h"
#include "tests/support/gateway/test_gateway.h"

#include <QDir>
#include <QFile>
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>

#include <chrono>
#include <cmath>

using velmar::embedding::MethodChannel;
using velmar::plugins::AudioPlaybackPlugin;
using velmar::test::await;
using velmar::test::failureOf;

namespace {

// A 16-bit mono sine tone as a WAV file's bytes.
QByteArray toneWav(int ms, int rate = 22050, double hz = 440.0) {
    const int samples = rate * ms / 1000;
    QByteArray pcm(samples * 2, Qt::Uninitialized);
    for (int i = 0; i < samples; ++i) {
        const auto v = qint16(std::lround(12000 * std::sin(2 * M_PI * hz * i / rate)));
        qToLittleEndian<qint16>(v, pcm.data() + 2 * i);
    }
    QByteArray out("RIFF");
    const auto u32 = [&out](quint32 v) { char b[4]; qToLittleEndian(v, b); out.append(b, 4); };
    const auto u16 = [&out](quint16 v) { char b[2]; qToLittleEndian(v, b); out.append(b, 2); };
    u32(quint32(36 + pcm.size()));
    out += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);
    u16(16);
    out += "data";
    u32(quint32(pcm.size()));
    return out + pcm;
}

QVariantMap withId(int id, QVariantMap more = {}) {
    more.insert(QStringLiteral("id"), id);
    return more;
}

}  // namespace

class TstAudioPlayback : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_tone;

    int create(AudioPlaybackPlugin& plugin, const QString& kind) {
        return await(plugin.handle(QStringLiteral("create"), QVariantMap{{"kind", kind}})).toInt();
    }
    QVariant load(AudioPlaybackPlugin& plugin, int id, const QString& source) {
        return await(plugin.handle(QStringLiteral("load"), withId(id, {{"source", source}}))).toMap().value("duration");
    }

private slots:
    void initTestCase() { m_tone = velmar::test::writeFile(m_dir, "tom.wav", toneWav(500)); }

    void wavHeader_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<qint64>("durationMs");  // -1: not a WAV
        QTest::newRow("tone") << toneWav(500) << qint64(500);
        QTest::newRow("another rate") << toneWav(250, 44100) << qint64(250);
        QByteArray listChunk = toneWav(100);
        listChunk.insert(12, QByteArray("LIST\x04\x00\x00\x00info", 12));
        QTest::newRow("chunk before fmt") << listChunk << qint64(100);
        QTest::newRow("cut short") << toneWav(100).left(30) << qint64(-1);
        QTest::newRow("mp3 renamed") << QByteArray("ID3\x03\x00\x00\x00\x00\x00\x00 not a wave") << qint64(-1);
        QTest::newRow("empty") << QByteArray() << qint64(-1);
    }
    void wavHeader() {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, durationMs);
        const auto info = velmar::plugins::readWavHeader(velmar::test::writeFile(m_dir, "h.wav", bytes));
        QCOMPARE(info ? info->durationMs : -1, durationMs);
    }

    // Both kinds load the generated tone and tell its length; the network sound is fetched first.
    void loadsAndTellsTheDuration_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("overHttp");
        QTest::newRow("sound from a file") << "sound" << false;
        QTest::newRow("sound over http") << "sound" << true;
        QTest::newRow("stream from a file") << "stream" << false;
        QTest::newRow("stream over http") << "stream" << true;
    }
    void loadsAndTellsTheDuration() {
        QFETCH(QString, kind);
        QFETCH(bool, overHttp);
        velmar::test::TestGateway gw;
        gw.reply("GET", "/sons/tom.wav", velmar::test::GatewayReply::text(200, toneWav(500).toStdString(), "audio/wav"));
        MethodChannel events(QStringLiteral("audio-test"));
        AudioPlaybackPlugin plugin(&events);
        const int id = create(plugin, kind);
        const QString source = overHttp ? QStringLiteral("http://%1/sons/tom.wav").arg(gw.host()) : m_tone;
        const QVariant duration = load(plugin, id, source);
        QVERIFY2(duration.isValid(), "the duration is known once loaded");
        QVERIFY2(std::abs(duration.toLongLong() - 500) <= 30, qPrintable(duration.toString()));
        const QVariantMap state = await(plugin.handle(QStringLiteral("state"), withId(id))).toMap();
        QCOMPARE(state.value("playing").toBool(), false);
        QCOMPARE(failureOf(plugin.handle(QStringLiteral("setVolume"), withId(id, {{"volume", 0.5}}))), QString());
    }

    void refusesWhatItCannotPlay_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QVariantMap>("args");  // "id" is added
        QTest::addColumn<QString>("message");
        QTest::newRow("missing file") << "sound" << "load" << QVariantMap{{"source", "/nao/existe.wav"}}
                                      << "O arquivo de áudio não foi encontrado.";
        QTest::newRow("not a WAV") << "sound" << "load" << QVariantMap{{"source", "@text"}}
                                   << "O som precisa ser um arquivo WAV válido.";
        QTest::newRow("stream of text") << "stream" << "load" << QVariantMap{{"source", "@text"}}
                                        << "Não foi possível carregar o áudio.";
        QTest::newRow("other scheme") << "stream" << "load" << QVariantMap{{"source", "ftp://exemplo.org/a.wav"}}
                                      << "Endereço de áudio não suportado.";
        QTest::newRow("unreachable sound") << "sound" << "load" << QVariantMap{{"source", "http://127.0.0.1:1/a.wav"}}
                                           << "Não foi possível baixar o som.";
        QTest::newRow("play before load") << "stream" << "play" << QVariantMap{}
                                          << "Nenhum áudio foi carregado neste player.";
        QTest::newRow("sound speed") << "sound" << "setSpeed" << QVariantMap{{"speed", 1.5}}
                                     << "Um som curto toca sempre na velocidade normal.";
        QTest::newRow("negative seek") << "stream" << "seek" << QVariantMap{{"position", -5}} << "Posição inválida.";
    }
    void refusesWhatItCannotPlay() {
        QFETCH(QString, kind);
        QFETCH(QString, method);
        QFETCH(QVariantMap, args);
        QFETCH(QString, message);
        if (args.value("source") == "@text") args["source"] = velmar::test::writeFile(m_dir, "notas.wav", "isto não é áudio");
        MethodChannel events(QStringLiteral("audio-test"));
        AudioPlaybackPlugin plugin(&events);
        const int id = create(plugin, kind);
        QCOMPARE(failureOf(plugin.handle(method, withId(id, args))), message);
    }

    // A fetched sound has a size bound and one deadline for the whole download; one that breaks
    // either is refused, and nothing of it stays in the sounds' folder.
    void soundOutsideItsBoundsIsRefused_data() {
        QTest::addColumn<QString>("reply");
        QTest::newRow("trickled past its deadline") << "trickled";
        QTest::newRow("over the audio limit") << "oversize";
    }
    void soundOutsideItsBoundsIsRefused() {
        QFETCH(QString, reply);
        using velmar::test::GatewayReply;
        velmar::test::TestGateway gw;
        // Every byte comes well within any wait for the next one, the whole well past the deadline.
        gw.reply("GET", "/sons/tom.wav",
                 reply == "trickled" ? GatewayReply::trickled(GatewayReply::text(200, toneWav(20).toStdString(), "audio/wav"), 2)
                                     : GatewayReply::streamed(size_t(AudioPlaybackPlugin::kMaxSoundBytes) + 1, "audio/wav"));
        const QDir temp = QDir::temp();
        const QStringList before = temp.entryList({"velmar-sounds-*"}, QDir::Dirs);
        MethodChannel events(QStringLiteral("audio-test"));
        AudioPlaybackPlugin plugin(&events);
        plugin.setFetchDeadline(std::chrono::milliseconds(reply == "trickled" ? 300 : 30000));
        const int id = create(plugin, "sound");
        const QString source = QStringLiteral("http://%1/sons/tom.wav").arg(gw.host());
        QCOMPARE(failureOf(plugin.handle(QStringLiteral("load"), withId(id, {{"source", source}}))),
                 "Não foi possível baixar o som.");
        for (const QString& folder : temp.entryList({"velmar-sounds-*"}, QDir::Dirs))
            if (!before.contains(folder))
                QVERIFY2(QDir(temp.filePath(folder)).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                         qPrintable(folder));
    }

    void releasedPlayersAreGone() {
        MethodChannel events(QStringLiteral("audio-test"));
        AudioPlaybackPlugin plugin(&events);
        QCOMPARE(failureOf(plugin.handle(QStringLiteral("create"), QVariantMap{{"kind", "video"}})),
                 "Tipo de player desconhecido: video");
        const int a = create(plugin, "stream");
        const int b = create(plugin, "sound");
        QVERIFY(a != b);
        // Released while it loads: the load ends in a clear failure, the plug-in goes on.
        auto loading = plugin.handle(QStringLiteral("load"), withId(a, {{"source", m_tone}}));
        await(plugin.handle(QStringLiteral("release"), withId(a)));
        QCOMPARE(failureOf(std::move(loading)), "O carregamento do áudio foi interrompido.");
        QCOMPARE(failureOf(plugin.handle(QStringLiteral("play"), withId(a))), "Este player de áudio já foi encerrado.");
        QVERIFY(load(plugin, b, m_tone).isValid());
    }

    // Playing needs a sound device; without one the failure says so instead of playing silence.
    void playsToTheEnd() {
        MethodChannel events(QStringLiteral("audio-test"));
        AudioPlaybackPlugin plugin(&events);
        const int sound = create(plugin, "sound");
        const int stream = create(plugin, "stream");
        load(plugin, sound, m_tone);
        load(plugin, stream, m_tone);
        if (QMediaDevices::audioOutputs().isEmpty()) {
            QCOMPARE(failureOf(plugin.handle(QStringLiteral("play"), withId(sound))),
                     "Nenhuma saída de áudio foi encontrada neste computador.");
            QSKIP("no audio output on this machine: loading and errors were checked, playing cannot be");
        }
        QSignalSpy spy(&events, &MethodChannel::eventReceived);
        const auto completed = [&spy](int id) {
            for (const auto& e : spy)
                if (e.at(0) == "completed" && e.at(1).toMap().value("id").toInt() == id) return true;
            return false;
        };
        await(plugin.handle(QStringLiteral("play"), withId(sound)));
        await(plugin.handle(QStringLiteral("play"), withId(stream)));
        QTRY_VERIFY_WITH_TIMEOUT(completed(sound) && completed(stream), 5000);
        await(plugin.handle(QStringLiteral("seek"), withId(stream, {{"position", 250}})));
        QTRY_COMPARE(await(plugin.handle(QStringLiteral("state"), withId(stream))).toMap().value("position").toLongLong(), 250);
    }
};

VELMAR_TEST_MAIN(TstAudioPlayback)
#include "tst_audio_playback.moc"
