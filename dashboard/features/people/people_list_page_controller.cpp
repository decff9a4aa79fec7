/*
 * Feeds the main people list: it keeps the current filter values and the last total, and turns
 * that total into the two header lines. Filter values go to the list as a map, come back inside
 * each page request and are sent by the shared fetch; every loaded page then refreshes the total.
 */
#include "dashboard/features/people/people_list_page_controller.h"

#include "dashboard/services/favorites_service.h"
#include "core/shared/configs/globals.h"

namespace velmar::people {

PeopleListPageController::PeopleListPageController(QObject* parent)
    : PeopleListState(parent, services::FavoritesService::pinOf(QString::fromLatin1(kFeatureId))) {
    list()->model()->setRoleKeys(listRowKeys());
    list()->setExtraFilters(m_values.toVariantMap());
    // A first page that fails closes the list after the dialog; a later page keeps the rows.
    list()->setFirstPageErrorPresentation(Presentation::Dialog, {.closesPage = true});
    connect(list(), &presenter::PagedListController::pageLoaded, this, [this] {
        // A negative count from the model is taken as 0. The signal is sent only on a change, so
        // further pages with the same total leave the header alone.
        const int total = std::max(0, list()->model()->totalCount());
        if (total == m_total) return;
        m_total = total;
        emit totalChanged();
    });
}

QString PeopleListPageController::countLine() const {
    // Only 1 is singular, so an empty list reads "0 pessoas".
    return QString::number(m_total) + (m_total == 1 ? QStringLiteral(" pessoa") : QStringLiteral(" pessoas"));
}

QString PeopleListPageController::caredLine() const {
    return (m_total == 1 ? QStringLiteral("cuidada") : QStringLiteral("cuidadas")) + QStringLiteral(" por sua igreja.");
}

void PeopleListPageController::applyFilters(const QVariantMap& result) {
    const PeopleFilterValues values = PeopleFilterValues::fromVariantMap(result);
    // The comparison decides only about the signal; the load below runs either way, so applying
    // unchanged filters still refreshes the list.
    const bool changed = !(values == m_values);
    m_values = values;
    if (changed) emit filterValuesChanged();
    loadWith(m_values.toVariantMap());
}

void PeopleListPageController::addPerson() {
    run(
        [this](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = navigatorKey()->pushForResult(peopleRoute(QStringLiteral("/check-user")));
            const QVariant result = co_await guard(std::move(call));
            // Leaving the add flow without a person yields another type or nothing, and the list
            // then keeps its rows and position.
            if (result.metaType() == QMetaType::fromType<People>()) list()->reload();
        },
        RunOptions{.setsBusy = false});
}

QCoro::Task<presenter::PageResult> PeopleListPageController::fetchPage(presenter::PageRequest request) {
    return fetchPeoplePage(std::move(request), std::nullopt, &listRow);
}

}  // namespace velmar::people

#include "moc_people_list_page_controller.cpp"
