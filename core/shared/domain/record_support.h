#pragma once

#include "core/shared/utils/json_readers.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <cmath>
#include <optional>

namespace velmar::record {

// Small pieces shared by the hand-written records (text form, hash, writers, readers that
// the tolerant json readers do not offer).

// Any JSON number, cut toward zero; absent or null gives none; another kind fails the read.
inline std::optional<qint64> readTruncatedInt(const Json& map, json::Keys keys) {
    const Json* value = json::find(map, keys);
    if (!value) return std::nullopt;
    if (value->is_number_integer()) return value->get<qint64>();
    if (value->is_number_float()) {
        const double d = value->get<double>();
        if (std::isfinite(d) && std::fabs(d) < 9.0e15) return static_cast<qint64>(std::trunc(d));
    }
    json::throw_wrong_kind(keys);
}

// A list of texts that stays absent when the key is absent or null.
inline std::optional<QStringList> readOptTextList(const Json& map, json::Keys keys) {
    if (!json::find(map, keys)) return std::nullopt;
    return json::readTextList(map, keys);
}

inline Json write(const QStringList& list) {
    Json out = Json::array();
    for (const QString& s : list) out.push_back(json::toStd(s));
    return out;
}
inline Json write(const std::optional<QStringList>& list) { return list ? write(*list) : Json(nullptr); }
inline Json write(const std::optional<qint64>& v) { return v ? Json(*v) : Json(nullptr); }
inline Json write(const std::optional<double>& v) { return v ? Json(*v) : Json(nullptr); }

inline QString text(const QString& v) { return v; }
inline QString text(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }
inline QString text(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
inline QString text(const std::optional<bool>& v) { return v ? text(*v) : QStringLiteral("null"); }
inline QString text(qint64 v) { return QString::number(v); }
inline QString text(const std::optional<qint64>& v) { return v ? text(*v) : QStringLiteral("null"); }
inline QString text(const std::optional<double>& v) { return v ? QString::number(*v) : QStringLiteral("null"); }
inline QString text(const QStringList& v) { return QLatin1Char('[') + v.join(QStringLiteral(", ")) + QLatin1Char(']'); }
inline QString text(const std::optional<QStringList>& v) { return v ? text(*v) : QStringLiteral("null"); }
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
        for (const T& e : v) h = h * 31 + qHash(e);
        return h;
    }
    template <typename T>
    static size_t hashOf(const T& record) { return qHash(record); }
    size_t m_h;
};

}  // namespace velmar::record
