#pragma once

#include "core/features/module/domain/entities/module.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <optional>

namespace velmar::manager_app {

// "/igreja/:churchId/manager/apps": the modules the open church has not installed, searched in
// place; an installation removes its module and is celebrated.
class ManagerAppsHomePageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The modules that pass the search, in the service's order.
    Q_PROPERTY(velmar::presenter::RecordListModel* model READ model CONSTANT)
    // The list arrived; the placeholder shows until then.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    // The store is pinned to the church's start page; false until read.
    Q_PROPERTY(bool pinned READ pinned NOTIFY pinnedChanged)
    Q_PROPERTY(QString installedLocation READ installedLocation CONSTANT)

public:
    static constexpr const char* kFeatureId = "apps_home_page";
    static constexpr int kPageSize = 60;

    explicit ManagerAppsHomePageState(QObject* parent = nullptr);

    presenter::RecordListModel* model() const { return m_list->model(); }
    bool loaded() const { return m_all.has_value(); }
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);
    bool pinned() const { return m_pinned; }
    QString installedLocation() const;
    const QList<Module>& shown() const { return m_shown; }

    // Opening: the pin, then the list.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void callApi();
    Q_INVOKABLE void loadFavoriteStatus();
    Q_INVOKABLE void toggleFavorite();
    Q_INVOKABLE void clearSearch() { setSearchText(QString()); }
    // Opens the module's page and waits: an installation comes back as its new record.
    Q_INVOKABLE void openModule(int row, const QString& id);
    // The module just installed, opened as the church's menu opens it.
    Q_INVOKABLE void viewInstalled();
    // Leaves the store for a freshly built church home, which shows what was installed.
    Q_INVOKABLE void leave();
    // "green", "orange" or "red" for a card's availability dot.
    Q_INVOKABLE static QString dotColor(const QVariant& availability);

signals:
    void loadedChanged();
    void searchTextChanged();
    void pinnedChanged();
    // A module was installed from its page: the page plays the confetti and asks what next.
    void installed(const QString& title);

private:
    void filterModules();
    void applyInstalled(const QString& moduleId);

    presenter::PagedListController* m_list;
    std::optional<QList<Module>> m_all;
    QList<Module> m_shown;
    QString m_searchText;
    bool m_pinned = false;
    std::optional<Module> m_lastInstalled;
};

}  // namespace velmar::manager_app
