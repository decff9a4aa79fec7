#pragma once

#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <tuple>
#include <type_traits>

namespace velmar::record {

// Small pieces shared by the records (text form, hash, equality, readers that the tolerant
// json readers do not offer).

// Any JSON number, cut toward zero; absent or null gives none; another kind fails the read.
inline std::optional<qint64> readTruncatedInt(const Json& map, json::Keys keys) {
    return json::readOptTruncatedInt(map, keys);
}

// A list of texts that stays absent when the key is absent or null.
inline std::optional<QStringList> readOptTextList(const Json& map, json::Keys keys) {
    if (!json::find(map, keys)) return std::nullopt;
    return json::readTextList(map, keys);
}

inline QString text(const QString& v) { return v; }
inline QString text(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }
inline QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString text(const std::optional<bool>& v) { return v ? text(*v) : QStringLiteral("null"); }
inline QString text(qint64 v) { return QString::number(v); }
inline QString text(int v) { return QString::number(v); }
inline QString text(const std::optional<qint64>& v) { return v ? text(*v) : QStringLiteral("null"); }
inline QString text(const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("null"); }
inline QString text(double v) { return QString::number(v); }
inline QString text(const Json& v) { return json::toQString(v.dump()); }
inline QString text(const std::optional<Json>& v) { return v ? text(*v) : QStringLiteral("null"); }
// An enumeration prints as its record's `recordText` says (found next to the enumeration).
template <typename E>
    requires std::is_enum_v<E>
QString text(E v) {
    return recordText(v);
}
inline QString text(const QStringList& v) { return QLatin1Char('[') + v.join(QStringLiteral(", ")) + QLatin1Char(']'); }
inline QString text(const std::optional<QStringList>& v) { return v ? text(*v) : QStringLiteral("null"); }
inline QString text(const QMap<QString, QString>& v) {
    QStringList parts;
    for (auto it = v.cbegin(); it != v.cend(); ++it) parts << it.key() + QStringLiteral(": ") + it.value();
    return QLatin1Char('{') + parts.join(QStringLiteral(", ")) + QLatin1Char('}');
}
// A nested record prints its own text form.
template <typename T>
    requires requires(const T& r) { r.toString(); }
QString text(const T& v) {
    return v.toString();
}
template <typename T>
QString text(const QList<T>& v) {
    QStringList parts;
    for (const T& e : v) parts.append(e.toString());
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
template <typename T>
QString text(const std::optional<T>& v) { return v ? v->toString() : QStringLiteral("null"); }
template <typename T>
QString text(const std::optional<QList<T>>& v) { return v ? text(*v) : QStringLiteral("null"); }

// "Name(a: 1, b: 2)"
class TextForm {
public:
    explicit TextForm(const char* name) : m_text(QString::fromLatin1(name) + QLatin1Char('(')) {}
    template <typename V>
    TextForm& add(const char* field, const V& value) {
        if (m_count++) m_text += QStringLiteral(", ");
        m_text += QString::fromLatin1(field) + QStringLiteral(": ") + text(value);
        return *this;
    }
    QString done() const { return m_text + QLatin1Char(')'); }

private:
    QString m_text;
    int m_count = 0;
};

// Order-sensitive hash combination of every field.
class Hasher {
public:
    explicit Hasher(size_t seed) : m_h(seed) {}
    template <typename V>
    Hasher& add(const V& v) { mix(hashOf(v)); return *this; }
    size_t done() const { return m_h; }

private:
    void mix(size_t h) { m_h ^= h + 0x9e3779b97f4a7c15ull + (m_h << 6) + (m_h >> 2); }
    static size_t hashOf(const QString& v) { return ::qHash(v); }
    static size_t hashOf(bool v) { return ::qHash(v); }
    static size_t hashOf(qint64 v) { return ::qHash(v); }
    static size_t hashOf(double v) { return ::qHash(v); }
    static size_t hashOf(const Json& v) { return ::qHash(QByteArray::fromStdString(v.dump())); }
    static size_t hashOf(const QMap<QString, QString>& v) {
        size_t h = 13;
        for (auto it = v.cbegin(); it != v.cend(); ++it) h = h * 31 + (::qHash(it.key()) ^ ::qHash(it.value()));
        return h;
    }
    static size_t hashOf(const QStringList& v) {
        size_t h = 7;
        for (const QString& s : v) h = h * 31 + ::qHash(s);
        return h;
    }
    template <typename T>
    static size_t hashOf(const std::optional<T>& v) { return v ? hashOf(*v) + 1 : 0x51u; }
    template <typename T>
    static size_t hashOf(const QList<T>& v) {
        size_t h = 11;
        using ::qHash;
        for (const T& e : v) h = h * 31 + qHash(e);
        return h;
    }
    template <typename T>
    static size_t hashOf(const T& value) {
        // Qt's overloads stay visible beside any qHash a record namespace declares.
        using ::qHash;
        if constexpr (std::is_enum_v<T>) return ::qHash(static_cast<qint64>(value));
        else return qHash(value);
    }
    size_t m_h;
};

// A record's field list, the one source of its text form, hash and equality. A record lists
// its fields once, in the order of its text form:
//     static auto fieldList() { return record::fieldsOf("Kyc", record::field("status", &Kyc::status), ...); }
//     QString toString() const { return record::textOf(*this); }
//     bool operator==(const Kyc& o) const { return record::equal(*this, o); }
// and qHash(r, seed) returns record::hashOf(r, seed). A secret counts for hash and equality
// but never shows its value: `masked` prints "***", `hidden` leaves the field out.
template <typename R, typename M>
struct Field {
    const char* name;
    M R::*member;
    enum Shown { plain, masked, omitted } shown = plain;
};
template <typename R, typename M>
constexpr Field<R, M> field(const char* name, M R::*member) { return {name, member, Field<R, M>::plain}; }
template <typename R, typename M>
constexpr Field<R, M> masked(const char* name, M R::*member) { return {name, member, Field<R, M>::masked}; }
template <typename R, typename M>
constexpr Field<R, M> hidden(const char* name, M R::*member) { return {name, member, Field<R, M>::omitted}; }

template <typename... F>
struct FieldList {
    const char* type;
    std::tuple<F...> fields;
};
template <typename... F>
constexpr FieldList<F...> fieldsOf(const char* type, F... fields) { return {type, {fields...}}; }

template <typename R>
QString textOf(const R& r) {
    const auto list = R::fieldList();
    TextForm form(list.type);
    std::apply([&](const auto&... f) {
        ((f.shown == f.omitted  ? void()
          : f.shown == f.masked ? void(form.add(f.name, QStringLiteral("***")))
                                : void(form.add(f.name, r.*(f.member)))),
         ...);
    }, list.fields);
    return form.done();
}

template <typename R>
size_t hashOf(const R& r, size_t seed) {
    Hasher h(seed);
    std::apply([&](const auto&... f) { (h.add(r.*(f.member)), ...); }, R::fieldList().fields);
    return h.done();
}

template <typename R>
bool equal(const R& a, const R& b) {
    return std::apply([&](const auto&... f) { return ((a.*(f.member) == b.*(f.member)) && ...); }, R::fieldList().fields);
}

}  // namespace velmar::record
