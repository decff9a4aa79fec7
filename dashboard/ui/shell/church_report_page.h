#pragma once

#include "core/shared/presenter/state/page_controller.h"
#include "dashboard/ui/shell/own_route.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

namespace velmar::dashboard {

// The reports page of a church module: a period (a default one when the page opens, then the
// range the user picks), one report loaded for it, and the error dialog after which the page
// leaves when it stands on its own route. A domain's controller says how a period's report is fetched and kept.
class ChurchReportPage : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the church modules' report page controllers")
    // A report arrived (the period pill reacts only then).
    Q_PROPERTY(bool loaded READ loaded NOTIFY reportChanged)
    // "dd/MM/yyyy - dd/MM/yyyy".
    Q_PROPERTY(QString periodText READ periodText NOTIFY periodChanged)
    Q_PROPERTY(QDate startDate READ startDate NOTIFY periodChanged)
    Q_PROPERTY(QDate endDate READ endDate NOTIFY periodChanged)
public:
    bool loaded() const { return m_loaded; }
    QString periodText() const;
    QDate startDate() const { return m_start.date(); }
    QDate endDate() const { return m_end.date(); }
    const QDateTime& start() const { return m_start; }
    const QDateTime& end() const { return m_end; }

    // The page's start: the default period, then its report (no overlay: the placeholder shows).
    Q_INVOKABLE void initState();
    // A confirmed range: its days at 00:00, the loading overlay, the report again; the one on
    // screen stays until the new one arrives.
    Q_INVOKABLE void choosePeriod(const QDate& start, const QDate& end);
    // Tests: the clock the default period reads.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

    // A count card as the pages read it: {label, value, icon, tone}.
    static QVariantMap countCard(const char* label, const QString& value, const char* icon, const char* tone);

signals:
    void reportChanged();
    void periodChanged();

protected:
    // Fetches the report of a period and answers how to keep it; what it answers is applied only
    // while the page exists and no newer period was asked for.
    using Apply = std::function<void()>;
    // `pageType`: the page's QML type, which tells whether the page stands on its own route.
    ChurchReportPage(const QString& pageType, QObject* parent) : PageController(parent), m_ownRoute(pageType) {}
    virtual QCoro::Task<Apply> fetch(QDateTime start, QDateTime end) = 0;
    // The period a page opens on: the first day of the previous month (January: of this one) to now.
    virtual std::pair<QDateTime, QDateTime> defaultPeriod(const QDateTime& now) const;

private:
    void load(bool overlay);
    void restoreShownPeriod();

    QDateTime m_start;
    QDateTime m_end;
    // The period of the report on screen (valid once one has loaded).
    QDateTime m_shownStart;
    QDateTime m_shownEnd;
    bool m_loaded = false;
    std::function<QDateTime()> m_clock;
    const OwnRoute m_ownRoute;
};

}  // namespace velmar::dashboard
