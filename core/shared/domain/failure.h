#pragma once

#include <QString>

#include <stdexcept>

namespace velmar {

// A failure whose text is shown to the user as it is (the service's own message or one of
// the client's fixed texts). what() is that text in UTF-8.
class Failure : public std::runtime_error {
public:
    explicit Failure(const QString& message) : std::runtime_error(message.toStdString()), m_message(message) {}
    const QString& message() const { return m_message; }

private:
    QString m_message;
};

// The user has been signed out and told so already (the adapter's toast): a page whose request
// it ends shows nothing more of it. Carried beside the failure's own type.
class SessionEnded {
public:
    virtual ~SessionEnded() = default;
};

// The session could not be renewed.
class SessionExpired : public Failure, public SessionEnded {
public:
    using Failure::Failure;
};

// The reply did not have the shape the client reads (wrong JSON kind, missing key, not JSON).
class DataFormatError : public Failure {
public:
    explicit DataFormatError(const QString& field)
        : Failure(field.isEmpty()
                      ? QStringLiteral("Recebemos uma resposta em formato inesperado. Tente novamente em breve.")
                      : QStringLiteral("Recebemos uma resposta em formato inesperado (campo \"%1\"). "
                                       "Tente novamente em breve.")
                            .arg(field)),
          m_field(field) {}
    const QString& field() const { return m_field; }

private:
    QString m_field;
};

}  // namespace velmar
