#pragma once

#include "dashboard/features/cloud/cloud_browser_rules.h"

#include "core/features/cloud/domain/entities/cloud_file.h"
#include "core/features/cloud/domain/entities/cloud_folder.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::cloud {

// The cloud drive's browser of the top level or of one folder: both lists by cursor pages, the
// search applied locally after each load, the filters panel, the pin, and the file and folder
// actions (removal, download link, copy, share, new folder).
class CloudHomePageState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The CloudFolder shown; none for the top level.
    Q_PROPERTY(QVariant folder READ folder WRITE setFolder NOTIFY folderChanged)
    // "Arquivos" at the top level, else "Pasta: " and the folder's name.
    Q_PROPERTY(QString title READ title NOTIFY folderChanged)
    Q_PROPERTY(bool topLevel READ topLevel NOTIFY folderChanged)
    // Folders and files as loaded, 30 a page; their models feed nothing on screen.
    Q_PROPERTY(velmar::presenter::PagedListController* folders READ folders CONSTANT)
    Q_PROPERTY(velmar::presenter::PagedListController* files READ files CONSTANT)
    // What the views show: the loaded rows that pass the search text of the last load.
    Q_PROPERTY(velmar::presenter::RecordListModel* shownFolders READ shownFolders CONSTANT)
    Q_PROPERTY(velmar::presenter::RecordListModel* shownFiles READ shownFiles CONSTANT)
    // A first-page or refresh load of either list runs: the page shows its loading placeholder.
    Q_PROPERTY(bool loading READ loading NOTIFY listsChanged)
    // End of each list: "empty" (nothing and no more), "loadingMore", "more" (the button) or "".
    Q_PROPERTY(QString foldersEnd READ foldersEnd NOTIFY listsChanged)
    Q_PROPERTY(QString filesEnd READ filesEnd NOTIFY listsChanged)
    Q_PROPERTY(bool gridMode READ gridMode WRITE setGridMode NOTIFY gridModeChanged)
    // The search field's text, kept on every keystroke; it applies at the next load.
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY filtersChanged)
    // Shown values of the three dropdowns: "Todos" / "Padrão" when nothing is chosen.
    Q_PROPERTY(QString mediaTypeChoice READ mediaTypeChoice NOTIFY filtersChanged)
    Q_PROPERTY(QString sortFieldChoice READ sortFieldChoice NOTIFY filtersChanged)
    Q_PROPERTY(QString sortOrderChoice READ sortOrderChoice NOTIFY filtersChanged)
    Q_PROPERTY(QStringList mediaTypeOptions READ mediaTypeOptions CONSTANT)
    Q_PROPERTY(QStringList sortFieldOptions READ sortFieldOptions CONSTANT)
    Q_PROPERTY(QStringList sortOrderOptions READ sortOrderOptions CONSTANT)
    // "Aplicar Filtros" and "Limpar Filtros" show.
    Q_PROPERTY(bool hasActiveFilters READ activeFilters NOTIFY filtersChanged)
    // The page is pinned to the church area's start page.
    Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)

