#include "dashboard/features/media/media_list_page.h"

#include "core/shared/configs/globals.h"

#include <QPointer>

namespace velmar::media {

namespace detail_media_list_page {
QList<presenter::FilterChipRow> visibilityRow(const QStringList& labels) {
    QList<presenter::FilterChip> chips;
    for (qsizetype i = 0; i < labels.size(); ++i)
        chips.append({labels[i], i == 0 ? QVariant() : QVariant(i == 1)});
    return {{QStringLiteral("visibility"), QStringLiteral("visibility"), chips}};
}
}  // namespace detail_media_list_page

MediaListPage::MediaListPage(Setup setup, QObject* parent)
    : PageController(parent), m_setup(std::move(setup)) {
    m_list = new presenter::ModuleListController(kPageSize, m_setup.fetch,
                                                 detail_media_list_page::visibilityRow(m_setup.chipLabels), this);
    connect(m_list, &presenter::ModuleListController::chipsChanged, this, &MediaListPage::emptyTextChanged);
    // A failed next page keeps the page and its rows, with "Carregar mais" to ask again, as
    // every module list does; only a failed first page closes a stand-alone list.
}

MediaListPage::~MediaListPage() = default;

void MediaListPage::setSection(bool on) {
    if (m_section == on) return;
    m_section = on;
    m_list->setClosesOnFirstPageFailure(!on);
    emit sectionChanged();
}

QString MediaListPage::emptyText() const {
    const QString selected = m_list->selectedLabels().value(0);
    const qsizetype at = m_setup.chipLabels.indexOf(selected);
    return m_setup.emptyTexts.value(at < 0 ? 0 : at);
}

std::optional<bool> MediaListPage::visibilityOf(const QVariantMap& filters) {
    const QVariant value = filters.value(QStringLiteral("visibility"));
    return value.isValid() ? std::optional<bool>(value.toBool()) : std::nullopt;
}

std::optional<QString> MediaListPage::textOf(const QVariantMap& filters, const QString& key) {
    const QVariant value = filters.value(key);
    if (!value.isValid() || value.toString().isEmpty()) return std::nullopt;
    return value.toString();
}

void MediaListPage::initState(const QVariant& parent) {
    takeParent(parent);
    m_list->reload();
}

void MediaListPage::open(int row, const QString& id) {
    const QVariant record = m_setup.kind.recordAt(m_list->model(), row, id);
    if (!record.isValid() || id.isEmpty()) return;
    openAndFold(detailsLocation(id), record, id);
}

void MediaListPage::create() { openAndFold(newLocation(), newRecord(), QVariant()); }

void MediaListPage::openAndFold(QString location, QVariant record, QVariant openedId) {
    if (location.isEmpty()) return;
    QPointer<MediaListPage> self(this);
    run(
        [self, location, record, openedId]() -> QCoro::Task<void> {
            auto pushing = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await std::move(pushing);
            if (!self) co_return;
            const Setup& setup = self->m_setup;
            if (setup.kind.isRecord(result)) {
                if (setup.reloadOnRecord) self->m_list->reload();
                else self->m_list->foldBack(setup.kind.rowOf(result), openedId);
            } else if (result.typeId() == QMetaType::Bool) {
                self->m_list->foldBack(result, openedId);
            }
        },
        RunOptions{.setsBusy = false});
}

}  // namespace velmar::media

#include "moc_media_list_page.cpp"
