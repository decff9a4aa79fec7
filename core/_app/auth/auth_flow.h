#pragma once

#include "core/features/user/domain/entities/user.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

namespace velmar::auth {

// A "redirectUrl" is followed only when it is an in-app path that the route table knows:
// absolute, not protocol-relative, no scheme, and matched by a route.
std::optional<QString> acceptedRedirect(const QString& value);
// The accepted redirect of a route's query, if any.
std::optional<QString> redirectOf(const QVariantMap& query);
// "?redirectUrl=<encoded>" for an accepted redirect of the query, else "".
QString redirectSuffix(const QVariantMap& query);

// Pushes a location with its record on the application's router (the task is eager).
void push(const QString& location, const QVariant& record = {});
// Closes every page, goes to "/", then pushes the redirect when there is one.
QCoro::Task<void> leaveSignInFlow(std::optional<QString> redirect, QString target = QStringLiteral("/"));

// Makes the user current and writes the local session record (tokens to the secure store).
// When the secure store cannot be used or refuses, the session stays current for this run
// only and one notice says so; other store failures undo the session and reach the caller.
QCoro::Task<void> storeSession(User user);
inline constexpr const char* kSessionNotRememberedTitle = "Sessão não será lembrada";
inline constexpr const char* kSessionNotRememberedText =
    "Não foi possível usar o armazenamento seguro deste computador. Você continua conectado até fechar o "
    "aplicativo; na próxima vez, será preciso entrar de novo.";

}  // namespace velmar::auth
