#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::home {

struct Greeting {
    QString text;   // "Bom dia", "Boa tarde", "Boa noite"
    QString image;  // "day" or "night"
};
// 4 to 11 morning, 12 to 17 afternoon, otherwise night.
Greeting greetingFor(int hour);
// The text before the first blank; the whole name without one.
QString firstNameOf(const QString& name);

// The home's start tab: the greeting and the user's churches, page by page.
class HomeDashboardScreenState : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The churches loaded so far (Church maps, in reply order); empty while absent.
    Q_PROPERTY(QVariantList churches READ churches NOTIFY churchesChanged)
    // The first page has answered and no failure replaced it.
    Q_PROPERTY(bool loaded READ loaded NOTIFY churchesChanged)
    // The last first-page load failed: its message; "" otherwise.
    Q_PROPERTY(QString error READ error NOTIFY errorChanged)
    // The last page was full: another may follow.
    Q_PROPERTY(bool canLoadMore READ canLoadMore NOTIFY churchesChanged)
    Q_PROPERTY(bool loadingMore READ loadingMore NOTIFY loadingMoreChanged)
    Q_PROPERTY(QString greeting READ greeting NOTIFY greetingChanged)
    // Image beside the greeting: "day" or "night".
    Q_PROPERTY(QString greetingImage READ greetingImage NOTIFY greetingChanged)
    // The signed-in user's first name followed by "!".
    Q_PROPERTY(QString firstNameLine READ firstNameLine NOTIFY greetingChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY greetingChanged)

public:
    explicit HomeDashboardScreenState(QObject* parent = nullptr);

    QVariantList churches() const;
    const QList<Church>& churchRecords() const { return m_churches; }
    bool loaded() const { return m_loaded; }
    QString error() const { return m_error; }
    bool canLoadMore() const { return m_loaded && m_hasMore; }
    bool loadingMore() const { return m_loadingMore; }
    QString greeting() const { return greetingFor(m_hour).text; }
    QString greetingImage() const { return greetingFor(m_hour).image; }
    QString firstNameLine() const;
    QString userId() const;
    // Tests: the hour the greeting is worked out from.
    void setHour(int hour);

    // What the page does at creation: push set-up in the background, then the first page.
    Q_INVOKABLE void initState();
    // Loads the first page again; a reply to an earlier load is dropped.
    Q_INVOKABLE void callApi();
    // The next page, when the grid reaches its end or the user asks for more.
    Q_INVOKABLE void loadMore();
    // The error box's retry: the loading state shows, then callApi.
    Q_INVOKABLE void retry();

signals:
    void churchesChanged();
    void errorChanged();
    void loadingMoreChanged();
    void greetingChanged();
    // A load has finished (successfully or not): the pull-to-refresh stops.
    void loadFinished();

private:
    QCoro::Task<void> loadFirstPage();
    QCoro::Task<void> loadNextPage();
    void publishToSettings();
    void setLoadingMore(bool on);

    QList<Church> m_churches;
    bool m_loaded = false;
    bool m_hasMore = false;
    bool m_loadingMore = false;
    bool m_refreshing = false;
    QString m_error;
    int m_hour;
};

}  // namespace velmar::home
