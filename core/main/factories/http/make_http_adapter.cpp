#include "core/main/factories/http/make_http_adapter.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QThread>

namespace velmar {

namespace {
QPointer<QNetworkAccessManager>& injected() {
    static QPointer<QNetworkAccessManager> client;
    return client;
}
}  // namespace

QNetworkAccessManager* sharedHttpClient() {
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) {
        QCoreApplication* app = QCoreApplication::instance();
        // The shared client belongs to the application's thread, whoever asks first.
        if (app && app->thread() != QThread::currentThread()) {
            shared = new QNetworkAccessManager();
            shared->moveToThread(app->thread());
            QObject::connect(app, &QObject::destroyed, shared.data(), &QObject::deleteLater);
        } else {
            shared = new QNetworkAccessManager(app);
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

HttpAdapter makeHttpAdapter() { return HttpAdapter(injected() ? injected().data() : sharedHttpClient()); }

}  // namespace velmar
