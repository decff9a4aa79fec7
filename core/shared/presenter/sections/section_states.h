#pragma once

#include "core/features/church/domain/entities/church.h"
#include "core/features/schedule/domain/entities/schedule.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace velmar::presenter::sections {

// A church map as the record; none when it does not read as one.
std::optional<Church> churchOf(const QVariantMap& map);

// Which record a dashboard card opens: the stored copy of the same church when the user sees
// other churches and the card's copy is older than the stored one; otherwise the card's own.
Church dashboardChoice(const Church& card, const QVariantList& storedChurches, bool showOtherChurches);
// The church a dashboard card shows: the open church's values over the card's while both
// name the same church.
QVariantMap dashboardShown(const QVariantMap& card, const QVariantMap& current);

// Where opening a church leads: {location: "/igreja/<id>", record: the Church}.
QVariantMap churchNavigation(const Church& church);
// What pressing a church card does to the stores, then {location, record} for the navigation;
// {} when the church is not available (the card is disabled then).
// A card of a list: the church colour (when the theme follows churches), the current church.
QVariantMap openFromList(const Church& church);
// A card of the user's links: the current church only.
QVariantMap openLinked(const Church& church);
// The home dashboard's card: sections cleared, the freshest copy made current, its colour.
QVariantMap openFromDashboard(const Church& card);

// The three lines of a schedule's card: {dayText, nameText, periodText}.
QVariantMap scheduleTexts(const Schedule& schedule);

// The verse of the day box: hidden until a verse with text arrives; failures leave it hidden.
class VerseBoxState : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // {reference, text, copyright}; empty until it arrives.
    Q_PROPERTY(QVariantMap verse READ verse NOTIFY changed)
    // True once a verse with text is here; never false again.
    Q_PROPERTY(bool visible READ isVisible NOTIFY changed)
public:
    explicit VerseBoxState(QObject* parent = nullptr) : PageController(parent) {}
    QVariantMap verse() const { return m_verse; }
    bool isVisible() const { return m_visible; }
    Q_INVOKABLE void callApi();
signals:
    void changed();
private:
    QVariantMap m_verse;
    bool m_visible = false;
};

// The churches list: the first 80 churches; a failure gives an empty list.
class LVC01State : public PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList churches READ churches NOTIFY changed)
    // False until the request ended (either way).
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
public:
    explicit LVC01State(QObject* parent = nullptr) : PageController(parent) {}
    QVariantList churches() const { return m_maps; }
    bool loaded() const { return m_loaded; }
    Q_INVOKABLE void load();
    // The card at index (showing the church with id) was pressed: openFromList of that church;
    // {} when the list no longer has it there.
    Q_INVOKABLE QVariantMap open(int index, const QString& id) const;
signals:
    void changed();
private:
    QList<Church> m_churches;
    QVariantList m_maps;
    bool m_loaded = false;
};

// The open church's schedules (first 60); a failure leaves the strip empty.
class LHWS01State : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // Each schedule's map plus {dayText, nameText, periodText} for its card.
    Q_PROPERTY(QVariantList schedules READ schedules NOTIFY changed)
public:
    explicit LHWS01State(QObject* parent = nullptr) : PageController(parent) {}
    QVariantList schedules() const { return m_schedules; }
    Q_INVOKABLE void load();
signals:
    void changed();
private:
    QVariantList m_schedules;
};

// The signed-in user's church links, three at a time; a failure shows the error dialog.
class MyChurchBoxState : public PageController {
    Q_OBJECT
    QML_ELEMENT
    // People maps, each with its `church`.
    Q_PROPERTY(QVariantList connections READ connections NOTIFY changed)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY changed)
    // Pages loaded so far.
    Q_PROPERTY(int page READ page NOTIFY changed)
public:
    static constexpr int kPageSize = 3;
    explicit MyChurchBoxState(QObject* parent = nullptr) : PageController(parent) {}
    QVariantList connections() const { return m_connections; }
    bool isLoading() const { return m_loading; }
    int page() const { return m_page; }
    Q_INVOKABLE void load();
    // The card at index (showing the church with id) was pressed: openLinked of that link's
    // church; {} when the list no longer has it there.
    Q_INVOKABLE QVariantMap open(int index, const QString& id) const;
signals:
    void changed();
private:
    QVariantList m_connections;
    QList<Church> m_churches;  // each link's church, row for row ("" id when it came without one)
    bool m_loading = false;
    int m_page = 0;
};

// What a church card shows of the open church.
class ChurchCards : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The open church's map (ChurchSMStore.current).
    Q_PROPERTY(QVariantMap current READ current NOTIFY currentChanged)
    // Its id alone ("" when none is open): a card compares it before it asks for shown().
    Q_PROPERTY(QString currentId READ currentId NOTIFY currentChanged)
public:
    explicit ChurchCards(QObject* parent = nullptr);
    QVariantMap current() const;
    QString currentId() const;
    Q_INVOKABLE QVariantMap shown(const QVariantMap& card, const QVariantMap& current) const {
        return dashboardShown(card, current);
    }
signals:
    void currentChanged();
};

// The settings the sections follow.
class SectionSettings : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool dataSavingMode READ dataSavingMode NOTIFY dataSavingModeChanged)
public:
    explicit SectionSettings(QObject* parent = nullptr);
    bool dataSavingMode() const;
    // "Explore other places": forget the chosen address.
    Q_INVOKABLE void clearAddress() const;
signals:
    void dataSavingModeChanged();
};

// The verse view's copy and share.
class VerseActions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit VerseActions(QObject* parent = nullptr) : QObject(parent) {}
    Q_INVOKABLE void copy(const QString& reference, const QString& text) const;
    Q_INVOKABLE void share(const QString& reference, const QString& text);
};

}  // namespace velmar::presenter::sections
