/*
 * Loads the whole roadmap once per callApi and filters it in memory. The full list stays in m_all,
 * while m_shown holds the rows that match the selected chip; both a finished load and a chip
 * change go through applyFilter to rebuild those rows. A failed load changes only the error text,
 * so items from an earlier load stay on screen.
 */
#include "dashboard/features/roadmap/roadmap_home_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/roadmap_api.h"

namespace velmar::roadmap {

QString statusBadge(const QString& status) {
    if (status == QLatin1String("planned")) return QStringLiteral("Planejado");
    if (status == QLatin1String("working")) return QStringLiteral("Trabalhando nisso");
    if (status == QLatin1String("pre_launch")) return QStringLiteral("Em breve");
    if (status == QLatin1String("launched")) return QStringLiteral("Lançado");
    return status;
}

QVariantMap roadmapRow(const RoadmapEntity& item) {
    QVariantMap map = json::toVariant(item.toMap()).toMap();
    map.insert(QStringLiteral("modulesLine"), item.modules.join(QStringLiteral(" • ")));
    map.insert(QStringLiteral("badge"), statusBadge(item.status));
    // A prevision made only of spaces counts as blank and gives false.
    map.insert(QStringLiteral("previsionShown"), !item.prevision.trimmed().isEmpty());
    return map;
}

RoadmapHomePageController::RoadmapHomePageController(QObject* parent)
    : PageController(parent), m_shown(new presenter::RecordListModel(this)) {
    // These names must match the keys of the row map; the last three are the ones roadmapRow adds.
    m_shown->setRoleKeys({QStringLiteral("name"), QStringLiteral("subtitle"), QStringLiteral("description"),
                          QStringLiteral("modules"), QStringLiteral("status"), QStringLiteral("prevision"),
                          QStringLiteral("id"), QStringLiteral("createdAt"), QStringLiteral("updatedAt"),
                          QStringLiteral("modulesLine"), QStringLiteral("badge"), QStringLiteral("previsionShown")});
}

QVariantList RoadmapHomePageController::chips() {
    const auto chip = [](const char* text, const char* value) {
        // The labels hold accented letters and need UTF-8 decoding, while the status values are
        // plain ASCII.
        return QVariantMap{{QStringLiteral("text"), QString::fromUtf8(text)}, {QStringLiteral("value"), QString::fromLatin1(value)}};
    };
    return {chip("Todos", ""), chip("Planejado", "planned"), chip("Trabalhando nisso", "working"),
            chip("Em testes", "pre_launch"), chip("Lançado", "launched")};
}

void RoadmapHomePageController::callApi() {
    // Clearing the old error first lets a retry remove the message before the new result arrives.
    m_error.clear();
    emit changed();
    run([this](presenter::RequestGuard guard) { return load(guard); },
        RunOptions{.presentation = Presentation::Silent, .onError = [this](const QString& message) {
                       m_error = message;
                       emit changed();
                   },
                   .lane = 0});
}

QCoro::Task<void> RoadmapHomePageController::load(presenter::RequestGuard guard) {
    auto call = Api::roadmap().list();
    ListResponse<RoadmapEntity> page = co_await guard(std::move(call));
    // Even an empty list gives m_all a value, so loaded() becomes true after any successful load.
    m_all = std::move(page.items);
    // A reload keeps the selected chip and shows what it selects.
    applyFilter();
    emit changed();
}

// Needs no request. A chip chosen before the first load is kept and applied when the items arrive.
void RoadmapHomePageController::filter(const QString& status) {
    m_selected = status;
    applyFilter();
    emit changed();
}

void RoadmapHomePageController::applyFilter() {
    QVariantList rows;
    for (const RoadmapEntity& item : m_all.value_or(QList<RoadmapEntity>{})) {
        // The match is exact: with "working" selected, an item whose status is "planned" is
        // skipped, while an empty selection lets each item through.
        if (!m_selected.isEmpty() && item.status != m_selected) continue;
        // Each record pairs the entity with its display map, so recordAt can hand back the typed
        // entity behind a row.
        rows.append(QVariant::fromValue(presenter::ListRecord{QVariant::fromValue(item), roadmapRow(item)}));
    }
    m_shown->setRecords(rows);
}

QVariant RoadmapHomePageController::recordAt(int row, const QString& id) const {
    const std::optional<RoadmapEntity> item = m_shown->recordAt<RoadmapEntity>(row, id);
    // An invalid QVariant tells the caller that the row no longer holds that item.
    return item ? QVariant::fromValue(*item) : QVariant();
}

}  // namespace velmar::roadmap

#include "moc_roadmap_home_page_controller.cpp"
