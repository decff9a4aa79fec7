#pragma once

#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>
#include <type_traits>
#include <vector>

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
// A list of records: "[A(...), B(...)]".
template <typename L>
QString recordsText(const L& list) {
    QStringList parts;
    for (const auto& e : list) parts.append(e.toString());
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
template <typename T>
QString text(const QList<T>& v) { return recordsText(v); }
template <typename T>
QString text(const std::vector<T>& v) { return recordsText(v); }
template <typename T>
QString text(const std::optional<T>& v) { return v ? v->toString() : QStringLiteral("null"); }
template <typename T>
QString text(const std::optional<QList<T>>& v) { return v ? text(*v) : QStringLiteral("null"); }
template <typename T>
QString text(const std::optional<std::vector<T>>& v) { return v ? text(*v) : QStringLiteral("null"); }

namespace detail_record_support {
// Order-sensitive hash of one field's value; equal values (as the records compare them) hash alike.
struct FieldHash {
    static void mix(size_t& h, size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); }
    static size_t of(const QString& v) { return ::qHash(v); }
    static size_t of(bool v) { return ::qHash(v); }
    static size_t of(qint64 v) { return ::qHash(v); }
    static size_t of(double v) { return ::qHash(v); }
    // By value, not by text: 5 and 5.0 are equal JSON numbers and must hash alike.
    static size_t of(const Json& v) {
        switch (v.type()) {
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float: return ::qHash(v.get<double>());
        case Json::value_t::string: return ::qHash(QByteArray::fromStdString(v.get_ref<const std::string&>()));
        case Json::value_t::boolean: return ::qHash(v.get<bool>()) + 3;
        case Json::value_t::array: {
            size_t h = 17;
            for (const Json& e : v) mix(h, of(e));
            return h;
        }
        case Json::value_t::object: {
            size_t h = 19;
            for (auto it = v.begin(); it != v.end(); ++it) {
                mix(h, ::qHash(QByteArray::fromStdString(it.key())));
                mix(h, of(it.value()));
            }
            return h;
        }
        default: return 0x5bu;
        }
    }
    static size_t of(const QMap<QString, QString>& v) {
        size_t h = 13;
        for (auto it = v.cbegin(); it != v.cend(); ++it) h = h * 31 + (::qHash(it.key()) ^ ::qHash(it.value()));
        return h;
    }
    static size_t of(const QStringList& v) {
        size_t h = 7;
        for (const QString& s : v) h = h * 31 + ::qHash(s);
        return h;
    }
    template <typename T>
    static size_t of(const std::optional<T>& v) { return v ? of(*v) + 1 : 0x51u; }
    template <typename T>
    static size_t of(const QList<T>& v) { return ofEach(v); }
    template <typename T>
    static size_t of(const std::vector<T>& v) { return ofEach(v); }
    template <typename T>
    static size_t of(const T& value) {
        // Qt's overloads stay visible beside any qHash a record namespace declares.
        using ::qHash;
        if constexpr (std::is_enum_v<T>) return ::qHash(static_cast<qint64>(value));
        else return qHash(value);
    }
    template <typename L>
    static size_t ofEach(const L& list) {
        size_t h = 11;
        using ::qHash;
        for (const auto& e : list) h = h * 31 + qHash(e);
        return h;
    }
};
}  // namespace detail_record_support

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

// The fields are kept in a closure that visits each in order, not in a std::tuple: a tuple of
// thirty fields costs thousands of template instances in every unit that prints, compares or
// hashes the record, a closure over the pack almost none.
template <typename Each>
struct FieldList {
    const char* type;
    Each each;  // each(visit) calls visit(field) for every field, in order
};
template <typename... F>
constexpr auto fieldsOf(const char* type, F... fields) {
    auto each = [fields...](auto&& visit) { (visit(fields), ...); };
    return FieldList<decltype(each)>{type, each};
}

// "Name(a: 1, b: 2)"
template <typename R>
QString textOf(const R& r) {
    const auto list = R::fieldList();
    QString out = QString::fromLatin1(list.type) + QLatin1Char('(');
    bool first = true;
    const auto put = [&](const char* name, const QString& value) {
        if (!first) out += QStringLiteral(", ");
        first = false;
        out += QString::fromLatin1(name) + QStringLiteral(": ") + value;
    };
    list.each([&](const auto& f) {
        if (f.shown == f.omitted) return;
        put(f.name, f.shown == f.masked ? QStringLiteral("***") : text(r.*(f.member)));
    });
    return out + QLatin1Char(')');
}

template <typename R>
size_t hashOf(const R& r, size_t seed) {
    using detail_record_support::FieldHash;
    size_t h = seed;
    R::fieldList().each([&](const auto& f) { FieldHash::mix(h, FieldHash::of(r.*(f.member))); });
    return h;
}

template <typename R>
bool equal(const R& a, const R& b) {
    bool same = true;
    R::fieldList().each([&](const auto& f) { same = same && a.*(f.member) == b.*(f.member); });
    return same;
}

}  // namespace velmar::record
