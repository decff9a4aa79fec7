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
    return QStringLiteral("/igreja/") + QString::fromLatin1(QUrl::toPercentEncoding(currentChurchId())) +
           QStringLiteral("/manager/peoples") + tail;
}

QString detailsRoute(const QString& peopleId) {
    return peopleRoute(QStringLiteral("/detalhes/") + QString::fromLatin1(QUrl::toPercentEncoding(peopleId)));
}

QCoro::Task<presenter::PageResult> fetchPeoplePage(presenter::PageRequest request, std::optional<QString> module,
                                                   std::function<QVariant(const People&)> row) {
    const PeopleFilterValues values = PeopleFilterValues::fromVariantMap(request.filters);
    auto call = Api::people().list(currentChurchId(), request.offset, values.toFilters(std::move(module)));
    const ListResponse<People> page = co_await std::move(call);
    co_return pageResultOf(page, row);
}

presenter::PageResult pageResultOf(const ListResponse<People>& page, const std::function<QVariant(const People&)>& row) {
    presenter::PageResult result{{}, int(page.totalCount), int(page.totalPages)};
    result.items.reserve(page.items.size());
    for (const People& p : page.items) result.items << row(p);
    return result;
}

PeopleListState::PeopleListState(QObject* parent)
    : PageController(parent),
      m_list(new presenter::PagedListController(
          PeopleApi::kPageSize, [this](presenter::PageRequest request) { return fetchPage(std::move(request)); }, this)) {
    auto* model = m_list->model();
    connect(m_list, &presenter::PagedListController::pageLoaded, this, [this] { setReady(true); });
    connect(model, &presenter::RecordListModel::loadingChanged, this, &PeopleListState::canLoadMoreChanged);
    connect(m_list, &presenter::PagedListController::canLoadMoreChanged, this, &PeopleListState::canLoadMoreChanged);
}

void PeopleListState::setGridView(bool on) {
    if (m_gridView == on) return;
    m_gridView = on;
    emit gridViewChanged();
}

bool PeopleListState::canLoadMore() const { return m_list->canLoadMore() && !m_list->model()->loading(); }

void PeopleListState::setReady(bool on) {
    if (m_ready == on) return;
    m_ready = on;
    emit readyChanged();
}

void PeopleListState::reload() {
    setReady(false);
    m_list->restart();
}

void PeopleListState::loadWith(const QVariantMap& filters) {
    setReady(false);
    if (m_list->filters() == filters) m_list->restart();
    else m_list->setFilters(filters);
}

void PeopleListState::loadMore() { m_list->fetchMore(); }

void PeopleListState::openPerson(int row, const QString& id) {
    const std::optional<People> opened = m_list->model()->recordAt<People>(row, id);
    if (!opened) return;
    const People person = *opened;
    run(
        [this, person](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto call = navigatorKey()->pushForResult(detailsRoute(person.id), QVariant::fromValue(person));
            const QVariant result = co_await guard(std::move(call));
            personReturned(person, result);
        },
        RunOptions{.setsBusy = false});
}

void PeopleListState::personReturned(const People& opened, const QVariant& result) {
    if (result.metaType() == QMetaType::fromType<People>()) m_list->model()->replaceById(rowFor(result.value<People>()));
    else if (result.typeId() == QMetaType::Bool && result.toBool()) m_list->model()->removeById(opened.id);
}

}  // namespace velmar::people

#include "moc_people_list_state.cpp"
