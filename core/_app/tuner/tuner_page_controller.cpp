/*
 * Compares the frequencies sent by the microphone channel with the strings of the chosen
 * instrument and publishes the nearest string, its deviation in cents and a needle position. The
 * channel is connected for the controller's whole life, and m_listening decides whether an event
 * counts. An event runs through onFrequency and readingFor into the reading fields, and the single
 * changed signal makes QML read its properties again. Starting asks for permission first if it has
 * not been granted; stopping clears the reading before the microphone is told.
 */
#include "core/_app/tuner/tuner_page_controller.h"

#include "core/shared/presenter/state/quiet_run.h"
#include "embedding/method_channel.h"
#include "plugins/plugin_names.h"

#include <algorithm>
#include <cmath>

namespace velmar::tuner {

namespace detail_tuner_page {
embedding::MethodChannel* microphone() { return embedding::channel(QLatin1String(plugins::names::kMicrophoneStream)); }

QList<TunerNote> guitar() {
    return {{"E", 82.41, "Mi grave"}, {"A", 110, "Lá"},  {"D", 146.83, "Ré"},
            {"G", 196, "Sol"},        {"B", 246.94, "Si"}, {"E", 329.63, "Mi agudo"}};
}
}  // namespace detail_tuner_page

using presenter::quietRun;

TunerPageController::TunerPageController(QObject* parent) : PageController(parent) {
    connect(detail_tuner_page::microphone(), &embedding::MethodChannel::eventReceived, this,
            [this](const QString& event, const QVariant& payload) {
                // A payload without a "frequency" entry converts to 0, which readingFor rejects.
                if (event == u"frequency") onFrequency(payload.toMap().value(QStringLiteral("frequency")).toDouble());
            });
}

TunerPageController::~TunerPageController() {
    if (m_listening) {
        auto stopping = detail_tuner_page::microphone()->invokeMethod(QStringLiteral("stop"));
        // This object is gone when the reply arrives, so the channel serves as the context and the
        // handler captures nothing.
        QCoro::connect(std::move(stopping), detail_tuner_page::microphone(), [](const QVariant&) {});
    }
}

const QList<QPair<QString, QList<TunerNote>>>& TunerPageController::instruments() {
    // Built on the first call and kept, so the returned reference stays valid for later callers.
    static const QList<QPair<QString, QList<TunerNote>>> table{
        {QStringLiteral("Violão"), detail_tuner_page::guitar()},
        {QStringLiteral("Guitarra"), detail_tuner_page::guitar()},
        {QStringLiteral("Baixo 4 cordas"), {{"E", 41.2, "Mi"}, {"A", 55, "Lá"}, {"D", 73.42, "Ré"}, {"G", 98, "Sol"}}},
        {QStringLiteral("Baixo 5 cordas"),
         {{"B", 30.87, "Si"}, {"E", 41.2, "Mi"}, {"A", 55, "Lá"}, {"D", 73.42, "Ré"}, {"G", 98, "Sol"}}},
        {QStringLiteral("Ukulele"), {{"G", 392, "Sol"}, {"C", 261.63, "Dó"}, {"E", 329.63, "Mi"}, {"A", 440, "Lá"}}},
    };
    return table;
}

QList<TunerNote> TunerPageController::stringsOf(const QString& instrument) {
    for (const auto& [name, strings] : instruments())
        if (name == instrument) return strings;
    // The empty list marks an unknown name; chooseInstrument relies on it to refuse one.
    return {};
}

std::optional<TunerReading> TunerPageController::readingFor(double frequency, const QList<TunerNote>& strings) {
    // Written as a negated comparison so that NaN is turned away along with zero and negative
    // values, before the logarithm. The check for an empty list also guarantees that best is set
    // after the loop.
    if (!(frequency > 0) || strings.isEmpty()) return std::nullopt;
    std::optional<TunerReading> best;
    for (const TunerNote& s : strings) {
        // An octave is 1200 cents and a positive result means the tone is sharp. For example, 84
        // Hz against the 82.41 Hz string gives about +33 cents, a needle of about 0.66 and the
        // colour red.
        const double cents = 1200.0 * std::log2(frequency / s.frequency);
        // The distance ignores the sign, and the strict comparison keeps the earlier string on a
        // tie.
        if (!best || std::abs(cents) < std::abs(best->cents)) best = TunerReading{s, cents, 0};
    }
    best->needle = std::clamp(best->cents / 50.0, -1.0, 1.0);
    return best;
}

QString TunerPageController::colorFor(double cents) {
    const double off = std::abs(cents);
    // The sign does not matter and each limit belongs to the next band: 4.9 is green, 5 is yellow,
    // 15 is red. wordFor repeats these limits, so change both together or the word and the colour
    // will disagree.
    if (off < 5) return QStringLiteral("green");
    if (off < 15) return QStringLiteral("yellow");
    return QStringLiteral("red");
}

QString TunerPageController::wordFor(double cents) {
    const double off = std::abs(cents);
    if (off < 5) return QStringLiteral("Afinado");
    if (off < 15) return QStringLiteral("Quase");
    return QStringLiteral("Desafinado");
}

QStringList TunerPageController::instrumentNames() const {
    QStringList out;
    for (const auto& entry : instruments()) out.append(entry.first);
    return out;
}

QVariantList TunerPageController::strings() const {
    QVariantList out;
    const QList<TunerNote> list = stringsOf(m_instrument);
    for (int i = 0; i < list.size(); ++i) {
        // The target mark below compares note and frequency, so of the guitar's two "E" strings
        // only the one that was matched is marked.
        const TunerNote& s = list.at(i);
        out.append(QVariantMap{{QStringLiteral("number"), QString::number(i + 1) + QStringLiteral("ª")},
                               {QStringLiteral("note"), s.note},
                               {QStringLiteral("name"), s.name},
                               {QStringLiteral("frequency"), QString::number(s.frequency, 'f', 1) + QStringLiteral("Hz")},
                               {QStringLiteral("target"), m_target && *m_target == s}});
    }
    return out;
}

void TunerPageController::initState() { checkPermissions(); }

void TunerPageController::checkPermissions() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto asking = detail_tuner_page::microphone()->invokeMethod(QStringLiteral("hasPermission"));
            const QVariant granted = co_await guard(std::move(asking));
            m_permission = granted.toBool();
            if (!m_permission) m_status = QStringLiteral("Nenhum microfone foi encontrado neste computador.");
            emit changed();
        },
        quietRun([this](const QString& message) {
            m_permission = false;
            m_status = QStringLiteral("Erro ao verificar permissões: ") + message;
            emit changed();
        }));
}

