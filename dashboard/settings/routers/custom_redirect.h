#pragma once

#include "core/shared/navigation/record_types.h"
#include "dashboard/settings/routers/route_location.h"

#include <QObject>
#include <QPointer>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::routers {

using navigation::RecordTypes;

class Router;

// The text an "extra" query value carries: base64url, else standard base64 (both UTF-8), else
// percent-decoding, else the plain replacement of the usual JSON escapes.
QString decodeExtra(const QString& extra);

// The record type a target location carries, by the first fragment it contains ("" for none).
QString recordTypeForTarget(const QString& target);

// The record of a target rebuilt from its JSON text; an empty QVariant when the text is not a
// JSON map, the target names no record type or the type rejects the map.
QVariant rebuildRecord(const QString& target, const QString& json, const RecordTypes& types = RecordTypes::instance());

// Where "/redirect" goes: "r" (else "/"), with the record decoded from "extra" when it has one.
struct RedirectPlan {
    QString target;
    QVariant record;
};
RedirectPlan planRedirect(const QueryParams& query, const RecordTypes& types = RecordTypes::instance());

// The state of the page of "/redirect": after a short wait, replaces itself once with its
// target, carrying the record decoded from the query.
class CustomRedirectController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The page's query (decoded): "r" the target, "extra" the record.
    Q_PROPERTY(QVariantMap query READ query WRITE setQuery NOTIFY queryChanged REQUIRED)
    // The page is on screen; a page that left before the wait ended does nothing.
    Q_PROPERTY(bool shown READ shown WRITE setShown NOTIFY shownChanged)
    // True once the controller has navigated (it navigates at most once).
    Q_PROPERTY(bool navigated READ navigated NOTIFY navigatedChanged)

public:
    static constexpr int kDelayMs = 100;

    explicit CustomRedirectController(QObject* parent = nullptr);
    void setRouter(Router* router);

    QVariantMap query() const { return m_query; }
    void setQuery(const QVariantMap& query);
    bool shown() const { return m_shown; }
    void setShown(bool shown);
    bool navigated() const { return m_navigated; }

    Q_INVOKABLE void start();

signals:
    void queryChanged();
    void shownChanged();
    void navigatedChanged();

private:
    void navigate();

    QPointer<Router> m_router;
    QVariantMap m_query;
    bool m_shown = true;
    bool m_navigated = false;
    bool m_started = false;
};

}  // namespace velmar::routers
