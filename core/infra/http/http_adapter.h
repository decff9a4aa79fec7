#pragma once

#include "core/shared/utils/json_readers.h"

#include <QByteArray>
#include <QList>
#include <QCoro/QCoroTask>
#include <QString>

#include <chrono>
#include <functional>

class QNetworkAccessManager;

namespace velmar {

struct RequestOptions {
    // Skips the session-expiry step (sign-in, registration, e-mail checks, the renewal itself).
    bool ignoreToken = false;
    // Accepted for the callers' sake; it changes nothing.
    bool newReturnErrorMsg = true;
};

// The one road to the service. A cheap wrapper around the process's shared network client:
// connectivity, session renewal, headers, a bounded attempt, one resend on the gateway's
// transient failure, and the status table.
class HttpAdapter {
public:
    explicit HttpAdapter(QNetworkAccessManager* client);

    // method: "get", "post", "put" or "delete" (exactly). Result: the decoded reply, or null
    // for an empty one. Failures are thrown (Failure, HttpError, DataFormatError).
    QCoro::Task<Json> request(QString method, QString url, Json body = nullptr, RequestOptions options = {}) const;

    // The status table; throws what the reply means.
    static Json handleResponse(int status, const QByteArray& body, const QByteArray& contentType);
    // The reply's text by the charset of its content type.
    static QString decodeText(const QByteArray& body, const QByteArray& contentType);

    // The identifying headers in their order, read from the stores now (so a token renewed a
    // moment ago is the one sent).
    static QList<std::pair<QByteArray, QByteArray>> requestHeaders();

    // Renews the session; one renewal at a time: callers that come while one runs share it.
    static QCoro::Task<void> newToken();

    // What start-up gives the adapter, so that it knows neither the auth facade nor the kit.
    // The renewal makes the renewed user current (with its new tokens) or throws; without one
    // registered a renewal fails and the user is signed out.
    using SessionRenewal = std::function<QCoro::Task<void>()>;
    static void setSessionRenewal(SessionRenewal renewal);
    // Where the adapter's own failure toasts go; unset, to the navigator's toast.
    using FailureToast = std::function<void(const QString& message, int durationMs)>;
    static void setFailureToast(FailureToast toast);

    // Set while the process shuts down: no new attempt starts, the waiting ones are cancelled.
    static bool closing();
    static void setClosing(bool closing);

    // Bound of one attempt from the moment it is on the wire to the reply's last byte (59 s;
    // tests shorten it).
    static std::chrono::milliseconds attemptTimeout();
    static void setAttemptTimeout(std::chrono::milliseconds timeout);
    // Bound of the wait for a free connection before that (120 s); past it the attempt fails
    // like one that could not connect.
    static std::chrono::milliseconds queueTimeout();
    static void setQueueTimeout(std::chrono::milliseconds timeout);

    QNetworkAccessManager* client() const { return m_client; }

private:
    // The status table over a body already parsed (taken from parsed; null to parse it here).
    static Json respond(int status, const QByteArray& body, const QByteArray& contentType, Json* parsed);

    QNetworkAccessManager* m_client;
};

namespace http_texts {
inline const QString kOffline =
    QStringLiteral("Sem conexão com a internet. Você foi redirecionado para o modo offline.");
inline const QString kSessionExpired = QStringLiteral("Sua sessão expirou. É necessário fazer o login novamente.");
inline const QString kConnectFailed = QStringLiteral(
    "Parece que estamos tendo dificuldades para nos conectar. Pode ser um probleminha com a internet ou algo "
    "interno. Tente novamente em breve!");
inline const QString kResendFailed = QStringLiteral("Estamos enfrentando instabilidades. Por favor, tente novamente.");
inline const QString kTryAgain = QStringLiteral("Por favor, tente novamente.");
inline const QString kUnavailableDev = QStringLiteral(
    "Por favor, aguarde um momento. O ambiente de testes está temporariamente indisponível. Já está voltando.");
inline const QString kUnavailable = QStringLiteral(
    "Por favor, aguarde um momento e tente novamente mais tarde. O recurso está temporariamente indisponível.");
inline const QString kAccessDenied = QStringLiteral("Acesso negado.");
inline const QString kNoPermission = QStringLiteral("Você não possui permissão para acessar este conteúdo.");
inline const QString kWrongParameter = QStringLiteral("Parâmetro incorreto. Você foi deslogado.");
inline const QString kWrongCredentials =
    QStringLiteral("As credenciais informadas estão erradas. Verifique as e tente novamente.");
inline const char kTransientMarker[] = "x-wix-function-user-error";
}  // namespace http_texts

}  // namespace velmar
