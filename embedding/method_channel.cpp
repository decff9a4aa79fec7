/*
 * Provides named channels: a caller awaits a result from the handler set on a channel, and events
 * go the other way as a signal. ChannelHub makes a channel the first time its name is asked for
 * and keeps it in one table, so a name gives the same object for the life of the process.
 */
#include "embedding/method_channel.h"


namespace velmar::embedding {

ChannelError::ChannelError(const QString& code, const QString& message)
    : std::runtime_error(message.toStdString()), m_code(code), m_message(message) {}

MethodChannel::MethodChannel(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

void MethodChannel::setMethodCallHandler(Handler handler) { m_handler = std::move(handler); }

QCoro::Task<QVariant> MethodChannel::invokeMethod(QString method, QVariant args) {
    if (!m_handler) {
        // Thrown inside a coroutine, so the caller receives it on awaiting the task and not at the
        // call itself.
        throw ChannelError(QStringLiteral("unavailable"),
                           QStringLiteral("Este recurso não está disponível neste computador."));
    }
    // Copy the handler: a plug-in may replace it while this call waits.
    Handler handler = m_handler;
    co_return co_await handler(std::move(method), std::move(args));
}

void MethodChannel::sendEvent(const QString& event, const QVariant& payload) {
    emit eventReceived(event, payload);
}

namespace {
// Owns the channels, so they go with the process instead of leaking at exit.
struct ChannelTable {
    QHash<QString, MethodChannel*> channels;
    ~ChannelTable() { qDeleteAll(channels); }
};

QHash<QString, MethodChannel*>& hub() {
    static ChannelTable table;
    return table.channels;
}
}  // namespace

MethodChannel* ChannelHub::channel(const QString& name) {
    auto& channels = hub();
    auto it = channels.find(name);
    if (it != channels.end()) return it.value();
    // Made without a parent, since the table deletes it.
    auto* created = new MethodChannel(name);
    channels.insert(name, created);
    return created;
}

QStringList ChannelHub::names() { return hub().keys(); }

void ChannelHub::resetHandlers() {
    // Only the handlers go. Channel pointers held elsewhere stay valid, and invokeMethod throws
    // unavailable until a new handler is set.
    for (auto* c : std::as_const(hub())) c->setMethodCallHandler({});
}

}  // namespace velmar::embedding

#include "moc_method_channel.cpp"
