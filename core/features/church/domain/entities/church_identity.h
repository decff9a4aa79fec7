#pragma once

#include <QString>

#include <optional>

namespace velmar {

// What the request road needs of a church: who it is and its colour text. The full church
// record extends this.
struct ChurchIdentity {
    QString id;
    QString username;
    QString name;
    std::optional<QString> color;

    bool operator==(const ChurchIdentity&) const = default;
};

}  // namespace velmar
