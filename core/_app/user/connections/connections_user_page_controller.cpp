/*
 * Loads the member's church links page by page and shows those of one status at a time. The base
 * class's list holds every loaded link; m_shown is a proxy over it that lets through the rows of
 * the chosen chip, so changing the chip asks the service for nothing. m_presence records which
 * statuses have turned up and decides which chips exist. Rows of the proxy and of the full list
 * are numbered differently, which openShown() has to translate.
 */
#include "core/_app/user/connections/connections_user_page_controller.h"

#include "core/_app/user/member/member_labels.h"

#include "core/features/apis/api.h"
#include "core/features/apis/people_api.h"
#include "core/shared/presenter/sections/section_rules.h"

#include <QRegularExpression>

namespace velmar::member {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
struct ConnectionFilter {
    const char* label;
    const char* status;
    const char* emptyText;
};
// The order is part of the contract: position i here is position i in m_presence and also the
// order of the chips. Moving, adding or removing an entry means changing the presence lists and
// the loops up to 4 with it.
constexpr ConnectionFilter kConnectionFilters[] = {
    {"Aprovados", "accepted",
     "Ainda não há conexões aprovadas entre você e uma igreja. Assim que houver, você verá todas aqui."},
    {"Pendentes", "pending",
     "Ainda não há conexões pendentes entre você e uma igreja. Assim que houver, você verá todas aqui."},
    {"Negados", "denied",
     "Ainda não há conexões negadas entre você e uma igreja. Assim que houver, você verá todas aqui."},
    {"Cancelados", "cancelled",
     "Ainda não há conexões canceladas entre você e uma igreja. Assim que houver, você verá todas aqui."},
};
// Used both for the request and as the list's pageSize; the two must agree for paging to work out.
constexpr int kConnectionPage = 60;

const ConnectionFilter* connectionFilterOf(const QString& label) {
    for (const auto& f : kConnectionFilters)
        if (label == QString::fromUtf8(f.label)) return &f;
    // An unknown label gives null, which callers must check before reading the entry.
    return nullptr;
}

QCoro::Task<PageResult> fetchMemberConnections(PageRequest request) {
    auto call = Api::people().connectionsByUser(kConnectionPage, request.offset);
    const ListResponse<People> page = co_await std::move(call);
    co_return memberPage(page, &ConnectionsUserPageController::rowOf);
}
}  // namespace

ConnectionsUserPageController::ConnectionsUserPageController(QObject* parent)
    : MemberListPage({.moduleSegment = QStringLiteral("connections"),
                      .fetch = fetchMemberConnections,
                      .pageSize = kConnectionPage},
                     memberRowsOf<People>(&rowOf), parent),
      m_shown(new QSortFilterProxyModel(this)) {
    // The full list, whatever the filter; the presence flags are computed from it and not from the
    // filtered rows.
    presenter::RecordListModel* all = list()->model();
    // The roles exist before the first row, so the filter can name its role.
    all->setRoleKeys(json::toVariant(People{}.toMap()).toMap().keys() +
                     QStringList{QStringLiteral("churchDisplayName"), QStringLiteral("showsLogo"), QStringLiteral("statusLine")});
    m_shown->setSourceModel(all);
    // Looks up the role number by its name. QHash::key() returns 0 for a name it does not find, so
    // the role keys must be set before this line.
    m_shown->setFilterRole(all->roleNames().key(QByteArrayLiteral("status")));
    // Applies the default "Aprovados" to the proxy, which would otherwise let every status
    // through.
    filterPeople(m_filter);
    connect(list(), &presenter::PagedListController::pageLoaded, this, [this](int offset, int) {
        // Offset 0 means the list starts over, so the flags are cleared and then raised again from
        // the rows now in the model. Any later page can only add chips.
        if (offset == 0) m_presence = {false, false, false, false};
        raisePresence();
    });
    // A link can change status in place, for example from pending to cancelled, which calls for a
    // chip that was not there before.
    connect(all, &QAbstractItemModel::dataChanged, this, &ConnectionsUserPageController::raisePresence);
    connect(all, &QAbstractItemModel::rowsInserted, this, &ConnectionsUserPageController::raisePresence);
    // Both directions matter: the first row to arrive hides the empty text and the last one to
    // leave brings it back.
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(m_shown, signal, this, &ConnectionsUserPageController::shownChanged);
    connect(m_shown, &QAbstractItemModel::modelReset, this, &ConnectionsUserPageController::shownChanged);
    connect(list(), &presenter::ModuleListController::loadedChanged, this, &ConnectionsUserPageController::shownChanged);
}

QVariant ConnectionsUserPageController::rowOf(const People& link) {
    return memberRow(link, {{QStringLiteral("churchDisplayName"), presenter::sections::capitalizeEachWord(link.church.name)},
                            {QStringLiteral("showsLogo"), connectionShowsLogo(link.church)},
                            {QStringLiteral("statusLine"), connectionStatusLine(link)}});
}

QVariantList ConnectionsUserPageController::chips() const {
    QVariantList out;
    for (int i = 0; i < 4; ++i) {
        // With presence {true, false, true, false} the result is "Aprovados" and "Negados". If the
        // current filter's own status is absent, no chip is marked as selected.
        if (!m_presence.at(i)) continue;
        const QString label = QString::fromUtf8(kConnectionFilters[i].label);
        out.append(QVariantMap{{QStringLiteral("label"), label}, {QStringLiteral("selected"), label == m_filter}});
    }
    return out;
}

bool ConnectionsUserPageController::showsEmpty() const {
    // All three are needed: without the first two the empty text would show while rows are still
    // on their way.
    return list()->loaded() && !list()->model()->loading() && m_shown->rowCount() == 0;
}

QString ConnectionsUserPageController::filterEmptyText() const {
    const ConnectionFilter* f = connectionFilterOf(m_filter);
    return f ? QString::fromUtf8(f->emptyText) : QString();
}

void ConnectionsUserPageController::filterPeople(const QString& label) {
    const ConnectionFilter* f = connectionFilterOf(label);
    // An unknown label keeps the current filter and raises no signal.
    if (!f) return;
    m_filter = label;
    // The status is escaped and tied to the start of the text: "Pendentes" becomes "^pending".
    m_shown->setFilterRegularExpression(
        QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(QString::fromLatin1(f->status)))));
    emit filterChanged();
    emit shownChanged();
}

void ConnectionsUserPageController::openShown(int shownRow) {
    // If the first accepted link is row 3 of the full list, shown row 0 maps to 3, and that is the
    // number open() needs. A row outside the proxy maps to an invalid index and nothing opens.
    const QModelIndex at = m_shown->mapToSource(m_shown->index(shownRow, 0));
    if (at.isValid()) open(at.row());
}

void ConnectionsUserPageController::raisePresence() {
    const presenter::RecordListModel* all = list()->model();
    bool changed = false;
    // Scans every loaded row but only ever raises flags, so a chip stays when its last link
    // changes status. The signal goes out once at the end, and only if a flag was raised.
    for (int row = 0; row < all->count(); ++row) {
        const QString status = all->get(row).value(QStringLiteral("status")).toString();
        for (int i = 0; i < 4; ++i) {
            if (status == QLatin1String(kConnectionFilters[i].status) && !m_presence.at(i)) {
                m_presence[i] = true;
                changed = true;
            }
        }
    }
    if (changed) emit filterChanged();
}

}  // namespace velmar::member

#include "moc_connections_user_page_controller.cpp"