public:
    static constexpr int kPageSize = 30;
    static constexpr const char* kFeatureId = "cloud_home_page";

    explicit CloudHomePageState(QObject* parent = nullptr);

    QVariant folder() const;
    void setFolder(const QVariant& folder);
    QString title() const;
    bool topLevel() const { return !m_folder.has_value(); }
    presenter::PagedListController* folders() const { return m_folders; }
    presenter::PagedListController* files() const { return m_files; }
    presenter::RecordListModel* shownFolders() const { return m_shownFolders; }
    presenter::RecordListModel* shownFiles() const { return m_shownFiles; }
    bool loading() const;
    QString foldersEnd() const;
    QString filesEnd() const;
    bool gridMode() const { return m_gridMode; }
    void setGridMode(bool on);
    QString searchText() const { return m_selected.search; }
    void setSearchText(const QString& text);
    QString mediaTypeChoice() const;
    QString sortFieldChoice() const { return m_selected.sortField.value_or(QStringLiteral("Padrão")); }
    QString sortOrderChoice() const { return m_selected.sortOrder.value_or(QStringLiteral("Padrão")); }
    QStringList mediaTypeOptions() const;
    QStringList sortFieldOptions() const;
    QStringList sortOrderOptions() const;
    bool activeFilters() const { return hasActiveFilters(m_selected, m_applied); }
    bool favorite() const { return m_favorite; }
    // What the next first-page loads send.
    const CloudFileFilters& sentFilters() const { return m_sent; }

    // The first load of both lists and the pin's state.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void chooseMediaType(const QString& label);
    Q_INVOKABLE void chooseSortField(const QString& label);
    Q_INVOKABLE void chooseSortOrder(const QString& label);
    // Both lists again from their first page with the chosen filters; a search of 1 or 2
    // characters does nothing.
    Q_INVOKABLE void applyFilters();
    Q_INVOKABLE void clearFilters();
    // Pull to refresh: both lists again with the applied filters.
    Q_INVOKABLE void refresh();
    // The upload page closed: the files again, filtered by the search text as typed only.
    Q_INVOKABLE void reloadFilesAfterUpload();
    Q_INVOKABLE void loadMoreFolders();
    Q_INVOKABLE void loadMoreFiles();
    Q_INVOKABLE void toggleFavorite();

    // The file at a row of shownFiles may be opened; a pending or failed one explains why not.
    Q_INVOKABLE bool canOpenFile(int row, const QString& id);
    // {location, record} to the viewer (or the details page), {} when it cannot be opened.
    Q_INVOKABLE QVariantMap fileDestination(int row, const QString& id, bool details);
    Q_INVOKABLE QVariantMap folderDestination(int row, const QString& id) const;
    // {location, folderId} of the upload page for this folder.
    Q_INVOKABLE QVariantMap uploadDestination() const;
    Q_INVOKABLE void copyFileLink(int row, const QString& id);
    Q_INVOKABLE void shareFileLink(int row, const QString& id);
    // After the confirmation: removes on the service, then from both lists (fileRemoved).
    Q_INVOKABLE void removeFile(int row, const QString& id);
    Q_INVOKABLE void removeFolder(int row, const QString& id);
    // The download link opened outside.
    Q_INVOKABLE void downloadFile(int row, const QString& id);
    Q_INVOKABLE void downloadFolder(int row, const QString& id);
    // "Salvar" of the new-folder dialog: an empty name closes it (folderDialogDone); a created
    // folder joins the end of both folder lists. A failure keeps the dialog open, silently.
    Q_INVOKABLE void createFolder(const QString& name);

    // The current church's id, for the info page's address ("" without a church).
    Q_INVOKABLE QString churchId() const;

signals:
    void folderChanged();
    void listsChanged();
    void gridModeChanged();
    void filtersChanged();
    void favoriteChanged();
    void fileRemoved();
    void folderRemoved();
    void folderDialogDone();

private:
    QCoro::Task<presenter::PageResult> fetchFolders(presenter::PageRequest request) const;
    QCoro::Task<presenter::PageResult> fetchFiles(presenter::PageRequest request) const;
    void reloadBoth();
    void showFolders();
    void showFiles();
    std::optional<CloudFile> fileAt(int row, const QString& id) const;
    std::optional<CloudFolder> folderAt(int row, const QString& id) const;
    using Removal = std::function<QCoro::Task<bool>(QString church, QString id)>;
    using Link = std::function<QCoro::Task<QString>(QString church, QString id)>;
    void removeItem(QString id, Removal removal, presenter::PagedListController* list,
                    presenter::RecordListModel* shown, QString failurePrefix, void (CloudHomePageState::*done)());
    void openLink(QString id, Link link, QString failurePrefix);
    QString areaPath() const;

    presenter::PagedListController* m_folders;
    presenter::PagedListController* m_files;
    presenter::RecordListModel* m_shownFolders;
    presenter::RecordListModel* m_shownFiles;
    std::optional<CloudFolder> m_folder;
    FilterSelection m_selected;
    FilterSelection m_applied;
    CloudFileFilters m_sent;
    bool m_foldersAscending = false;  // the folder list's order on its next first-page load
    bool m_foldersLoaded = false;  // a load of that list has succeeded once
    bool m_filesLoaded = false;
    bool m_gridMode = false;
    bool m_favorite = false;
};

}  // namespace velmar::cloud
