#pragma once

#include "dashboard/features/journey/ordered_list_controller.h"

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// The details page of a track: its sections and the track they share. A navigation that
// brought no track goes to the journey list instead.
class JourneyTrackDetailsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The section shown: 0 "Detalhes" (the start), 1 "Etapas", 2 "Participantes", 3 "Relatórios".
    Q_PROPERTY(int selectedIndex MEMBER m_selectedIndex NOTIFY selectedIndexChanged)
    // The navigation's record (set before initState).
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // The track the page was opened with, as the navigation carried it; invalid without one.
    Q_PROPERTY(QVariant track READ track NOTIFY trackChanged)
public:
    explicit JourneyTrackDetailsPageController(QObject* parent = nullptr);
    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);
    QVariant track() const { return m_track; }
    // Takes the record; false (and the journey list replaces the page) without a track.
    Q_INVOKABLE bool initState();

signals:
    void recordChanged();
    void selectedIndexChanged();
    void trackChanged();

private:
    QVariant m_record;
    QVariant m_track;
    int m_selectedIndex = 0;
};

// The "Etapas" section: the track's stages, and the pages that add and edit them.
class JourneyTrackStagesPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The details page's track (set before initState).
    Q_PROPERTY(QVariant track READ track WRITE setTrack NOTIFY trackChanged REQUIRED)
    Q_PROPERTY(velmar::journey::OrderedListController* stages READ stages CONSTANT)
public:
    explicit JourneyTrackStagesPageController(QObject* parent = nullptr);
    QVariant track() const { return m_given; }
    void setTrack(const QVariant& track);
    OrderedListController* stages() const { return m_stages; }

    // The first stages, once the track is a JourneyTrack.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void addStage();
    Q_INVOKABLE void editStage(int row, const QString& id);
    // "1 passo", "3 passos"; a stage without a step list counts 0.
    Q_INVOKABLE static QString stepsText(const QVariant& steps);

signals:
    void trackChanged();

private:
    QVariant m_given;
    std::optional<JourneyTrack> m_track;
    OrderedListController* m_stages;
};

// The "Participantes" section: the track's participants' progress, 30 a page, kept in its state.
class JourneyTrackParticipantsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The details page's track (set before initState).
    Q_PROPERTY(QVariant track READ track WRITE setTrack NOTIFY trackChanged REQUIRED)
    Q_PROPERTY(velmar::presenter::PagedListController* participants READ participants CONSTANT)
public:
    static constexpr int kPageSize = 30;
    explicit JourneyTrackParticipantsPageController(QObject* parent = nullptr);
    QVariant track() const { return m_given; }
    void setTrack(const QVariant& track);
    presenter::PagedListController* participants() const { return m_participants; }
    // The first participants, once the track is a JourneyTrack.
    Q_INVOKABLE void initState();

signals:
    void trackChanged();

private:
    QVariant m_given;
    QString m_trackId;
    presenter::PagedListController* m_participants;
};

}  // namespace velmar::journey
