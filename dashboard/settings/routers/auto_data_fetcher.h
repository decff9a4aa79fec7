#pragma once

#include "dashboard/settings/routers/navigation_state.h"
#include "core/shared/navigation/record_types.h"

#include <QHash>
#include <QList>

namespace velmar::routers {

// The record types and the redirect location live beside the navigator key, so that pages
// register and build them without the router.
using navigation::RecordTypes;
using navigation::redirectLocation;

// Loads the record of a details location opened without one (typed in, restored, from a link)
// by the id in its path, and sends the navigation through "/redirect" with the record in the
// query; the area's list when it cannot. Each domain registers the loader of its entries:
//   AutoDataFetcher::instance().registerLoader("news", [](QString id) -> QCoro::Task<QVariant> {...});
// A loader gives the record (a registered RecordTypes type), an empty QVariant for none, or throws.
class AutoDataFetcher {
public:
    using Loader = std::function<QCoro::Task<QVariant>(QString)>;
    struct Entry {
        QString key;
        QString pattern;
        QString parameter;  // the path parameter that holds the record's id
        QString fallback;
    };

    explicit AutoDataFetcher(const RecordTypes& types = RecordTypes::instance());
    static AutoDataFetcher& instance();

    // The details locations, in table order.
    static const QList<Entry>& entries();

    void registerLoader(const QString& key, Loader loader);
    void clearLoaders();

    // Nothing to let the navigation pass; else "/redirect?..." with the record, or the fallback.
    QCoro::Task<std::optional<QString>> checkAndFetchData(NavigationState state) const;

private:
    const RecordTypes& m_types;
    QHash<QString, Loader> m_loaders;
};

}  // namespace velmar::routers
