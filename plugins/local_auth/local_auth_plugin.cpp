/*
 * Asks for the account password in a QML dialog over the window and turns the outcome into the
 * answer of a channel call. LocalAuthPlugin::handle starts the dialog and suspends; AuthPrompt
 * holds the state that the dialog shows and hands each password to a worker thread. The check's
 * outcome returns through checked() to finish(), whose finished signal resumes the suspended call.
 * A prompt leaves Pending once and never returns to it, which settles races between a cancel and a
 * running check. The prompt owns the dialog, and the plug-in keeps only a guarded pointer to the
 * prompt.
 */
#include "plugins/local_auth/local_auth_plugin.h"

#include "plugins/plugin_names.h"

#include <QCoreApplication>
#include <QCoro/QCoroFuture>
#include <QCoro/QCoroSignal>
#include <QFutureWatcher>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtConcurrent/QtConcurrentRun>

namespace velmar::plugins {

namespace {
constexpr const char* kDialogUrl = "qrc:/velmar/local_auth/LocalAuthDialog.qml";

// AuthPrompt::checked deals with Authenticated and WrongPassword itself, so what reaches the
// default branch from there is Failed.
ChannelError failureFor(pam::Outcome outcome) {
    switch (outcome) {
    case pam::Outcome::Unavailable:
        return ChannelError(QStringLiteral("NotAvailable"),
                            QStringLiteral("Método de bloqueio não está disponível neste dispositivo."));
    case pam::Outcome::NotEnrolled:
        return ChannelError(
            QStringLiteral("NotEnrolled"),
            QStringLiteral("Nenhum método de bloqueio foi configurado. Por favor, configure nas configurações do dispositivo."));
    case pam::Outcome::LockedOut:
        return ChannelError(QStringLiteral("LockedOut"),
                            QStringLiteral("Você excedeu o número de tentativas. Por favor, tente novamente mais tarde."));
    default:
        return ChannelError(QStringLiteral("AuthFailed"), QStringLiteral("Não foi possível verificar a senha do computador."));
    }
}

// Waits for the dialog's answer. It touches no plug-in state: the answer may come from the
// plug-in's destructor.
QCoro::Task<QVariant> localAuthAnswerOf(AuthPrompt* prompt) {
    // The signal comes at most once per prompt, so the wait has to be in place before the prompt
    // can finish. authenticate() gets here without suspending after it creates the dialog.
    co_await qCoro(prompt, &AuthPrompt::finished);
    const AuthPrompt::Result result = prompt->result();
    const pam::Outcome failure = prompt->failure();
    // The dialog goes with the prompt; the window may already be gone.
    prompt->deleteLater();
    // Only a failed check is an error. A cancel is an ordinary answer and gives false.
    if (result == AuthPrompt::Result::Failed) throw failureFor(failure);
    co_return result == AuthPrompt::Result::Authenticated;
}
}  // namespace

// --- AuthPrompt ---

AuthPrompt::AuthPrompt(QString reason, QString account, LocalAuthPlugin::Authenticator authenticator)
    : m_reason(std::move(reason)), m_account(std::move(account)), m_authenticator(std::move(authenticator)) {}

AuthPrompt::~AuthPrompt() {
    // The dialog binds to this object: let it go first, so it never sees a null prompt.
    qDeleteAll(findChildren<QQuickItem*>(Qt::FindDirectChildrenOnly));
}

void AuthPrompt::submit(const QString& password) {
    // A second press during a check, or after the prompt has ended, is dropped, so at most one
    // check runs per prompt.
    if (m_busy || m_result != Result::Pending) return;
    if (password.isEmpty()) {
        m_errorText = QStringLiteral("Digite a sua senha.");
        emit changed();
        return;
    }
    m_busy = true;
    m_errorText.clear();
    emit changed();
    // One unshared buffer, so the worker can wipe the very bytes PAM read.
    auto secret = std::make_shared<QByteArray>(password.toUtf8());
    // The watcher is a child of the prompt, so deleting the prompt during a check also drops the
    // pending call to checked().
    auto* watcher = new QFutureWatcher<pam::Outcome>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        watcher->deleteLater();
        checked(watcher->result());
    });
    // The task captures copies of the authenticator and the shared buffer, not the prompt. It can
    // therefore finish and wipe the password even if the prompt is deleted meanwhile. The watcher
    // is connected before it gets the future, so a quick result is not missed.
    watcher->setFuture(QtConcurrent::run([check = m_authenticator, secret] {
        const pam::Outcome outcome = check(*secret);
        pam::wipe(*secret);
        return outcome;
    }));
}

void AuthPrompt::cancel() {
    if (m_result == Result::Pending) finish(Result::Cancelled);
}

void AuthPrompt::checked(pam::Outcome outcome) {
    m_busy = false;
    if (m_result != Result::Pending) return;  // cancelled while PAM was still checking
    // A wrong password is the one outcome that keeps the prompt Pending and lets the user type
    // again. Every other outcome ends it.
    if (outcome == pam::Outcome::Authenticated) return finish(Result::Authenticated);
    if (outcome == pam::Outcome::WrongPassword) {
        m_errorText = QStringLiteral("Senha incorreta.");
        emit changed();
        return;
    }
    // Stored before finish(), because localAuthAnswerOf reads it once the signal arrives.
    m_failure = outcome;
    finish(Result::Failed);
}

