#pragma once

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// The track form of the new-track page and of the "Detalhes" section of a track. A new track
// saves with the form giving way to a progress indicator; an edited one under the loading
// overlay. A save or a delete closes the route with the stored track (or true).
class JourneyTrackFormController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // The cover's address; "" without one (also while a new upload runs).
    Q_PROPERTY(QString cover MEMBER m_cover NOTIFY formChanged)
    Q_PROPERTY(bool visible MEMBER m_visible NOTIFY formChanged)
    Q_PROPERTY(bool mustFollowOrder MEMBER m_mustFollowOrder NOTIFY formChanged)
    Q_PROPERTY(bool selfCompletionAllowed MEMBER m_selfCompletion NOTIFY formChanged)
    Q_PROPERTY(bool selfEnrollmentAllowed MEMBER m_selfEnrollment NOTIFY formChanged)
    // A new track is being saved: the form is replaced by a progress indicator, "Salvar" is off.
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    // Editing an existing track (the delete action shows).
    Q_PROPERTY(bool editing READ editing NOTIFY formChanged)
    // The track to edit (a JourneyTrack); anything else is a new track (set before initState).
    Q_PROPERTY(QVariant track READ track WRITE setTrack NOTIFY trackChanged REQUIRED)

public:
    explicit JourneyTrackFormController(QObject* parent = nullptr);

    bool saving() const { return m_saving; }
    bool editing() const { return m_track.has_value(); }
    QVariant track() const { return m_given; }
    void setTrack(const QVariant& track);

    // Fills the form once from the track.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void saveTrack();
    // After the user confirmed the removal.
    Q_INVOKABLE void deleteTrack();

signals:
    void formChanged();
    void savingChanged();
    void trackChanged();

private:
    void setSaving(bool on);

    QVariant m_given;
    std::optional<JourneyTrack> m_track;
    QString m_title, m_description, m_cover;
    bool m_visible = true;
    bool m_mustFollowOrder = false;
    bool m_selfCompletion = false;
    bool m_selfEnrollment = false;
    bool m_saving = false;
    bool m_filled = false;
};

}  // namespace velmar::journey
