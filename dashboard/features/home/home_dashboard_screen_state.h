#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/shared/presenter/state/paged_list_controller.h"

#include <QQmlParserStatus>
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

// The home's start tab: the greeting and the user's churches, page by page. Made by the page,
// it asks for the churches at once, while the rest of the page is still being built, so the
// answer can be in by the page's first frame: the cards, with no spinner frame before them.
class HomeDashboardScreenState : public presenter::PageController, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ELEMENT
    // The user's churches (Church maps, in reply order), 24 a page; a failed refresh keeps them.
    Q_PROPERTY(velmar::presenter::PagedListController* churches READ churches CONSTANT)
    Q_PROPERTY(QString greeting READ greeting NOTIFY greetingChanged)
    // Image beside the greeting: "day" or "night".
    Q_PROPERTY(QString greetingImage READ greetingImage NOTIFY greetingChanged)
    // The signed-in user's first name followed by "!".
    Q_PROPERTY(QString firstNameLine READ firstNameLine NOTIFY greetingChanged)
    Q_PROPERTY(QString userId READ userId NOTIFY greetingChanged)

public:
    explicit HomeDashboardScreenState(QObject* parent = nullptr);

    presenter::PagedListController* churches() const { return m_churches; }
    QString greeting() const { return greetingFor(m_hour).text; }
    QString greetingImage() const { return greetingFor(m_hour).image; }
    QString firstNameLine() const;
    QString userId() const;
    // Tests: the hour the greeting is worked out from.
    void setHour(int hour);

    // What the page does at creation: push set-up in the background, then the first page
    // (unless the page's making already asked for it).
    Q_INVOKABLE void initState();
    // Pull-to-refresh: the first page again; the cards shown stay until it answers.
    Q_INVOKABLE void callApi();
    // The card of row (showing the church with id) was pressed: sections cleared, the freshest
    // copy made current; {location, record} for the navigation, {} when the row no longer holds
    // that church.
    Q_INVOKABLE QVariantMap openChurch(int row, const QString& id) const;

    void classBegin() override;
    void componentComplete() override {}

signals:
    void greetingChanged();

private:
    void askForChurches();
    void publishToSettings();

    presenter::PagedListController* m_churches;
    int m_hour;
    bool m_askedAtCreation = false;
};

}  // namespace velmar::home
