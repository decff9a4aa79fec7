#include "core/_app/user/member/member_list_page.h"

#include "core/shared/stores/user_sm_store.h"
#include "core/shared/configs/globals.h"

namespace velmar::member {

using presenter::ModuleListController;

MemberListPage::MemberListPage(Setup setup, QObject* parent) : PageController(parent), m_setup(std::move(setup)) {
    m_list = new ModuleListController(m_setup.pageSize, m_setup.fetch, m_setup.chips, this);
    // Without its records the page has nothing to offer, after a next page as after the first.
    m_list->setClosesOnFirstPageFailure(false);
    m_list->setErrorPresentation(Presentation::Dialog, {.closesPage = true, .owner = this});
    connect(m_list, &ModuleListController::chipsChanged, this, &MemberListPage::emptyTextChanged);
    connect(m_list, &ModuleListController::chipsChanged, this, &MemberListPage::hasRecordsChanged);
    connect(m_list->model(), &presenter::RecordListModel::countChanged, this, &MemberListPage::hasRecordsChanged);
}

MemberListPage::~MemberListPage() = default;

QString MemberListPage::userId() {
    const auto& user = UserSMStore::instance()->current();
    return user ? user->id : QString();
}

QString MemberListPage::profilePath(const QString& segment) {
    return QStringLiteral("/u/%1/profile/%2").arg(userId(), segment);
}

QString MemberListPage::emptyText() const {
    const QStringList selected = m_list->selectedLabels();
    if (selected.isEmpty() || m_setup.chips.isEmpty()) return m_setup.emptyTexts.value(0);
    const auto& chips = m_setup.chips.first().chips;
    for (qsizetype i = 0; i < chips.size(); ++i)
        if (chips[i].label == selected.first()) return m_setup.emptyTexts.value(i);
    return m_setup.emptyTexts.value(0);
}

bool MemberListPage::showsChips() const {
    if (m_setup.chips.isEmpty()) return false;
    if (hasRecords()) return true;
    const QStringList selected = m_list->selectedLabels();
    return !selected.isEmpty() && selected.first() != m_setup.chips.first().chips.value(0).label;
}

void MemberListPage::open(int row) {
    const QVariantMap map = m_list->model()->get(row);
    if (map.isEmpty()) return;
    const QVariant id = map.value(m_list->model()->idKey());
    openAndFold(profilePath(m_setup.segment) + QStringLiteral("/detalhes/") + id.toString(),
                m_list->model()->recordAt(row), id);
}

void MemberListPage::openHelp() { pushHelpCentre(this); }

void pushHelpCentre(presenter::PageController* page) {
    page->run(
        []() -> QCoro::Task<void> {
            auto opening = navigatorKey()->pushForResult(QStringLiteral("/suporte/home"));
            co_await std::move(opening);
        },
        {.presentation = presenter::ErrorSink::Presentation::Silent, .setsBusy = false});
}

void MemberListPage::openAndFold(const QString& location, const QVariant& record, const QVariant& openedId) {
    run(
        [this, location, record, openedId]() -> QCoro::Task<void> {
            QPointer<MemberListPage> self(this);
            auto opening = navigatorKey()->pushForResult(location, record);
            const QVariant result = co_await std::move(opening);
            if (!self) co_return;
            foldBackResult(result, openedId);
        },
        {.setsBusy = false});
}

void MemberListPage::foldBackResult(const QVariant& result, const QVariant& openedId) {
    if (result.typeId() == QMetaType::Bool) {
        m_list->foldBack(result, openedId);
        return;
    }
    if (!m_setup.rowOfResult) return;
    const QVariant row = m_setup.rowOfResult(result);
    if (row.isValid()) m_list->foldBack(row, openedId);
}

}  // namespace velmar::member

#include "moc_member_list_page.cpp"
