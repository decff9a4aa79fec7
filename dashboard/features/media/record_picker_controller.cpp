/*
 * Loads pages of one kind of record and lets the user search and select among them. The kind
 * string steers everything: which API fetch calls, which texts appear and which record key is the
 * label. Rows are exposed as indexes into the loaded model, whereas the selection holds the
 * records themselves, so it does not depend on row positions. Set the kind first, then call
 * initState, which starts the loading; toggle and searchChanged work on what has arrived, and
 * result hands back the selection.
 */
#include "dashboard/features/media/record_picker_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/channel_api.h"
#include "core/features/apis/download_api.h"
#include "core/features/apis/playlist_api.h"
#include "core/features/apis/sermon_api.h"
#include "core/features/apis/speaker_api.h"
#include "core/features/apis/topic_api.h"
#include "core/shared/utils/qz_format.h"

namespace velmar::media {

namespace detail_record_picker {
// The literals hold accented UTF-8 text, so readers must convert them with QString::fromUtf8.
struct PickerTexts {
    const char* noun;
    const char* emptyTitle;
    const char* emptyText;
};
// A kind that matches no branch gets the speaker texts, in step with fetch, which falls back to
// the speaker list. A new kind needs a branch in both.
PickerTexts textsOf(const QString& kind) {
    if (kind == QStringLiteral("Topic")) return {"tópicos", "Nenhum tópico encontrado", "Ainda não há tópicos cadastrados."};
    if (kind == QStringLiteral("Channel")) return {"canal", "Nenhum canal encontrado", "Ainda não há canais cadastrados."};
    if (kind == QStringLiteral("Playlist"))
        return {"playlists", "Nenhuma playlist encontrada", "Ainda não há playlists cadastradas."};
    if (kind == QStringLiteral("Sermon"))
        return {"pregações", "Nenhuma pregação encontrada", "Ainda não há pregações cadastradas."};
    if (kind == QStringLiteral("Download"))
        return {"downloads", "Nenhum download encontrado", "Ainda não há downloads cadastrados."};
    return {"preletores", "Nenhum preletor encontrado", "Ainda não há preletores cadastrados."};
}

// Reduces each record type's response to the same PageResult, which lets fetch keep one return
// type for all its branches.
template <typename T>
presenter::PageResult pickerPage(const ListResponse<T>& page) {
    return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}
}  // namespace detail_record_picker

RecordPickerController::RecordPickerController(QObject* parent) : PageController(parent) {
    // Parented to this controller, so Qt deletes the list with it and the captured this stays
    // valid for the list's lifetime.
    m_items = new presenter::PagedListController(
        kPageSize, [this](presenter::PageRequest request) { return fetch(std::move(request)); }, this);
    // Any failed load closes the picker once its dialog is gone; what was selected is dropped.
    m_items->setErrorPresentation(Presentation::Dialog,
                                  {.onClosed = [this] { emit closeRequested(); }, .owner = this});
    m_searchDelay.setSingleShot(true);
    m_searchDelay.setInterval(kSearchDelayMs);
    // Normalises the typed text once per pause; shownRows normalises each label the same way, and
    // the comparison works only if both sides do.
    connect(&m_searchDelay, &QTimer::timeout, this, [this] {
        m_search = QzFormat::removeAccentAndPonctuation(m_typedSearch);
        emit shownRowsChanged();
    });
    // shownRows and emptyText depend on the kind too but notify through shownRowsChanged, so a
    // change of kind has to raise that signal as well.
    connect(this, &RecordPickerController::kindChanged, this, &RecordPickerController::shownRowsChanged);
    // selectedRows is worked out against the loaded model, so a newly arrived page can change it
    // even though the selection did not change.
    connect(m_items->model(), &presenter::RecordListModel::countChanged, this, [this] {
        emit shownRowsChanged();
        emit selectionChanged();
    });
}

// Only stores the kind: it neither reloads the list nor clears the selection, which is why it
// belongs before initState.
void RecordPickerController::setKind(const QString& kind) {
    if (m_kind == kind) return;
    m_kind = kind;
    emit kindChanged();
}

QCoro::Task<presenter::PageResult> RecordPickerController::fetch(presenter::PageRequest request) {
    using detail_record_picker::pickerPage;
    // Church and kind are read before the first co_await, so a change made while a request is in
    // flight cannot alter that request.
    const QString church = ChurchSMStore::instance()->currentId();
    const qint64 skip = request.offset;
    const QString kind = m_kind;
    if (kind == QStringLiteral("Topic")) {
        // The topic list is the only one asked for without a church.
        auto call = Api::topic().list(skip);
        co_return pickerPage(co_await std::move(call));
    }
    if (kind == QStringLiteral("Channel")) {
        auto call = Api::channel().listByChurchDashboard(church, skip);
        co_return pickerPage(co_await std::move(call));
    }
    if (kind == QStringLiteral("Playlist")) {
        auto call = Api::playlist().listByChurchDashboard(church, skip);
        co_return pickerPage(co_await std::move(call));
    }
    if (kind == QStringLiteral("Sermon")) {
        auto call = Api::sermon().listByChurchDashboard(church, skip);
        co_return pickerPage(co_await std::move(call));
    }
    if (kind == QStringLiteral("Download")) {
        auto call = Api::download().listDashboard(church, skip);
        co_return pickerPage(co_await std::move(call));
    }
    auto call = Api::speaker().listByChurchDashboard(church, skip);
    co_return pickerPage(co_await std::move(call));
}

void RecordPickerController::initState() { m_items->restart(); }

// Returns positions, not records: if only the second and fifth loaded labels contain the search,
// the result is [1, 4]. Only pages already loaded are looked at.
QVariantList RecordPickerController::shownRows() const {
    QVariantList rows;
    const presenter::RecordListModel* model = m_items->model();
    for (int row = 0; row < model->count(); ++row) {
        // People type without accents: "oracao" finds "Oração".
        if (m_search.isEmpty() ||
            QzFormat::removeAccentAndPonctuation(model->get(row).value(labelKey()).toString()).contains(m_search))
            rows.append(row);
    }
    return rows;
}

bool RecordPickerController::searchMissed() const {
    // The count test keeps an empty list from passing as a failed search, so emptyText can then
    // say that nothing is registered yet.
    return !m_search.isEmpty() && m_items->model()->count() > 0 && shownRows().isEmpty();
}

// Rows come in list order, while result() keeps the order of choosing. A selected record that is
// not loaded has no row here but still counts in selectedCount.
QVariantList RecordPickerController::selectedRows() const {
    QVariantList rows;
    const presenter::RecordListModel* model = m_items->model();
    for (int row = 0; row < model->count(); ++row)
        if (m_selected.contains(model->recordAt(row))) rows.append(row);
    return rows;
}

void RecordPickerController::toggle(int row) {
    const QVariant record = m_items->model()->recordAt(row);
    if (!record.isValid()) return;
    const qsizetype at = m_selected.indexOf(record);
    // Removal is tried before the limit, so a full selection can still shrink: with 30 of 30
    // chosen, toggling a chosen record leaves 29, while toggling another changes nothing and emits
    // nothing.
    if (at >= 0) m_selected.removeAt(at);
    else if (m_selected.size() < m_max) m_selected.append(record);
    else return;
    emit selectionChanged();
}

void RecordPickerController::searchChanged(const QString& text) {
    // Changes at 0 ms and 500 ms lead to a single search at about 1300 ms, using the later text.
    m_typedSearch = text;
    m_searchDelay.start();  // each change restarts the wait
}

QString RecordPickerController::headerLine() const {
    return QStringLiteral("Até %1 %2").arg(m_max).arg(QString::fromUtf8(detail_record_picker::textsOf(m_kind).noun));
}
QString RecordPickerController::labelKey() const {
    return m_kind == QStringLiteral("Speaker") ? QStringLiteral("name") : QStringLiteral("title");
}
bool RecordPickerController::showsVisibility() const {
    return m_kind != QStringLiteral("Speaker") && m_kind != QStringLiteral("Topic");
}
QString RecordPickerController::emptyTitle() const {
    return QString::fromUtf8(detail_record_picker::textsOf(m_kind).emptyTitle);
}
QString RecordPickerController::emptyText() const {
    // Must come first, since the kind's own text would claim that no records exist although some
    // are loaded.
    if (searchMissed()) return QStringLiteral("Nenhum resultado encontrado para a busca.");
    return QString::fromUtf8(detail_record_picker::textsOf(m_kind).emptyText);
}

}  // namespace velmar::media

#include "moc_record_picker_controller.cpp"
