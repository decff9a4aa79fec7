#pragma once

#include "core/features/module/domain/entities/module.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

namespace velmar::manager_app {

// "/igreja/:churchId/manager/apps/:moduleId": one catalogue module and its installation; the page
// closes with the new installed record.
class AppDetailPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The Module passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY moduleChanged REQUIRED)
    // The module as a map for the layout ({} without a module).
    Q_PROPERTY(QVariantMap module READ moduleMap NOTIFY moduleChanged)
    // Only an available module can be added.
    Q_PROPERTY(bool installable READ installable NOTIFY moduleChanged)
    // {label, box, labelColor} shown instead of the button.
    Q_PROPERTY(QVariant badge READ badge NOTIFY moduleChanged)

public:
    using PageController::PageController;

    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);
    QVariantMap moduleMap() const;
    bool installable() const;
    QVariantMap badge() const;

    // Installs the module in the open church under the loading overlay; a failure keeps the
    // page open for another try.
    Q_INVOKABLE void install();

signals:
    void moduleChanged();

private:
    QVariant m_record;
    std::optional<Module> m_module;
};

}  // namespace velmar::manager_app
