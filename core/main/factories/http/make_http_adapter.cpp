#include "core/main/factories/http/make_http_adapter.h"

#include "core/features/apis/api.h"
#include "core/features/apis/auth_api.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QThread>

namespace velmar {

namespace {
void cancelWaitingReplies(QNetworkAccessManager* client) {
    HttpAdapter::setClosing(true);
    // A reply that has already failed may still have its notice queued, and no event loop runs
    // again to deliver it: deliver it now (aborting a finished reply tells nobody).
    QList<QPointer<QNetworkReply>> replies;
    for (QNetworkReply* reply : client->findChildren<QNetworkReply*>()) replies << reply;
    for (const QPointer<QNetworkReply>& reply : replies)
        if (reply) QCoreApplication::sendPostedEvents(reply, QEvent::MetaCall);
    // Aborting finishes each reply still under way, so the requests waiting on them end (with the
    // failure) and are freed instead of staying suspended forever.
    for (const QPointer<QNetworkReply>& reply : replies)
        if (reply) reply->abort();
}

// The process's client: what still waits when the program quits is cancelled, not leaked.
class SharedHttpClient : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;
    ~SharedHttpClient() override { cancelWaitingReplies(this); }
};

QPointer<QNetworkAccessManager>& injected() {
    static QPointer<QNetworkAccessManager> client;
    return client;
}
}  // namespace

QNetworkAccessManager* sharedHttpClient() {
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) {
        HttpAdapter::setClosing(false);
        QCoreApplication* app = QCoreApplication::instance();
        // The shared client belongs to the application's thread, whoever asks first.
        if (app && app->thread() != QThread::currentThread()) {
            shared = new SharedHttpClient();
            shared->moveToThread(app->thread());
            // The application goes away on its own thread, the client's: delete it right there.
            QNetworkAccessManager* client = shared.data();
            QObject::connect(app, &QObject::destroyed, [client] { delete client; });
        } else {
            shared = new SharedHttpClient(app);
        }
        if (app) {
            QNetworkAccessManager* client = shared.data();
            QObject::connect(app, &QCoreApplication::aboutToQuit, client, [client] { cancelWaitingReplies(client); });
        }
    }
    return shared;
}

QNetworkAccessManager* httpClientForThisThread() {
    QNetworkAccessManager* client = injected() ? injected().data() : sharedHttpClient();
    if (client->thread() == QThread::currentThread()) return client;
    // A manager may only be used from its own thread: other threads get one of their own.
    thread_local QPointer<QNetworkAccessManager> local;
    if (!local) {
        local = new QNetworkAccessManager();
        QObject::connect(QThread::currentThread(), &QThread::finished, local.data(), &QObject::deleteLater);
    }
    return local;
}

void setInjectedHttpClient(QNetworkAccessManager* client) { injected() = client; }

void registerSessionRenewal() {
    HttpAdapter::setSessionRenewal([]() -> QCoro::Task<void> {
        auto call = Api::auth().newRefreshToken();
        co_await std::move(call);
    });
}

HttpAdapter makeHttpAdapter() { return HttpAdapter(injected() ? injected().data() : sharedHttpClient()); }

}  // namespace velmar
