#pragma once

#include "plugins/common/plugin_base.h"
#include "plugins/local_auth/pam_authenticator.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class QQuickItem;

namespace velmar::plugins {

// Device authentication for the app lock. Here the device's secret is the password of the
// system account running the program, checked through PAM in a dialog over the window.
// Methods: isDeviceSupported → bool (PAM usable and a window to ask in),
// authenticate {localizedReason} → true when authenticated, false when the user cancelled;
// a failure of the check itself is an error whose code is NotAvailable, NotEnrolled,
// LockedOut or AuthFailed.
class LocalAuthPlugin : public embedding::Plugin {
public:
    // Both run on a worker thread: PAM blocks, and waits on purpose after a wrong password.
    using Probe = std::function<bool()>;
    using Authenticator = std::function<pam::Outcome(const QByteArray& password)>;

    // The system's PAM, with the service of pam::serviceName().
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar);
    // Tests: a stand-in for PAM and the account name the dialog shows.
    static void registerWithRegistrar(embedding::PluginRegistrar* registrar, Probe probe, Authenticator authenticator,
                                      QString account);

    LocalAuthPlugin(embedding::PluginRegistrar* registrar, Probe probe, Authenticator authenticator, QString account);
    ~LocalAuthPlugin() override;
    QCoro::Task<QVariant> handle(QString method, QVariant args);

private:
    QCoro::Task<QVariant> authenticate(QString reason);

    embedding::PluginRegistrar* m_registrar;
    Probe m_probe;
    Authenticator m_authenticator;
    QString m_account;
    // The dialog on screen, if any: one at a time.
    QPointer<class AuthPrompt> m_prompt;
};

// One password dialog: what the QML item shows, and where its buttons land.
class AuthPrompt : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString reason READ reason CONSTANT)
    Q_PROPERTY(QString account READ account CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
public:
    enum class Result { Pending, Authenticated, Cancelled, Failed };

    AuthPrompt(QString reason, QString account, LocalAuthPlugin::Authenticator authenticator);
    ~AuthPrompt() override;

    QString reason() const { return m_reason; }
    QString account() const { return m_account; }
    bool busy() const { return m_busy; }
    QString errorText() const { return m_errorText; }
    Result result() const { return m_result; }
    pam::Outcome failure() const { return m_failure; }

    // "Entrar": checks the password on a worker thread; a wrong one lets the user try again.
    Q_INVOKABLE void submit(const QString& password);
    // "Cancelar", Esc, or the window going away.
    Q_INVOKABLE void cancel();

signals:
    void changed();
    void finished();

private:
    void checked(pam::Outcome outcome);
    void finish(Result result);

    QString m_reason;
    QString m_account;
    LocalAuthPlugin::Authenticator m_authenticator;
    bool m_busy = false;
    QString m_errorText;
    Result m_result = Result::Pending;
    pam::Outcome m_failure = pam::Outcome::Failed;
};

}  // namespace velmar::plugins
