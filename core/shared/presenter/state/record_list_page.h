#pragma once

#include "core/shared/presenter/state/module_list_controller.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::presenter {

// How a list page reads and flips its pin on the church's start page.
struct ListPin {
    std::function<QCoro::Task<bool>()> read;
    std::function<QCoro::Task<void>()> toggle;
};

// The list page of a module (prayers, media, events, ...): the module list with its chips, the
// optional pin on the church's start page, and the details route a row opens (and a "new" route
// creates on), whose result is folded back into the list. A domain's list controller derives
// from it, says how a row becomes the record its details page takes, and overrides a hook where
// its routes or records differ.
class RecordListPage : public PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the church modules' list page controllers")
    Q_PROPERTY(velmar::presenter::ModuleListController* list READ list CONSTANT)
    // The module is pinned to the current church's home page.
    Q_PROPERTY(bool favorite READ favorite NOTIFY favoriteChanged)
    // The empty-state text of the selected chip.
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    ~RecordListPage() override;

    ModuleListController* list() const { return m_list; }
    bool favorite() const { return m_favorite; }
    // By default the text of the selected chip of the first row (a page whose text follows more
    // rows says so here).
    virtual QString emptyText() const;

    // The page's start: the favourite state and the first page, side by side.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void toggleFavorite();
    // Opens the row's details with its record and folds back what the page closes with.
    Q_INVOKABLE void open(int row);
    // Opens the "new" route; a record it closes with joins the list.
    Q_INVOKABLE void create();

    // The current church's id ("" without one).
    static QString churchId();
    // What a details page opened on openedId (none: the new page) closed with, as the list takes
    // it; a page whose rows keep typed records, or that reloads instead, folds its own way.
    virtual void foldBackResult(const QVariant& result, const QVariant& openedId);

signals:
    void favoriteChanged();
    void emptyTextChanged();

protected:
    struct Setup {
        ListPin pin;                    // none: a module without a pin
        QString moduleSegment;          // "prayers": routes are /igreja/<id>/<segment>/...
        QList<FilterChipRow> chips;
        QStringList emptyTexts;         // per chip of the first row
        PagedListController::Fetch fetch;
        int pageSize = 30;
        // How a failed flip of the pin is shown (quietly, unless the page says otherwise).
        Presentation pinToggleFailure = Presentation::Silent;
    };
    RecordListPage(Setup setup, QObject* parent);

    // The typed record a row travels as to its details page (by default the row itself).
    virtual QVariant recordOf(const QVariantMap& row) const { return row; }
    // The typed record the list loaded for that row (invalid when the row holds none): what a
    // list whose rows carry their records returns from recordOf.
    QVariant loadedRecordOf(const QVariantMap& row) const;
    // The row of a record a details page closed with; empty for anything else (by default a
    // map result as it is).
    virtual QVariantMap rowOfResult(const QVariant& result) const { return result.toMap(); }
    // Where a row opens and where "new" goes (by default the module's detalhes and new routes).
    virtual QString detailsLocation(const QString& id) const;
    virtual QString newLocation() const;
    // What the "new" route carries (nothing by default).
    virtual QVariant newRecord() const { return {}; }
    // Pushes a route; a record or true it closes with folds back into the list.
    void openAndFold(QString location, QVariant record, QVariant openedId);
    const Setup& setup() const { return m_setup; }

private:

    Setup m_setup;
    ModuleListController* m_list;
    bool m_favorite = false;
};

}  // namespace velmar::presenter
