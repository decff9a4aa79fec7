#pragma once

#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>

#include <chrono>

namespace velmar::payment_wizard {

// "/auth/church/bank-account/list-banks": the Brazilian banks from the outside bank-list
// service, searchable; when they cannot be fetched, the bank's number typed by hand. Closes
// with {"number", "name"} or {"number"}.
class ListBanksPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // True until the fetch ends either way.
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    // The fetch failed: the manual entry shows instead of the list.
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString search READ search WRITE setSearch NOTIFY changed)
    // The banks the search keeps: {"code", "name", "number"}.
    Q_PROPERTY(QVariantList banks READ banks NOTIFY changed)
    // Digits typed by hand, at most three.
    Q_PROPERTY(QString manualNumber READ manualNumber WRITE setManualNumber NOTIFY changed)
public:
    // How long the whole list may take to arrive before the manual entry shows.
    static constexpr std::chrono::milliseconds kDeadline{15000};
    // The most the list may weigh: some hundred banks are tens of KiB; more is not the list.
    static constexpr qint64 kMaxBytes = 2LL * 1024 * 1024;
    // Tests: the deadline of the fetches that start from now on (kDeadline by default).
    static void setDeadline(std::chrono::milliseconds deadline);

    using PageController::PageController;
    bool loading() const { return m_loading; }
    bool failed() const { return m_failed; }
    QString search() const { return m_search; }
    void setSearch(const QString& text);
    QVariantList banks() const { return m_shown; }
    QString manualNumber() const { return m_manual; }
    void setManualNumber(const QString& text);

    // Fetches the list once for this opening.
    Q_INVOKABLE void callApi();
    // The answer for a tapped row, or for the typed number.
    Q_INVOKABLE QVariantMap pick(int index) const;
    Q_INVOKABLE QVariantMap manualAnswer() const;

signals:
    void changed();

private:
    bool m_loading = true;
    bool m_failed = false;
    QString m_search, m_manual;
    QVariantList m_all, m_shown;
};

}  // namespace velmar::payment_wizard
