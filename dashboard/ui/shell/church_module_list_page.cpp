/*
 * Runs a module's list page from the Setup its subclass hands over: the list controller fetches
 * and filters the rows, and this class adds the favourite pin and the navigation around them.
 * Opening a row or creating a record pushes a route, waits for what it closes with and passes that
 * through foldBackResult to the list. The subclass translates in both directions, from row to
 * record on the way out and from result to row on the way back.
 */
#include "dashboard/ui/shell/church_module_list_page.h"

#include "core/shared/stores/church_sm_store.h"
#include "dashboard/services/favorites_service.h"
#include "core/shared/configs/globals.h"

namespace velmar::dashboard {

using presenter::ModuleListController;

ChurchModuleListPage::ChurchModuleListPage(Setup setup, QObject* parent)
    : PageController(parent), m_setup(std::move(setup)) {
    m_list = new ModuleListController(30, m_setup.fetch, m_setup.chips, this);
    // emptyText depends on the selected chip, so its bindings must be told when the chips change.
    connect(m_list, &ModuleListController::chipsChanged, this, &ChurchModuleListPage::emptyTextChanged);
}

ChurchModuleListPage::~ChurchModuleListPage() = default;

QString ChurchModuleListPage::churchId() {
    return ChurchSMStore::instance()->currentId();
}

QString ChurchModuleListPage::emptyText() const {
    const QStringList selected = m_list->selectedLabels();
    if (selected.isEmpty() || m_setup.chips.isEmpty()) return m_setup.emptyTexts.value(0);
    const auto& chips = m_setup.chips.first().chips;
    // The position of the selected label in the first chip row picks the text: the third chip, i =
    // 2, shows emptyTexts[2]. A label that is not in that row falls through to text 0.
    for (qsizetype i = 0; i < chips.size(); ++i)
        if (chips[i].label == selected.first()) return m_setup.emptyTexts.value(i);
    return m_setup.emptyTexts.value(0);
}

void ChurchModuleListPage::initState() {
    // A module without a pin on the church home page has no favourite to read.
    if (!m_setup.favoriteKey.isEmpty()) run([this]() -> QCoro::Task<void> {
        const presenter::RequestGuard guard = beginRequest(1);
        const bool pinned = co_await services::FavoritesService::isFavorite(churchId(), m_setup.favoriteKey);
        if (!guard.current()) co_return;
        m_favorite = pinned;
        emit favoriteChanged();
    }, {.presentation = Presentation::Silent, .setsBusy = false});
    m_list->reload();
}

void ChurchModuleListPage::toggleFavorite() {
    run([this]() -> QCoro::Task<void> {
        const presenter::RequestGuard guard = beginRequest(1);
        co_await services::FavoritesService::toggleFavorite(churchId(), m_setup.favoriteKey);
        if (!guard.alive()) co_return;
        // Flipped once the service call has returned, so a call that throws leaves the shown pin
        // as it was.
        m_favorite = !m_favorite;
        emit favoriteChanged();
    }, {.presentation = Presentation::Silent, .setsBusy = false});
}

void ChurchModuleListPage::open(int row) {
    const QVariantMap record = m_list->model()->get(row);
    if (record.isEmpty()) return;
    // Id and record are taken before the route is pushed, so the result is folded back on the
    // record that was tapped even if the rows move meanwhile.
    const QVariant id = record.value(m_list->model()->idKey());
    const QString location = QStringLiteral("/igreja/%1/%2/detalhes/%3").arg(churchId(), m_setup.moduleSegment, id.toString());
    run([this, location, record, id]() -> QCoro::Task<void> { co_await openAndFold(location, recordOf(record), id); },
        {.setsBusy = false});
}

void ChurchModuleListPage::create() {
    const QString location = QStringLiteral("/igreja/%1/%2/new").arg(churchId(), m_setup.moduleSegment);
    // The invalid openedId tells the list that the result belongs to no row it already holds.
    run([this, location]() -> QCoro::Task<void> { co_await openAndFold(location, QVariant(), QVariant()); },
        {.setsBusy = false});
}

QCoro::Task<void> ChurchModuleListPage::openAndFold(QString location, QVariant record, QVariant openedId) {
    // The page can be destroyed while the pushed route is open, so the pointer is checked after
    // the wait and before any member is used.
    QPointer<ChurchModuleListPage> self(this);
    const QVariant result = co_await navigatorKey()->pushForResult(location, record);
    if (!self) co_return;
    foldBackResult(result, openedId);
}

void ChurchModuleListPage::foldBackResult(const QVariant& result, const QVariant& openedId) {
    // A bool goes to the list as it is, together with the opened id. Any other result must first
    // become a row, and an empty row leaves the list unchanged.
    if (result.typeId() == QMetaType::Bool) {
        m_list->foldBack(result, openedId);
        return;
    }
    const QVariantMap row = rowOfResult(result);
    if (!row.isEmpty()) m_list->foldBack(row, openedId);
}

}  // namespace velmar::dashboard

#include "moc_church_module_list_page.cpp"
