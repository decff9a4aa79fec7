#pragma once

#include "core/features/church/domain/entities/church.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantList>

#include <optional>

namespace velmar::church_home {

// The path with ":churchId" replaced by the current church's id ("null" without one).
QString churchPath(const QString& path);

// Path fragments that tell which features the loaded sections grant.
inline constexpr const char* kEditChurchFeature = "/profile/edit";
inline constexpr const char* kModuleStoreFeature = "/manager/apps";
inline constexpr const char* kPermissionsFeature = "/manager/permissions";

// Whether the text form of the sections (every field, every module with its link) holds the
// fragment. No sections: nothing is available.
bool featureAvailable(const QVariantList& sections, const QString& fragment);

// Created less than one whole minute before now (a time in the future counts too); an absent or
// unreadable time is not recent.
bool isRecentlyCreated(const QString& createdAt, const QDateTime& now);

// The share of the six profile facts the home screen checks before it shows the progress card;
// 0 without a church.
double homeProfileProgress(const std::optional<Church>& church);

struct TourStep {
    QString target;  // "churchCard", "progressCard", "addApps", "menu"
    QString text;
    int radius;      // of the highlight
};
// The guided tour after a church was created; the "Menu" step only when sections exist.
QList<TourStep> tourSteps(bool hasSections);

struct QuickLink {
    QString title;
    QString route;     // ":churchId" still in it
    QString feature;   // needed fragment; empty: always shown
    QString icon;
    bool selected;     // the primary-coloured chip
    QString tourTarget;
};
const QList<QuickLink>& quickLinks();

// A feature page the user pinned for the church: what the navigation shows and where the page lives.
struct FavoriteDestination {
    QString key;
    QString label;
    QString icon;
    QString route;  // ":churchId" still in it
};
// The destination of a favourite key; none for a key the table lacks.
std::optional<FavoriteDestination> favoriteDestination(const QString& key);

// Hides the floating button while the user scrolls towards later content, shows it when they
// scroll back. Returns the new shown state.
bool menuShownAfterScroll(bool shown, double delta);

}  // namespace velmar::church_home
