#pragma once

#include "core/shared/presenter/state/module_list_controller.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::member {

// The list page of the member's own records (prayers, testimonies, notes, ...): the paged list
// with its chips, the details route a row opens and the fold-back of what it closes with. Any
// failed load shows its dialog and then leaves the page.
class MemberListPage : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the member lists' page controllers")
    Q_PROPERTY(velmar::presenter::ModuleListController* list READ list CONSTANT)
    // At least one record is loaded: the app bar's title and the chip strip show.
    Q_PROPERTY(bool hasRecords READ hasRecords NOTIFY hasRecordsChanged)
    // The chip strip shows: a record is loaded, or a chip other than the first is chosen (its
    // empty answer keeps the strip, so another chip can be chosen).
    Q_PROPERTY(bool showsChips READ showsChips NOTIFY hasRecordsChanged)
    // The empty-state text of the selected chip (the first text without chips).
    Q_PROPERTY(QString emptyText READ emptyText NOTIFY emptyTextChanged)

public:
    ~MemberListPage() override;

    presenter::ModuleListController* list() const { return m_list; }
    bool hasRecords() const { return m_list->model()->count() > 0; }
    QString emptyText() const;
    bool showsChips() const;

    // The page's start: the first page with the chips' filters.
    Q_INVOKABLE void initState() { m_list->reload(); }
    // Pull-to-refresh: the first page again, the rows dropped meanwhile.
    Q_INVOKABLE void refresh() { m_list->restart(); }
    // Opens the row's details with its record and folds back what the page closes with.
    Q_INVOKABLE void open(int row);
    // The help centre.
    Q_INVOKABLE void openHelp();

    // The signed-in member's id ("" when signed out).
    static QString userId();
    // "/u/<member>/profile/<segment>".
    static QString profilePath(const QString& segment);

    // What a details page opened on openedId closed with, as the list takes it.
    void foldBackResult(const QVariant& result, const QVariant& openedId);

signals:
    void hasRecordsChanged();
    void emptyTextChanged();

protected:
    struct Setup {
        QString segment;  // "prayers": details at /u/<id>/profile/prayers/detalhes/<record id>
        int pageSize = 30;
        QList<presenter::FilterChipRow> chips;
        QStringList emptyTexts;  // per chip of the first row
        presenter::PagedListController::Fetch fetch;
        // The list row of a record a details page closed with; invalid for anything else.
        std::function<QVariant(const QVariant&)> rowOfResult;
    };
    MemberListPage(Setup setup, QObject* parent);

    // Opens location with the record and folds back the result into the list.
    void openAndFold(const QString& location, const QVariant& record, const QVariant& openedId);

private:
    Setup m_setup;
    presenter::ModuleListController* m_list;
};

// The record of type T that a navigation brings or a details page closes with; none for
// anything else.
template <typename T>
std::optional<T> memberRecordOf(const QVariant& value) {
    if (value.metaType() != QMetaType::fromType<T>()) return std::nullopt;
    return value.value<T>();
}

// The fold-back of a list whose details pages close with a T: the T's row, else nothing.
template <typename T>
std::function<QVariant(const QVariant&)> memberRowsOf(QVariant (*rowOf)(const T&)) {
    return [rowOf](const QVariant& result) {
        const auto record = memberRecordOf<T>(result);
        return record ? rowOf(*record) : QVariant();
    };
}

// The help centre ("/suporte/home") over the page.
void pushHelpCentre(presenter::PageController* page);

// A record as a list row: the record C++ keeps and the map the delegates read (its JSON map
// plus the row's display texts).
template <typename T>
QVariant memberRow(const T& record, const QVariantMap& extra) {
    QVariantMap map = json::toVariant(record.toMap()).toMap();
    for (auto it = extra.cbegin(); it != extra.cend(); ++it) map.insert(it.key(), it.value());
    return QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(record), map});
}

// The page of a ListResponse as the list takes it, each record through rowOf.
template <typename Response, typename RowOf>
presenter::PageResult memberPage(const Response& page, RowOf rowOf) {
    presenter::PageResult result;
    for (const auto& r : page.items) result.items << rowOf(r);
    result.totalCount = int(page.totalCount);
    result.totalPages = int(page.totalPages);
    return result;
}

}  // namespace velmar::member
