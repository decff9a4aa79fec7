/*
 * Configures the shared record list page for ministries: a visibility filter, a text for each
 * empty result and a function that loads one page. The chosen filter reaches fetchMinistries
 * through the request and narrows the API call for the current church. Rows are turned into typed
 * ministries for the form and its results back into rows.
 */
#include "dashboard/features/ministry/ministry_home_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/ministry_api.h"
#include "core/shared/utils/valid.h"
#include "dashboard/ui/shell/module_list_fold.h"

namespace velmar::ministry {

namespace detail_ministry_home {
QCoro::Task<presenter::PageResult> fetchMinistries(presenter::PageRequest request) {
    const QVariant wanted = request.filters.value(QStringLiteral("visibility"));
    // Three states, so validity is tested before the value: an invalid variant means no filter,
    // while false is a real choice that asks for inactive ministries only. toBool alone would
    // merge the two.
    const std::optional<bool> visibility = wanted.isValid() ? std::optional<bool>(wanted.toBool()) : std::nullopt;
    auto call = Api::ministries().listDashboard(ChurchSMStore::instance()->currentId(), request.offset, visibility);
    const ListResponse<Ministry> page = co_await std::move(call);
    co_return presenter::PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}
}  // namespace detail_ministry_home

// The filter key "visibility" must match the one fetchMinistries reads, and emptyTexts follows the
// order of the chip's options: all, active, inactive. Reordering one list means reordering the
// other.
MinistryHomePageController::MinistryHomePageController(QObject* parent)
    : RecordListPage(
          {.moduleSegment = QStringLiteral("ministries"),
           .chips = {{QStringLiteral("visibility"),
                      QStringLiteral("visibility"),
                      {{QStringLiteral("Todos"), QVariant()},
                       {QStringLiteral("Ativos"), true},
                       {QStringLiteral("Inativos"), false}}}},
           .emptyTexts = {QStringLiteral("Ainda não há ministérios cadastrados. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há ministérios ativos. Assim que houver, você verá todos aqui."),
                          QStringLiteral("Ainda não há ministérios inativos. Assim que houver, você verá todos aqui.")},
           .fetch = &detail_ministry_home::fetchMinistries,
           .pageSize = kPageSize},
          parent) {
    list()->setClosesOnFirstPageFailure(false);
}

bool MinistryHomePageController::hasImage(const QVariant& image) { return Valid::text(image); }

void MinistryHomePageController::openMinistry(int row, const QString& id) {
    // The row number may be out of date if the list changed after the tap, so the id is compared
    // first; on a mismatch nothing opens, rather than another ministry.
    if (dashboard::rowStillHolds(list()->model(), row, id)) open(row);
}

// The details page's load accepts nothing but a Ministry; handed the plain map, it would treat the
// form as a new one.
QVariant MinistryHomePageController::recordOf(const QVariantMap& row) const { return dashboard::typedRecordOf<Ministry>(row); }

QVariantMap MinistryHomePageController::rowOfResult(const QVariant& result) const {
    return dashboard::rowOfTypedResult<Ministry>(result);
}

}  // namespace velmar::ministry

#include "moc_ministry_home_page_controller.cpp"
