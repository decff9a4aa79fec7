#pragma once

#include "core/features/journey/domain/entities/journey_records.h"
#include "dashboard/features/journey/journey_form_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::journey {

// The track form of the new-track page and of the "Detalhes" section of a track (its record: the
// JourneyTrack; anything else is a new track). A save or a delete closes the route with the
// stored track (or true). The visibility is the base's publish switch.
class JourneyTrackFormController : public JourneyFormPage {
    Q_OBJECT
    QML_ELEMENT
    // The cover's address; "" without one (also while a new upload runs).
    Q_PROPERTY(QString cover MEMBER m_cover NOTIFY formChanged)
    Q_PROPERTY(bool mustFollowOrder MEMBER m_mustFollowOrder NOTIFY formChanged)
    Q_PROPERTY(bool selfCompletionAllowed MEMBER m_selfCompletion NOTIFY formChanged)
    Q_PROPERTY(bool selfEnrollmentAllowed MEMBER m_selfEnrollment NOTIFY formChanged)

public:
    explicit JourneyTrackFormController(QObject* parent = nullptr);

    // Filled once: a later record leaves the form as it is, so what was typed stays across
    // section switches.
    void setRecord(const QVariant& record) override;

protected:
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    bool removable() const override { return m_track && m_track->id; }

private:
    std::optional<JourneyTrack> m_track;
    QString m_cover;
    bool m_mustFollowOrder = false;
    bool m_selfCompletion = false;
    bool m_selfEnrollment = false;
    bool m_filled = false;
};

}  // namespace velmar::journey
