#pragma once

#include "core/shared/presenter/state/paged_list_controller.h"

namespace velmar::manager_app {

// "/igreja/:churchId/manager/apps/installed": the modules installed in the open church; each row
// opens its settings, whose result the list takes in place.
class AppsInstalledPageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* list READ list CONSTANT)
    // The list arrived (empty or not); the placeholder shows until then.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    static constexpr int kPageSize = 60;

    explicit AppsInstalledPageState(QObject* parent = nullptr);

    presenter::PagedListController* list() const { return m_list; }
    bool loaded() const { return m_loaded; }

    Q_INVOKABLE void callApi();
    // Opens the row's settings and waits: a saved record replaces the row, true removes it.
    Q_INVOKABLE void openRow(int row, const QString& id);

signals:
    void loadedChanged();

private:
    presenter::PagedListController* m_list;
    bool m_loaded = false;
};

}  // namespace velmar::manager_app
