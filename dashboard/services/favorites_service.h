#pragma once

#include "core/shared/presenter/state/record_list_page.h"

#include <QCoro/QCoroQmlTask>
#include <QCoro/QCoroTask>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace velmar::services {

// The feature pages an administrator pinned to a church's start page, per church, on this
// computer only: preference "company_favorite_features", a JSON object of church key -> the
// feature identifiers in the order they were pinned. Stateless; each call reads the preference.
class FavoritesService : public QObject {
    Q_OBJECT
    QML_ELEMENT
public:
    static constexpr const char* kPreferenceKey = "company_favorite_features";

    explicit FavoritesService(QObject* parent = nullptr) : QObject(parent) {}

    // The open church's id, or "null" while none is open.
    static QString currentChurchKey();

    static QCoro::Task<bool> isFavorite(QString churchKey, QString featureId);
    static QCoro::Task<QStringList> getFavorites(QString churchKey);
    // Removes the first occurrence, or appends at the end; writes the whole object back.
    static QCoro::Task<void> toggleFavorite(QString churchKey, QString featureId);

    // A list page's pin for the feature on the open church's start page.
    static presenter::ListPin pinOf(const QString& featureId);

    // The menu label of a feature identifier; empty for an unknown one.
    static QString labelOf(const QString& featureId);

    // From QML: FavoritesService.toggle(FavoritesService.churchKey(), "peoples_home_page").then(...)
    Q_INVOKABLE QString churchKey() const { return currentChurchKey(); }
    Q_INVOKABLE QCoro::QmlTask isFavoriteAsync(const QString& churchKey, const QString& featureId);
    Q_INVOKABLE QCoro::QmlTask favoritesAsync(const QString& churchKey);
    Q_INVOKABLE QCoro::QmlTask toggle(const QString& churchKey, const QString& featureId);
    Q_INVOKABLE QString label(const QString& featureId) const { return labelOf(featureId); }
};

}  // namespace velmar::services
