#pragma once

#include <QCoro/QCoroTask>
#include <QString>
#include <QUrl>
#include <QVariant>
#include <QVariantMap>

#include <functional>

namespace velmar::navigation {

// What pages ask of navigation. The router answers it; pages reach it only through the
// navigator key (core/shared/configs/navigator_key.h), where a test lends its own.
class Navigator {
public:
    virtual ~Navigator() = default;

    // Opens the location over the current page with the record that page receives; ends with
    // the value it closes with, or an empty QVariant when it closes without one, is removed, or
    // a later navigation supersedes it.
    virtual QCoro::Task<QVariant> pushForResult(QString location, QVariant record) = 0;
    // A page without a route (a picker, a sub-form) over the current location, created with
    // `properties`; ends like pushForResult.
    virtual QCoro::Task<QVariant> pushPageForResult(QUrl page, QVariantMap properties) = 0;
    // Replaces the whole stack; ends when the new page is shown.
    virtual QCoro::Task<void> goTo(QString location, QVariant record) = 0;
    // Replaces the top page; ends when the new page is shown.
    virtual QCoro::Task<void> replaceTop(QString location, QVariant record) = 0;
    // Closes the top page (never the last one); its pusher receives `result`.
    virtual void popWithResult(const QVariant& result) = 0;
    virtual bool canPop() const = 0;
    // A route of the table matches the path: an internal link is followed only then.
    virtual bool hasRoute(const QString& path) const = 0;
};

}  // namespace velmar::navigation
