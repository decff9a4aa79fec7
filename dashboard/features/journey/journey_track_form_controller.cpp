/*
 * Fills the track form from a record once and sends it back as a new track or an update.
 * setRecord() and load() share m_filled, which shuts out later records. load() keeps the track it
 * was given, and submit() and removeRecord() take from that copy the choice of request and the id.
 */
#include "dashboard/features/journey/journey_track_form_controller.h"

#include "dashboard/features/journey/journey_failures.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/journey_api.h"

namespace velmar::journey {

JourneyTrackFormController::JourneyTrackFormController(QObject* parent) : JourneyFormPage(parent) {}

void JourneyTrackFormController::setRecord(const QVariant& record) {
    if (!m_filled) RecordFormPage::setRecord(record);
}

bool JourneyTrackFormController::load(const QVariant& record) {
    // A repeated load leaves the typed fields alone and repeats the first answer: true for an
    // existing track, false for a new one.
    if (m_filled) return m_track.has_value();
    // Set before the type test, so a record that is not a track also counts as filled, and a track
    // arriving later does not replace the new form.
    m_filled = true;
    if (record.metaType() != QMetaType::fromType<JourneyTrack>()) return false;
    const JourneyTrack t = record.value<JourneyTrack>();
    m_track = t;
    m_title = t.title;
    m_description = t.description;
    // No cover is "" in the form; submit() turns "" back into an empty optional.
    m_cover = t.cover.value_or(QString());
    m_visibility = t.visibility;
    m_mustFollowOrder = t.mustFollowOrder;
    m_selfCompletion = t.selfCompletionAllowed;
    m_selfEnrollment = t.selfEnrollmentAllowed;
    return true;
}

QCoro::Task<QVariant> JourneyTrackFormController::submit() const {
    const JourneyTrackFields fields{.churchId = ChurchSMStore::instance()->currentId(),
                                    .cover = m_cover.isEmpty() ? std::nullopt : std::optional<QString>(m_cover),
                                    .description = m_description,
                                    .mustFollowOrder = m_mustFollowOrder,
                                    .selfCompletionAllowed = m_selfCompletion,
                                    .selfEnrollmentAllowed = m_selfEnrollment,
                                    .title = m_title,
                                    .visibility = m_visibility};
    if (!m_track)
        return presenter::storedRecord(
            withPrefix(QStringLiteral("Erro ao criar jornada: "), Api::journey().insertJourneyTrack(fields)));
    return presenter::storedRecord(withPrefix(QStringLiteral("Erro ao salvar jornada: "),
                                              Api::journey().updateJourneyTrack(m_track->id.value_or(QString()), fields)));
}

QCoro::Task<bool> JourneyTrackFormController::removeRecord() const {
    // Relies on removable(), which requires the track and its id.
    return withPrefix(QStringLiteral("Erro ao excluir jornada: "), Api::journey().deleteJourneyTrack(*m_track->id));
}

}  // namespace velmar::journey

#include "moc_journey_track_form_controller.cpp"