// Callers check for Pending first, which keeps finished to a single emission. The result is set
// before the signals so that whoever reacts to them reads the final value.
void AuthPrompt::finish(Result result) {
    m_result = result;
    emit changed();
    emit finished();
}

// --- LocalAuthPlugin ---

void LocalAuthPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar) {
    // Read once and copied into both closures, so the probe and the check use the same service and
    // account for the life of the plug-in.
    const QByteArray service = pam::serviceName();
    const QByteArray user = pam::currentUser();
    registerWithRegistrar(
        registrar, [service, user] { return pam::isUsable(service, user); },
        [service, user](const QByteArray& password) { return pam::authenticate(service, user, password); },
        QString::fromLocal8Bit(user));
}

void LocalAuthPlugin::registerWithRegistrar(embedding::PluginRegistrar* registrar, Probe probe,
                                            Authenticator authenticator, QString account) {
    bindPlugin(registrar,
               std::make_unique<LocalAuthPlugin>(registrar, std::move(probe), std::move(authenticator), std::move(account)));
}

LocalAuthPlugin::LocalAuthPlugin(embedding::PluginRegistrar* registrar, Probe probe, Authenticator authenticator,
                                 QString account)
    : m_registrar(registrar),
      m_probe(std::move(probe)),
      m_authenticator(std::move(authenticator)),
      m_account(std::move(account)) {}

LocalAuthPlugin::~LocalAuthPlugin() {
    // Going away with a dialog open (the program is closing): the call ends as cancelled, so
    // it is freed instead of waiting forever, and the dialog goes at once.
    const QPointer<AuthPrompt> prompt = m_prompt;
    if (prompt) {
        // Does nothing if the prompt has already ended; an answer still queued for it is then
        // delivered by the call below.
        prompt->cancel();
        // The answer reaches the waiting call through the event loop, which may not run again.
        QCoreApplication::sendPostedEvents(prompt, QEvent::MetaCall);
    }
    // The guarded pointer is null if the prompt has already gone, and deleting null is harmless.
    // Otherwise this also discards the deferred deletion that localAuthAnswerOf may have
    // requested.
    delete prompt.data();
}

QCoro::Task<QVariant> LocalAuthPlugin::handle(QString method, QVariant args) {
    if (method == QLatin1String("isDeviceSupported")) {
        // Without a window or an engine no dialog could be shown, so the answer is false and PAM
        // is not probed.
        if (!m_registrar->window() || !m_registrar->engine()) co_return false;
        const bool usable = co_await QtConcurrent::run(m_probe);
        co_return usable;
    }
    if (method == QLatin1String("authenticate")) {
        co_return co_await authenticate(requireArg(args, "localizedReason").toString());
    }
    unknownMethod(QLatin1String(names::kLocalAuth), method);
}

QCoro::Task<QVariant> LocalAuthPlugin::authenticate(QString reason) {
    QQuickWindow* window = m_registrar->window();
    QQmlEngine* engine = m_registrar->engine();
    if (!window || !engine) throw failureFor(pam::Outcome::Unavailable);
    // Looks at the result as well as the pointer: a prompt that has ended but still awaits its
    // deferred deletion does not block a new call.
    if (m_prompt && m_prompt->result() == AuthPrompt::Result::Pending) {
        throw ChannelError(QStringLiteral("InProgress"), QStringLiteral("Já existe uma autenticação em andamento."));
    }

    auto* prompt = new AuthPrompt(std::move(reason), m_account, m_authenticator);
    QQmlComponent component(engine, QUrl(QLatin1String(kDialogUrl)));
    // The prompt goes in as an initial property, so the dialog's bindings already have it when
    // they are first evaluated.
    QObject* created = component.createWithInitialProperties({{QStringLiteral("prompt"), QVariant::fromValue<QObject*>(prompt)}});
    auto* dialog = qobject_cast<QQuickItem*>(created);
    // Null both when creation failed and when the root object is not a QQuickItem. In the second
    // case the created object still has to be deleted here.
    if (!dialog) {
        qWarning("velmar local_auth: %s", qPrintable(component.errorString()));
        delete created;
        delete prompt;
        throw failureFor(pam::Outcome::Failed);
    }
    // C++ ownership keeps the QML garbage collector away from the dialog. The QObject parent
    // decides when it is deleted, and the parent item only where it is drawn; ~AuthPrompt relies
    // on the first to find it.
    QQmlEngine::setObjectOwnership(dialog, QQmlEngine::CppOwnership);
    dialog->setParent(prompt);
    dialog->setParentItem(window->contentItem());
    QObject::connect(window, &QObject::destroyed, prompt, &AuthPrompt::cancel);

    // Set before the wait, so that a second call and the destructor can both find the open prompt.
    m_prompt = prompt;
    co_return co_await localAuthAnswerOf(prompt);
}

}  // namespace velmar::plugins

#include "moc_local_auth_plugin.cpp"