void TunerPageController::startListening() {
    if (m_listening) return;
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto* mic = detail_tuner_page::microphone();
            // Asked again on each start while not granted, so an earlier refusal is not final.
            if (!m_permission) {
                auto asking = mic->invokeMethod(QStringLiteral("hasPermission"));
                const QVariant granted = co_await guard(std::move(asking));
                m_permission = granted.toBool();
                emit changed();
                if (!m_permission) co_return;
            }
            // Set before "start" is sent, because onFrequency drops readings while this is false
            // and the first ones may come before the reply. The failure handler sets it back.
            m_listening = true;
            emit changed();
            auto starting = mic->invokeMethod(QStringLiteral("start"));
            co_await std::move(starting);
        },
        quietRun([this](const QString& message) {
            m_listening = false;
            m_status = QStringLiteral("Erro ao iniciar gravação: ") + message;
            emit changed();
        }));
}

void TunerPageController::stopListening() {
    // Remembered before the flag is cleared: the reading is reset in either case, but "stop" is
    // sent only if listening had begun.
    const bool wasListening = m_listening;
    m_listening = false;
    m_frequency = 0;
    m_target.reset();
    m_cents = 0;
    m_needle = 0;
    emit changed();
    if (!wasListening) return;
    run(
        []() -> QCoro::Task<void> {
            auto stopping = detail_tuner_page::microphone()->invokeMethod(QStringLiteral("stop"));
            co_await std::move(stopping);
        },
        quietRun({}));
}

void TunerPageController::chooseInstrument(const QString& name) {
    if (stringsOf(name).isEmpty() || name == m_instrument) return;
    // Changed before stopListening, whose signal then already shows the new strings, while the
    // reset removes a target that belonged to the old ones.
    m_instrument = name;
    if (m_listening) stopListening();
    emit changed();
}

void TunerPageController::onFrequency(double hz) {
    // Readings still under way after a stop would otherwise refill the cleared fields.
    if (!m_listening) return;
    const auto reading = readingFor(hz, stringsOf(m_instrument));
    // An unusable frequency leaves the last reading as it was and sends no signal.
    if (!reading) return;
    m_frequency = hz;
    m_target = reading->target;
    m_cents = reading->cents;
    m_needle = reading->needle;
    emit changed();
}

}  // namespace velmar::tuner

#include "moc_tuner_page_controller.cpp"
