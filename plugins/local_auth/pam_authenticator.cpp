/*
 * Checks an account's password by running a PAM conversation in which the replies are prepared
 * beforehand. authenticate() puts the user and password in an Answers, PAM calls converse() to
 * collect them, and outcomeOf() reduces the PAM code to an Outcome. isUsable() goes only as far as
 * starting a session. No state is kept between calls: each one opens and ends its own PAM handle.
 */
#include "plugins/local_auth/pam_authenticator.h"

#include <QRegularExpression>

#include <cstdlib>
#include <cstring>
#include <pwd.h>
#include <security/pam_appl.h>
#include <unistd.h>
#include <vector>

namespace velmar::plugins::pam {

namespace {
// Borrowed pointers: the strings must outlive the PAM handle. A null password leaves hidden
// prompts unanswered.
struct Answers {
    const char* user;
    const char* password;
};

// Answers PAM's prompts: the password for hidden prompts, the login name for visible ones.
// PAM frees the replies it gets.
int converse(int count, const struct pam_message** messages, struct pam_response** replies, void* data) {
    if (count <= 0 || !data) return PAM_CONV_ERR;
    const auto* answers = static_cast<const Answers*>(data);
    // Zeroed memory matters: a message without an answer keeps a null resp, and the cleanup below
    // can tell which entries were filled.
    auto* out = static_cast<pam_response*>(std::calloc(size_t(count), sizeof(pam_response)));
    if (!out) return PAM_BUF_ERR;
    for (int i = 0; i < count; ++i) {
        const char* text = nullptr;
        switch (messages[i]->msg_style) {
        case PAM_PROMPT_ECHO_OFF: text = answers->password; break;
        case PAM_PROMPT_ECHO_ON: text = answers->user; break;
        default: break;  // informational lines: nothing to answer
        }
        if (text) {
            out[i].resp = strdup(text);
            if (!out[i].resp) {
                // PAM receives no array on failure, so the copies made so far are wiped and freed
                // here. If the third copy fails, i is 2 and entries 0 and 1 are released.
                for (int j = 0; j < i; ++j) {
                    if (out[j].resp) {
                        explicit_bzero(out[j].resp, std::strlen(out[j].resp));
                        std::free(out[j].resp);
                    }
                }
                std::free(out);
                return PAM_BUF_ERR;
            }
        }
    }
    *replies = out;
    return PAM_SUCCESS;
}

// WrongPassword is the outcome after which the dialog allows another try, so a code mapped to it
// must be one that retyping can cure. Unlisted codes become Failed.
Outcome outcomeOf(int code) {
    switch (code) {
    case PAM_SUCCESS: return Outcome::Authenticated;
    case PAM_AUTH_ERR: return Outcome::WrongPassword;
    case PAM_MAXTRIES: return Outcome::LockedOut;
    case PAM_USER_UNKNOWN:
    case PAM_CRED_INSUFFICIENT: return Outcome::NotEnrolled;
    case PAM_AUTHINFO_UNAVAIL:
    case PAM_ABORT: return Outcome::Unavailable;
    default: return Outcome::Failed;
    }
}
}  // namespace

QByteArray serviceName() {
    // The name becomes a file name under /etc/pam.d: a path or a dot name is not a service.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_][A-Za-z0-9_.-]{0,63}$"));
    const QString configured = qEnvironmentVariable("VELMAR_PAM_SERVICE").trimmed();
    // "login" passes, while "../login" fails on its first character and the default is used. The
    // pattern admits only ASCII, so toLatin1 loses nothing.
    if (!configured.isEmpty() && plain.match(configured).hasMatch()) return configured.toLatin1();
    return QByteArrayLiteral(VELMAR_PAM_SERVICE_DEFAULT);
}

QByteArray currentUser() {
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when the system states no limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name) return {};
    // pw_name points into the local buffer, so the name is copied before the buffer goes.
    return QByteArray(found->pw_name);
}

bool isUsable(const QByteArray& service, const QByteArray& user) {
    if (service.isEmpty() || user.isEmpty()) return false;
    Answers none{user.constData(), nullptr};
    const pam_conv conversation{&converse, &none};
    pam_handle_t* handle = nullptr;
    const int started = pam_start(service.constData(), user.constData(), &conversation, &handle);
    // A handle may exist even when the start failed, so it is ended whenever it is not null.
    if (handle) pam_end(handle, started);
    return started == PAM_SUCCESS;
}

Outcome authenticate(const QByteArray& service, const QByteArray& user, const QByteArray& password) {
    if (service.isEmpty() || user.isEmpty()) return Outcome::Unavailable;
    Answers answers{user.constData(), password.constData()};
    const pam_conv conversation{&converse, &answers};
    pam_handle_t* handle = nullptr;
    int code = pam_start(service.constData(), user.constData(), &conversation, &handle);
    if (code != PAM_SUCCESS) {
        if (handle) pam_end(handle, code);
        return Outcome::Unavailable;
    }
    // The flag makes PAM refuse an account that has an empty password.
    code = pam_authenticate(handle, PAM_DISALLOW_NULL_AUTHTOK);
    pam_end(handle, code);
    return outcomeOf(code);
}

void wipe(QByteArray& secret) {
    if (secret.isEmpty()) return;
    explicit_bzero(secret.data(), size_t(secret.size()));
    secret.clear();
}

}  // namespace velmar::plugins::pam
