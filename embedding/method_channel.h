#pragma once

#include "embedding/embedding_export.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QCoro/QCoroTask>

#include <functional>
#include <stdexcept>

namespace velmar::embedding {

// The failure a channel call ends in: a message for the user and a short code for code.
class VELMAR_EMBEDDING_EXPORT ChannelError : public std::runtime_error {
public:
    ChannelError(const QString& code, const QString& message);
    const QString& code() const { return m_code; }
    const QString& message() const { return m_message; }

private:
    QString m_code;
    QString m_message;
};

// A named channel between App and one native plug-in. App calls invokeMethod; the plug-in
// answers through its handler and may send events back at any time.
class VELMAR_EMBEDDING_EXPORT MethodChannel : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<QCoro::Task<QVariant>(QString method, QVariant args)>;

    explicit MethodChannel(const QString& name, QObject* parent = nullptr);

    const QString& name() const { return m_name; }
    bool hasHandler() const { return static_cast<bool>(m_handler); }
    void setMethodCallHandler(Handler handler);

    // Throws ChannelError when the plug-in refuses or when no plug-in answers this channel.
    QCoro::Task<QVariant> invokeMethod(QString method, QVariant args = {});

    // Plug-in side: sends an event to whoever listens in App.
    void sendEvent(const QString& event, const QVariant& payload = {});

signals:
    void eventReceived(const QString& event, const QVariant& payload);

private:
    QString m_name;
    Handler m_handler;
};

// The process-wide set of channels, by name. A channel asked for before its plug-in is
// registered exists already, unbound, and fails every call until a handler is set.
class VELMAR_EMBEDDING_EXPORT ChannelHub {
public:
    // Channels live as long as the process.
    static MethodChannel* channel(const QString& name);
    static QStringList names();
    // Tests: drops every handler (the channel objects stay, so pointers held stay valid).
    static void resetHandlers();
};

inline MethodChannel* channel(const QString& name) { return ChannelHub::channel(name); }

}  // namespace velmar::embedding
