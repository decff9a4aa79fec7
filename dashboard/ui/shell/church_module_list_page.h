#pragma once

#include "core/shared/presenter/state/module_list_controller.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

// The list page of a church module (prayers, testimonies, ...): the module list with its chips,
// the favourite pin of the church home page, and the details route a row opens (and a "new"
// route creates on), whose result is folded back into the list. A domain's list controller
// derives from it and says how a row becomes the record the details page takes.
class ChurchModuleListPage : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the church modules' list page controllers")
    Q_PROPERTY(velmar::presenter::ModuleListController* list READ list CONSTANT)
    // The module is pinned to the current church's home page.
    Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)
    // The empty-state text of the selected chip.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    ~ChurchModuleListPage() override;

    presenter::ModuleListController* list() const { return m_list; }
    bool favorite() const { return m_favorite; }
    QString emptyText() const;

    // The page's start: the favourite state and the first page, side by side.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void toggleFavorite();
    // Opens the row's details with its record and folds back what the page closes with.
    Q_INVOKABLE void open(int row);
    // Opens the "new" route; a record it closes with joins the list.
    Q_INVOKABLE void create();

    // The current church's id ("" without one).
    static QString churchId();

signals:
    void favoriteChanged();
    void emptyTextChanged();

protected:
    struct Setup {
        QString favoriteKey;            // "prayer_home_page"
        QString moduleSegment;          // "prayers": routes are /igreja/<id>/<segment>/...
        QList<presenter::FilterChipRow> chips;
        QStringList emptyTexts;         // per chip of the first row
        presenter::PagedListController::Fetch fetch;
    };
    ChurchModuleListPage(Setup setup, QObject* parent);

    // The typed record a row travels as to its details page.
    virtual QVariant recordOf(const QVariantMap& row) const = 0;
    // The row of a record a details page closed with; empty for anything else.
    virtual QVariantMap rowOfResult(const QVariant& result) const = 0;

public:
    // What a details page opened on openedId (none: the new page) closed with, as the list takes it.
    void foldBackResult(const QVariant& result, const QVariant& openedId);

private:
    QCoro::Task<void> openAndFold(QString location, QVariant record, QVariant openedId);

    Setup m_setup;
    presenter::ModuleListController* m_list;
    bool m_favorite = false;
};

}  // namespace velmar::dashboard
