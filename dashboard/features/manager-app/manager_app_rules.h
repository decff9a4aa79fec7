#pragma once

#include "core/features/module/domain/entities/module.h"
#include "core/features/moduleChurch/domain/entities/module_church.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

namespace velmar::manager_app {

// Accents folded to their base letters, then lower case.
QString foldForSearch(const QString& text);
// The search text's terms: folded and split at spaces, empty pieces dropped.
QStringList searchTerms(const QString& text);
// Every term occurs in the module's title, description, overview or slug (no terms: all match).
bool moduleMatches(const Module& module, const QStringList& terms);

// The colour of a store card's availability dot: "green", "orange" or "red".
QString availabilityDotColor(const std::optional<QString>& availability);
// {label, box, labelColor} of the module page's availability box.
QVariantMap availabilityBadge(const std::optional<QString>& availability);

// The installed module's title, description and icon differ from the catalogue module's.
bool isCustomised(const QString& title, const QString& description, const QString& icon, const Module& module);
// Where the module runs, as the settings page says it; empty when its type names neither.
QString availabilityLine(const std::optional<QStringList>& type);

}  // namespace velmar::manager_app
