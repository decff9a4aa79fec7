/*
 * Runs a module's list page from its Setup: the list, the favourite pin and the way to the details
 * and new pages. initState() starts the pin read and the list load independently of each other.
 * open() and create() both go through openAndFold(), which waits for the pushed page to close and
 * hands its result to foldBackResult() to update the list.
 */
#include "core/shared/presenter/state/record_list_page.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/shared/configs/globals.h"

namespace velmar::presenter {

RecordListPage::RecordListPage(Setup setup, QObject* parent)
    : PageController(parent), m_setup(std::move(setup)) {
    m_list = new ModuleListController(m_setup.pageSize, m_setup.fetch, m_setup.chips, this);
    // The empty text follows the selected chip, so a chip change must refresh its bindings too.
    connect(m_list, &ModuleListController::chipsChanged, this, &RecordListPage::emptyTextChanged);
}

RecordListPage::~RecordListPage() = default;

QString RecordListPage::churchId() {
    return ChurchSMStore::instance()->currentId();
}

QString RecordListPage::emptyText() const {
    const QStringList selected = m_list->selectedLabels();
    if (selected.isEmpty() || m_setup.chips.isEmpty()) return m_setup.emptyTexts.value(0);
    const auto& chips = m_setup.chips.first().chips;
    // The chip's position picks the text: with labels A, B, C and B selected, it is text 1. Only
    // the first selected label and the first chip group count; a label from another group falls
    // back to text 0.
    for (qsizetype i = 0; i < chips.size(); ++i)
        if (chips[i].label == selected.first()) return m_setup.emptyTexts.value(i);
    return m_setup.emptyTexts.value(0);
}

void RecordListPage::initState() {
    // A module without a pin on the church's start page has no favourite to read.
    if (m_setup.pin.read) run([this](RequestGuard guard) -> QCoro::Task<void> {
        auto reading = m_setup.pin.read();
        m_favorite = co_await guard(std::move(reading));
        emit favoriteChanged();
    }, {.presentation = Presentation::Silent, .setsBusy = false, .lane = 1});
    m_list->reload();
}

void RecordListPage::toggleFavorite() {
    if (!m_setup.pin.toggle) return;
    beginRequest(1);  // a read still on its way no longer applies
    run([this](RequestGuard guard) -> QCoro::Task<void> {
        auto toggling = m_setup.pin.toggle();
        co_await guard(std::move(toggling));
        // Flipped only once the call has succeeded, so a failure leaves the shown state as it was.
        m_favorite = !m_favorite;
        emit favoriteChanged();
    }, {.presentation = m_setup.pinToggleFailure, .setsBusy = false});
}

QString RecordListPage::detailsLocation(const QString& id) const {
    // Church c1, segment eventos and id 7 give /igreja/c1/eventos/detalhes/7. The single arg()
    // call replaces all three in one pass, so a "%1" inside a value stays as it is.
    return QStringLiteral("/igreja/%1/%2/detalhes/%3").arg(churchId(), m_setup.moduleSegment, id);
}

QString RecordListPage::newLocation() const {
    return QStringLiteral("/igreja/%1/%2/new").arg(churchId(), m_setup.moduleSegment);
}

QVariant RecordListPage::loadedRecordOf(const QVariantMap& row) const {
    const RecordListModel* rows = m_list->model();
    // A row without the id key matches nothing: indexOfId() returns -1 and recordAt() then gives
    // an invalid QVariant.
    return rows->recordAt(rows->indexOfId(row.value(rows->idKey())));
}

void RecordListPage::open(int row) {
    const QVariantMap record = m_list->model()->get(row);
    // get() returns an empty map for a row out of range, for instance when the list shrank before
    // the tap arrived.
    if (record.isEmpty()) return;
    const QVariant id = record.value(m_list->model()->idKey());
    openAndFold(detailsLocation(id.toString()), recordOf(record), id);
}

// The invalid id stands for no row having been opened.
void RecordListPage::create() { openAndFold(newLocation(), newRecord(), QVariant()); }

void RecordListPage::openAndFold(QString location, QVariant record, QVariant openedId) {
    run([this, location, record, openedId](RequestGuard guard) -> QCoro::Task<void> {
        auto opened = navigatorKey()->pushForResult(location, record);
        const QVariant result = co_await guard(std::move(opened));
        foldBackResult(result, openedId);
    }, {.setsBusy = false});
}

void RecordListPage::foldBackResult(const QVariant& result, const QVariant& openedId) {
    // A bool carries no record to turn into a row, so it goes on as it is, e.g. the true a
    // RecordFormPage returns after a removal; openedId names the row concerned.
    if (result.typeId() == QMetaType::Bool) {
        m_list->foldBack(result, openedId);
        return;
    }
    const QVariantMap row = rowOfResult(result);
    // A result that yields no row leaves the list untouched.
    if (!row.isEmpty()) m_list->foldBack(row, openedId);
}

}  // namespace velmar::presenter

#include "moc_record_list_page.cpp"
