#pragma once

#include <QList>
#include <QString>

namespace velmar {

struct Utils {
    // The first member of `values` whose full text form ("StatusRecipient.active") or plain
    // member name ("active") equals `text`; `fallback` when none does. The service sends
    // plain words, so the name must match too. The enumeration provides toString(T) and
    // memberName(T).
    template <typename T>
    static T enumFromString(const QString& text, T fallback, const QList<T>& values) {
        for (const T& value : values) {
            if (toString(value) == text || memberName(value) == text) return value;
        }
        return fallback;
    }
};

}  // namespace velmar
