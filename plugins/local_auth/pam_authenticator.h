#pragma once

#include <QByteArray>

// The account password check through PAM. Every call blocks (PAM may wait on purpose after a
// wrong password): call it from a worker thread, never from the UI thread.
namespace velmar::plugins::pam {

enum class Outcome { Authenticated, WrongPassword, LockedOut, NotEnrolled, Unavailable, Failed };

// VELMAR_PAM_SERVICE when it is a plain service name, else the build's default ("login").
QByteArray serviceName();
// The login name of the account running the program ("" when it has none).
QByteArray currentUser();
// True when PAM can start a conversation for the service and the user.
bool isUsable(const QByteArray& service, const QByteArray& user);
Outcome authenticate(const QByteArray& service, const QByteArray& user, const QByteArray& password);

// Overwrites a secret in place (the caller must hold the only reference to its buffer).
void wipe(QByteArray& secret);

}  // namespace velmar::plugins::pam
