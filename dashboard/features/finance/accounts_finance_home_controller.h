#pragma once

#include "core/features/apis/finance_api.h"
#include "core/shared/presenter/state/record_list_page.h"

#include "dashboard/features/finance/record_filter_model.h"

#include <QtQml/qqmlregistration.h>


namespace velmar::finance {

// An account as its list row: the record's map plus the row's tone by the balance's sign
// ("success" above zero, "error" below, "warning" at zero), the description or its fallback, and
// what the avatar shows (hasLogo, hasColor).
QVariantMap accountRow(const AccountFinanceEntity& account);
// The icon an account's avatar draws: its resource, or the default icon while it has none.
QString accountIconName(const std::optional<QString>& resource);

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

// "Contas": the church's accounts, 30 a page, active or archived ones, as cards or a table. An
// edit, an archive or a new account there asks the frame to rebuild.
class AccountsFinanceHomeController : public presenter::RecordListPage {
    Q_OBJECT
    QML_ELEMENT
    // What the cards and the table show: the loaded accounts of the chosen chip.
    Q_PROPERTY(velmar::finance::ArchivedAccountsModel* shown READ shown CONSTANT)
    // "Ativas" (at start) or "Arquivadas".
    Q_PROPERTY(QString selectedFilter READ selectedFilter WRITE setSelectedFilter NOTIFY selectedFilterChanged)

public:
    static constexpr int kPageSize = 30;

    explicit AccountsFinanceHomeController(QObject* parent = nullptr);

    ArchivedAccountsModel* shown() const { return m_shown; }
    QString selectedFilter() const;
    void setSelectedFilter(const QString& label);

    Q_INVOKABLE QString money(qint64 cents, bool hidden) const;
    // Opens the account of shown row `row`.
    Q_INVOKABLE void openAccount(int row);
    // A saved account, or true from an opened one, rebuilds the frame; the list itself waits for it.
    void foldBackResult(const QVariant& result, const QVariant& openedId) override;

signals:
    void selectedFilterChanged();
    void refreshAllRequested();

protected:
    QVariant recordOf(const QVariantMap& row) const override;
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;

private:
    ArchivedAccountsModel* m_shown;
};

}  // namespace velmar::finance
