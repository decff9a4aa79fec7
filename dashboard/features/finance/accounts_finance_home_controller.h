#pragma once

#include "core/shared/navigation/navigator.h"
#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include "dashboard/features/finance/record_filter_model.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::finance {

// An account as its list row: the record's map plus the row's tone by the balance's sign
// ("success" above zero, "error" below, "warning" at zero), the description or its fallback, and
// what the avatar shows (hasLogo, hasColor).
QVariantMap accountRow(const AccountFinanceEntity& account);

// The loaded accounts that are archived, or those that are not; filtering asks nothing.
class ArchivedAccountsModel : public RecordFilterModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by the accounts list")
    Q_PROPERTY(bool archived READ archived WRITE setArchived NOTIFY archivedChanged)
public:
    using RecordFilterModel::RecordFilterModel;
    bool archived() const { return m_archived; }
    void setArchived(bool on);

signals:
    void archivedChanged();

protected:
    bool accepts(const QVariantMap& record) const override;

private:
    bool m_archived = false;
};

// "Contas": the church's accounts, 30 a page, active or archived ones, as cards or a table.
class AccountsFinanceHomeController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(velmar::presenter::PagedListController* accounts READ accounts CONSTANT)
    // What the cards and the table show: the loaded accounts of the chosen chip.
    Q_PROPERTY(velmar::finance::ArchivedAccountsModel* shown READ shown CONSTANT)
    // "Ativas" (at start) or "Arquivadas".
    Q_PROPERTY(QString selectedFilter READ selectedFilter WRITE setSelectedFilter NOTIFY selectedFilterChanged)
    Q_PROPERTY(bool isGridView READ isGridView WRITE setGridView NOTIFY isGridViewChanged)
    // A first page has arrived since the list was last reset.
    Q_PROPERTY(bool loaded READ loaded NOTIFY loadedChanged)

public:
    static constexpr int kPageSize = 30;
    using Navigate = navigation::Navigate;

    explicit AccountsFinanceHomeController(QObject* parent = nullptr);

    presenter::PagedListController* accounts() const { return m_list; }
    ArchivedAccountsModel* shown() const { return m_shown; }
    QString selectedFilter() const;
    void setSelectedFilter(const QString& label);
    bool isGridView() const { return m_grid; }
    void setGridView(bool on);
    bool loaded() const { return m_loaded; }
    void setNavigate(Navigate navigate) { m_navigate = std::move(navigate); }

    Q_INVOKABLE void initState();
    Q_INVOKABLE QString money(qint64 cents, bool hidden) const;
    // Opens the account of shown row `row` (still holding `id`); an edit or an archive there
    // asks the frame to rebuild.
    Q_INVOKABLE void openAccount(int row, const QString& id);
    // "Cadastrar Conta": the account form; a created account rebuilds the frame.
    Q_INVOKABLE void createAccount();

signals:
    void selectedFilterChanged();
    void isGridViewChanged();
    void loadedChanged();
    void refreshAllRequested();

private:
    void setLoaded(bool on);
    void openAndRefresh(const QString& location, const QVariant& record, bool alsoOnTrue);

    presenter::PagedListController* m_list;
    ArchivedAccountsModel* m_shown;
    Navigate m_navigate;
    bool m_grid = true;
    bool m_loaded = false;
};

}  // namespace velmar::finance
