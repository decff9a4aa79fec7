#include "core/main/factories/http/make_http_adapter.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QPointer>

namespace velmar {

namespace {
QPointer<QNetworkAccessManager>& injected() {
    static QPointer<QNetworkAccessManager> client;
    return client;
}
}  // namespace

QNetworkAccessManager* sharedHttpClient() {
    static QPointer<QNetworkAccessManager> shared;
    if (!shared) shared = new QNetworkAccessManager(QCoreApplication::instance());
    return shared;
}

void setInjectedHttpClient(QNetworkAccessManager* client) { injected() = client; }

HttpAdapter makeHttpAdapter() { return HttpAdapter(injected() ? injected().data() : sharedHttpClient()); }

}  // namespace velmar
