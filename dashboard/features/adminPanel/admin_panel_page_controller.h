#pragma once

#include "core/features/adminPanel/domain/entities/admin_dashboard_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace velmar::adminpanel {

// "Dashboard Administrativo": the platform's statistics for the 30 days before the page opened.
// Refresh and "Tentar Novamente" load the same range again; the newest load wins.
class AdminPanelPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY stateChanged)
    // The last load's failure; "" when it succeeded.
    Q_PROPERTY(QString errorMessage READ errorMessage NOTIFY stateChanged)
    Q_PROPERTY(bool hasData READ hasData NOTIFY stateChanged)
    // Everything the eight sections show, built from the last good reply; a missing part is
    // null so that only its body is left out.
    Q_PROPERTY(QVariantMap sections READ sections NOTIFY stateChanged)
public:
    using Clock = std::function<QDateTime()>;

    explicit AdminPanelPageController(QObject* parent = nullptr);
    // Tests fix the clock; the range is taken from it at construction.
    explicit AdminPanelPageController(Clock clock, QObject* parent = nullptr);

    bool isLoading() const { return m_loading; }
    QString errorMessage() const { return m_error; }
    bool hasData() const { return m_data.has_value(); }
    QVariantMap sections() const { return m_sections; }
    const std::optional<AdminDashboardEntity>& dashboardData() const { return m_data; }

    Q_INVOKABLE void initState() { loadDashboardData(); }
    Q_INVOKABLE void loadDashboardData();
    // The recent-feedback item at `index` as the details page shows it.
    Q_INVOKABLE QVariantMap feedbackAt(int index) const;

    // The sections' data of one reply (the page binds to it).
    static QVariantMap buildSections(const AdminDashboardEntity& data);

signals:
    void stateChanged();

private:
    Clock m_clock;
    QDateTime m_startDate;
    QDateTime m_endDate;
    bool m_loading = false;
    QString m_error;
    std::optional<AdminDashboardEntity> m_data;
    QVariantMap m_sections;
};

}  // namespace velmar::adminpanel
