/*
 * Carries a failed reply as an exception identified by its kind alone. The constructor builds the
 * text once, as QString and as UTF-8, and the accessors only hand it out. The session-ending
 * subtype adds the SessionEnded marker, so a handler can catch it by either base.
 */
#pragma once

#include "core/shared/domain/failure.h"

#include <QString>

#include <exception>
#include <string>

namespace velmar {

// Transport-level failures of a reply without a body. Text form "HttpError.<member>".
class HttpError : public std::exception {
public:
    enum Kind { badRequest, unauthorized, forbidden, notAcceptable };

    explicit HttpError(Kind kind) : m_kind(kind), m_text(QStringLiteral("HttpError.") + name(kind)) {
        m_utf8 = m_text.toStdString();
    }
    Kind kind() const { return m_kind; }
    QString toString() const { return m_text; }
    const char* what() const noexcept override { return m_utf8.c_str(); }
    // Only the kind counts, so a SessionRefused equals a plain forbidden error.
    bool operator==(const HttpError& other) const { return m_kind == other.m_kind; }

    static QString name(Kind kind) {
        switch (kind) {
        case badRequest: return QStringLiteral("badRequest");
        case unauthorized: return QStringLiteral("unauthorized");
        case forbidden: return QStringLiteral("forbidden");
        case notAcceptable: return QStringLiteral("notAcceptable");
        }
        // Reached only by a value outside the enumeration; the full text is then just
        // "HttpError.".
        return {};
    }

private:
    Kind m_kind;
    QString m_text;
    std::string m_utf8;
};

// A forbidden reply that ended the session (wrong environment, refused access).
class SessionRefused : public HttpError, public SessionEnded {
public:
    SessionRefused() : HttpError(forbidden) {}
};

}  // namespace velmar
