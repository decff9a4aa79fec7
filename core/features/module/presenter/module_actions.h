#pragma once

#include "core/features/module/domain/entities/module.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace velmar::modules {

// What became of a link.
enum class LinkOutcome {
    Ignored,         // nothing to open (no link, an action kind, a refused scheme)
    OpenedOutside,   // handed to the desktop's browser
    Routed,          // handed to the router (a path no route has ends on the not-found page)
    VersionBlocked,  // the module does not accept this client's API version: the dialog was shown
};

// A link from the service, a record or a push message: http and https open outside the
// program, a path opens inside (the not-found page when no route has it); anything else does nothing.
QCoro::Task<LinkOutcome> openLink(QString link);

// Module.onPressed: the version gate, the markers, then the link rule.
QCoro::Task<LinkOutcome> onPressed(Module module);

// The same for pages: ModuleActions.open(moduleMap) with the module's JSON map.
class ModuleActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ModuleActions(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void open(const QVariantMap& module);
    Q_INVOKABLE void openLinkText(const QString& link);
};

}  // namespace velmar::modules
