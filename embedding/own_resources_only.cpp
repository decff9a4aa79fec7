#include "embedding/own_resources_only.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QQmlEngine>
#include <QQmlNetworkAccessManagerFactory>
#include <QTimer>

namespace velmar::embedding {

namespace {

// Ends at once, as a reply the host refused, without a byte sent anywhere.
class RefusedReply : public QNetworkReply {
public:
    RefusedReply(QNetworkAccessManager::Operation op, const QNetworkRequest& request, QObject* parent)
        : QNetworkReply(parent) {
        setRequest(request);
        setUrl(request.url());
        setOperation(op);
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
        setError(ContentAccessDenied, QStringLiteral("endereço fora do programa recusado"));
        setFinished(true);
        // Its receivers connect after get() returns.
        QTimer::singleShot(0, this, [this] {
            emit errorOccurred(ContentAccessDenied);
            emit finished();
        });
    }
    void abort() override {}
    qint64 bytesAvailable() const override { return 0; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
};

class OwnResourcesManager : public QNetworkAccessManager {
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override {
        const QString scheme = request.url().scheme();
        const bool own = scheme == QLatin1String("qrc") || scheme == QLatin1String("file") || scheme == QLatin1String("data");
        if (own) return QNetworkAccessManager::createRequest(op, request, data);
        return new RefusedReply(op, request, this);
    }
};

class OwnResourcesFactory : public QQmlNetworkAccessManagerFactory {
public:
    // Called from the engine's loading threads too: it keeps no state.
    QNetworkAccessManager* create(QObject* parent) override { return new OwnResourcesManager(parent); }
};

}  // namespace

void refuseOutsideResources(QQmlEngine* engine) {
    static OwnResourcesFactory factory;  // the engine keeps it as long as it lives
    engine->setNetworkAccessManagerFactory(&factory);
}

}  // namespace velmar::embedding
