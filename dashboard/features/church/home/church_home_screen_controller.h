#pragma once

#include "core/features/module/presenter/module_actions.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QDateTime>
#include <QVariantList>
#include <QVariantMap>

#include <functional>

namespace velmar::church_home {

// The church home's content: loads the church's dashboard sections into the settings store,
// decides which blocks and quick links show, and starts the welcome tour for a new church.
class ChurchHomeScreenController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The loaded sections (section maps); empty before the first load.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY sectionsChanged)
    // A load has succeeded at least once.
    Q_PROPERTY(bool sectionsLoaded READ sectionsLoaded NOTIFY sectionsChanged)
    // The last load's failure text; "" when there is none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY errorTextChanged)
    // The loaded sections grant editing the church: the church card opens the editor.
    Q_PROPERTY(bool canEditChurch READ canEditChurch NOTIFY sectionsChanged)
    // {title, route, icon, selected, tourTarget} of the chips the user may use, in order.
    Q_PROPERTY(QVariantList quickLinks READ quickLinks NOTIFY sectionsChanged)
    // The progress block: the store holds sections and the six profile facts are not all set.
    Q_PROPERTY(bool showProgressBlock READ showProgressBlock NOTIFY storesChanged)
    // The restricted-access card: the sections were loaded and there are none.
    Q_PROPERTY(bool showNoPermissionCard READ showNoPermissionCard NOTIFY sectionsChanged)
    // The "Menu" button exists: the sections were loaded and there are some.
    Q_PROPERTY(bool showMenuButton READ showMenuButton NOTIFY sectionsChanged)
    // The "Menu" button is out (scrolling towards later content tucks it away).
    Q_PROPERTY(bool menuShown READ menuShown NOTIFY menuShownChanged)
    // A user is signed in (otherwise the page shows the private-profile view).
    Q_PROPERTY(bool signedIn READ signedIn NOTIFY storesChanged)
    // {name, username, logo ("" unless at least 7 characters), visible} of the current church.
    Q_PROPERTY(QVariantMap church READ church NOTIFY storesChanged)
public:
    explicit ChurchHomeScreenController(QObject* parent = nullptr);

    const QVariantList& sections() const { return m_sections.maps(); }
    bool sectionsLoaded() const { return m_loaded; }
    const QString& errorText() const { return m_error; }
    bool canEditChurch() const;
    QVariantList quickLinks() const;
    bool showProgressBlock() const;
    bool showNoPermissionCard() const { return m_loaded && m_sections.isEmpty(); }
    bool showMenuButton() const { return m_loaded && !m_sections.isEmpty(); }
    bool menuShown() const { return m_menuShown; }
    bool signedIn() const;
    QVariantMap church() const;

    // What the screen does when it opens: the church colour, an empty section list, the load.
    Q_INVOKABLE void start();
    // Loads the sections (start, pull-to-refresh, retry).
    Q_INVOKABLE void callApi();
    // One scroll step by the user: positive towards later content.
    Q_INVOKABLE void userScrolled(double delta);
    // A module of the shown sections was pressed (by its id); false when none has the id any more.
    Q_INVOKABLE bool openModule(const QString& id) { return m_sections.open(id, this); }
    // A route of the church area with the current church's id.
    Q_INVOKABLE QString path(const QString& route) const;

    // Tests: the clock the creation-time check reads.
    void setClock(std::function<QDateTime()> clock) { m_clock = std::move(clock); }

signals:
    void sectionsChanged();
    void errorTextChanged();
    void menuShownChanged();
    void storesChanged();
    // A church created a moment ago: play the confetti and walk through these steps
    // ({target, text, radius}).
    void celebrate(const QVariantList& steps);

private:
    void setError(const QString& text);

    modules::ShownSections m_sections;
    bool m_loaded = false;
    QString m_error;
    bool m_menuShown = true;
    std::function<QDateTime()> m_clock;
};

}  // namespace velmar::church_home
