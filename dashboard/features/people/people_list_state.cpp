/*
 * Shared ground of the people lists: building routes under the current church, fetching a page of
 * people and turning it into rows, and the list base class. The base hands the list a fetch
 * callback that calls the derived fetchPage, which can delegate to fetchPeoplePage with its own
 * row builder. What a person's page closes with comes back through foldBackResult and is shaped by
 * rowFor, so a derived class should build both kinds of row alike.
 */
#include "dashboard/features/people/people_list_state.h"

#include "dashboard/features/people/people_rows.h"

#include "core/features/apis/api.h"
#include "core/shared/configs/globals.h"

#include <QUrl>

namespace velmar::people {

QString currentChurchId() {
    return ChurchSMStore::instance()->currentId();
}

QString peopleRoute(const QString& tail) {
    // Encoding keeps the id within one path segment: "a/b" becomes "a%2Fb" and adds no extra level
    // to the route.
    return QStringLiteral("/igreja/") + QString::fromLatin1(QUrl::toPercentEncoding(currentChurchId())) +
           QStringLiteral("/manager/peoples") + tail;
}

QString detailsRoute(const QString& peopleId) {
    return peopleRoute(QStringLiteral("/detalhes/") + QString::fromLatin1(QUrl::toPercentEncoding(peopleId)));
}

QCoro::Task<presenter::PageResult> fetchPeoplePage(presenter::PageRequest request, std::optional<QString> module,
                                                   std::function<QVariant(const People&)> row) {
    // The filters are read from the request, not from a page's members, so a request keeps the
    // values it was made with even if the page's filters change meanwhile.
    const PeopleFilterValues values = PeopleFilterValues::fromVariantMap(request.filters);
    auto call = Api::people().list(currentChurchId(), request.offset, values.toFilters(std::move(module)));
    const ListResponse<People> page = co_await std::move(call);
    // The row builder is a by-value parameter and so lives in the coroutine's frame; held by
    // reference, it could be gone by the time the reply arrives.
    co_return pageResultOf(page, row);
}

presenter::PageResult pageResultOf(const ListResponse<People>& page, const std::function<QVariant(const People&)>& row) {
    presenter::PageResult result{{}, int(page.totalCount), int(page.totalPages)};
    result.items.reserve(page.items.size());
    for (const People& p : page.items) result.items << row(p);
    return result;
}

// The callback captures this and calls a pure virtual method, so it must not run before the
// derived constructor has taken over; here it is only stored.
PeopleListState::PeopleListState(QObject* parent, presenter::ListPin pin)
    : RecordListPage({.pin = std::move(pin),
                      .fetch = [this](presenter::PageRequest request) { return fetchPage(std::move(request)); },
                      .pageSize = int(PeopleApi::kPageSize),
                      .pinToggleFailure = Presentation::Dialog},
                     parent) {
    list()->setReloadShowsLoading(true);
    // A failed first page is the page's to handle (a dialog, or its retry box).
    list()->setClosesOnFirstPageFailure(false);
}

QVariant PeopleListState::recordOf(const QVariantMap& row) const { return loadedRecordOf(row); }

void PeopleListState::loadWith(const QVariantMap& filters) {
    // Taken before the new filters are set, as the comparison below needs the old state to tell
    // whether the list has changed.
    const QVariantMap sent = list()->filters();
    list()->setExtraFilters(filters);
    // Nothing restarted (the same filters, or the list not started yet): the first page now.
    if (list()->filters() == sent) list()->reload();
}

// Only a result holding exactly a People is rebuilt as a row here; anything else, including an
// empty result, is left to the base class.
void PeopleListState::foldBackResult(const QVariant& result, const QVariant& openedId) {
    // The row keeps the typed record the person's page takes on the next tap.
    if (result.metaType() == QMetaType::fromType<People>()) list()->foldBack(rowFor(result.value<People>()), openedId);
    else RecordListPage::foldBackResult(result, openedId);
}

}  // namespace velmar::people

#include "moc_people_list_state.cpp"
