/*
 * Keeps a paged list in step with the details pages opened from it. foldBack edits the rows
 * already in the model with what such a page returned, then reorder sorts them; neither fetches
 * the list again.
 */
#include "dashboard/features/journey/ordered_list_controller.h"

namespace velmar::journey {

OrderedListController::OrderedListController(Fetch fetch, QObject* parent)
    : PagedListController(kPageSize, std::move(fetch), parent) {
    setErrorPresentation(Presentation::Dialog, {.title = QStringLiteral("Verifique todas as informações")});
}

void OrderedListController::foldBack(const QVariant& result, const QVariant& openedId) {
    presenter::RecordListModel* rows = model();
    const bool fromNew = !openedId.isValid() || openedId.toString().isEmpty();
    // A plain `false` also lands here: no row changes, but the sort below still runs.
    if (result.typeId() == QMetaType::Bool) {
        // Loops for as long as removeById reports a removal, so duplicate rows of one id all go.
        if (!fromNew && result.toBool())
            while (rows->removeById(openedId)) {}
    } else if (!presenter::recordToMap(result).isEmpty()) {
        if (fromNew) rows->insertAt(0, result);
        else rows->replaceById(result);
    } else if (fromNew) {
        return;  // the new page was left without saving
    }
    reorder();
}

void OrderedListController::reorder() {
    model()->sortRows([](const QVariantMap& a, const QVariantMap& b) {
        const QVariant x = a.value(QStringLiteral("order"));
        const QVariant y = b.value(QStringLiteral("order"));
        const bool hasX = x.isValid() && !x.isNull();
        const bool hasY = y.isValid() && !y.isNull();
        if (hasX != hasY) return hasX;  // without an order: last
        // Two rows without an order compare false both ways, which marks them as equal. Orders 2,
        // none, 1 come out as 1, 2, none.
        return hasX && x.toLongLong() < y.toLongLong();
    });
}

}  // namespace velmar::journey

#include "moc_ordered_list_controller.cpp"
