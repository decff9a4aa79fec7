#pragma once

#include <QString>

#include <exception>
#include <string>

namespace velmar {

// Failures with a meaning in the domain; pages compare the member they catch.
class DomainError : public std::exception {
public:
    enum Kind { accountNotFound };

    explicit DomainError(Kind kind) : m_kind(kind) { m_utf8 = toString().toStdString(); }
    Kind kind() const { return m_kind; }
    QString toString() const { return QStringLiteral("DomainError.accountNotFound"); }
    const char* what() const noexcept override { return m_utf8.c_str(); }
    bool operator==(const DomainError& other) const { return m_kind == other.m_kind; }

private:
    Kind m_kind;
    std::string m_utf8;
};

}  // namespace velmar
