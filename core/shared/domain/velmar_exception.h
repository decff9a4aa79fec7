#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QVariantList>

#include <exception>
#include <typeinfo>

namespace velmar {

// Base of the core's typed domain exceptions. Equal when of the same class with equal
// property lists.
class VelmarException : public std::exception {
public:
    virtual ~VelmarException() = default;

    virtual QVariantList props() const { return {QString(), QVariant()}; }
    const char* what() const noexcept override { return "VelmarException"; }

    bool operator==(const VelmarException& other) const {
        return typeid(*this) == typeid(other) && props() == other.props();
    }
};

// A VelmarException carrying the value that could not be parsed.
template <typename T>
class ParseDataException : public VelmarException {
public:
    explicit ParseDataException(T value) : m_value(std::move(value)) {}
    const T& value() const { return m_value; }
    QVariantList props() const override {
        QVariantList list = VelmarException::props();
        list.append(QVariant::fromValue(m_value));
        return list;
    }
    const char* what() const noexcept override { return "ParseDataException"; }

private:
    T m_value;
};

inline size_t qHash(const VelmarException& e, size_t seed = 0) {
    size_t h = ::qHash(QByteArray(typeid(e).name()), seed);
    for (const QVariant& v : e.props()) h ^= ::qHash(v.toString(), seed) + 0x9e3779b9 + (h << 6) + (h >> 2);
    return h;
}

}  // namespace velmar
