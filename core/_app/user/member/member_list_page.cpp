/*
 * Common ground for the member's list pages: it configures the list's error handling, builds
 * profile paths from the signed-in user and the module segment, and merges results from opened
 * pages back into the list. A concrete page passes its setup and a function that makes a row from
 * a result. The help page opener is a free function so that controllers outside this hierarchy can
 * use it too.
 */
#include "core/_app/user/member/member_list_page.h"

#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/globals.h"

namespace velmar::member {

using presenter::ModuleListController;

MemberListPage::MemberListPage(Setup setup, RowOfResult rowOfResult, QObject* parent)
    : RecordListPage(std::move(setup), parent), m_rowOfResult(std::move(rowOfResult)) {
    // Without its records the page has nothing to offer, after a next page as after the first.
    list()->setClosesOnFirstPageFailure(false);
    list()->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    // showsChips depends on both the chip selection and the loaded rows, so a change in either is
    // announced through the same signal.
    connect(list(), &ModuleListController::chipsChanged, this, &MemberListPage::hasRecordsChanged);
    connect(list()->model(), &presenter::RecordListModel::countChanged, this, &MemberListPage::hasRecordsChanged);
}

MemberListPage::~MemberListPage() = default;

QString MemberListPage::userId() {
    const auto& user = UserSMStore::instance()->current();
    return user ? user->id : QString();
}

QString MemberListPage::profilePath(const QString& segment) {
    // Both placeholders are filled in one pass, so a percent sign inside the id is not taken for a
    // placeholder. Id "42" and "donations" give "/u/42/profile/donations".
    return QStringLiteral("/u/%1/profile/%2").arg(userId(), segment);
}

bool MemberListPage::showsChips() const {
    const auto& chips = setup().chips;
    if (chips.isEmpty()) return false;
    if (hasRecords()) return true;
    const QStringList selected = list()->selectedLabels();
    // With an empty list the chips stay only if the first selected label differs from the first
    // chip of the first group. That selection may be why nothing is listed, and without the chips
    // it could not be changed.
    return !selected.isEmpty() && selected.first() != chips.first().chips.value(0).label;
}

QVariant MemberListPage::recordOf(const QVariantMap& row) const { return loadedRecordOf(row); }

QString MemberListPage::detailsLocation(const QString& id) const {
    // Segment "donations" and id "7" for user "42" give "/u/42/profile/donations/detalhes/7".
    return profilePath(setup().moduleSegment) + QStringLiteral("/detalhes/") + id;
}

QString MemberListPage::newLocation() const { return profilePath(setup().moduleSegment) + QStringLiteral("/new"); }

void MemberListPage::openHelp() { pushHelpCentre(this); }

void pushHelpCentre(presenter::PageController* page) {
    // Runs as a task of the calling page, but silently and without marking it busy, so the page
    // stays usable while the help page is open.
    page->run(
        []() -> QCoro::Task<void> {
            auto opening = navigatorKey()->pushForResult(QStringLiteral("/suporte/home"));
            co_await std::move(opening);
        },
        {.presentation = presenter::ErrorSink::Presentation::Silent, .setsBusy = false});
}

// A bool result is passed on as it is, and anything else is converted to a row first. Without a
// converter the row stays invalid, and an invalid row leaves the list untouched.
void MemberListPage::foldBackResult(const QVariant& result, const QVariant& openedId) {
    // The row made here keeps the typed record, so a later tap opens its details with it.
    const QVariant row = result.typeId() == QMetaType::Bool ? result
                         : m_rowOfResult                    ? m_rowOfResult(result)
                                                            : QVariant();
    if (row.isValid()) list()->foldBack(row, openedId);
}

}  // namespace velmar::member

#include "moc_member_list_page.cpp"
