/*
 * Backs a QML page with one list built in the constructor; refresh and loadMore are dropped while
 * its model loads, so a restart and a further page are not asked for on top of a running fetch.
 */
#include "dashboard/features/account/payables_list_page_controller.h"

#include "dashboard/features/account/payables_list.h"

namespace velmar::dashboard {

PayablesListPageController::PayablesListPageController(QObject* parent)
    : PageController(parent),
      m_list(account::makePayablesList(this, {QStringLiteral("waiting_funds"), QStringLiteral("2024-08-13"),
                                              account::PayablesQuery::DateBy::payment})) {}

void PayablesListPageController::refresh() {
    if (!m_list->model()->loading()) m_list->restart();
}

void PayablesListPageController::loadMore() {
    if (!m_list->model()->loading()) m_list->fetchMore();
}

// QML sees the empty QVariant as undefined.
QVariant PayablesListPageController::payableAt(int row) const {
    const auto p = account::payableAt(m_list, row);
    return p ? QVariant::fromValue(*p) : QVariant();
}

}  // namespace velmar::dashboard

#include "moc_payables_list_page_controller.cpp"
