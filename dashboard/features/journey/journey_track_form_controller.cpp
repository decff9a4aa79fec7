#include "dashboard/features/journey/journey_track_form_controller.h"

#include "dashboard/features/journey/journey_failures.h"
#include "dashboard/features/journey/journey_form_rules.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/journey_api.h"
#include "core/shared/configs/globals.h"

namespace velmar::journey {

JourneyTrackFormController::JourneyTrackFormController(QObject* parent) : PageController(parent) {}

void JourneyTrackFormController::setTrack(const QVariant& track) {
    m_given = track;
    emit trackChanged();
}

void JourneyTrackFormController::initState() {
    if (m_filled) return;  // filled once; what was typed stays across section switches
    m_filled = true;
    if (m_given.metaType() != QMetaType::fromType<JourneyTrack>()) return;
    const JourneyTrack t = m_given.value<JourneyTrack>();
    m_track = t;
    m_title = t.title;
    m_description = t.description;
    m_cover = t.cover.value_or(QString());
    m_visible = t.visibility;
    m_mustFollowOrder = t.mustFollowOrder;
    m_selfCompletion = t.selfCompletionAllowed;
    m_selfEnrollment = t.selfEnrollmentAllowed;
    emit formChanged();
}

void JourneyTrackFormController::setSaving(bool on) {
    if (m_saving == on) return;
    m_saving = on;
    emit savingChanged();
}

void JourneyTrackFormController::saveTrack() {
    if (const auto missing = missingTitleOrDescription(m_title, m_description)) {
        presenter::ErrorSink::instance()->showError(*missing, checkDialog());
        return;
    }
    const JourneyTrackFields fields{.churchId = ChurchSMStore::instance()->currentId(),
                                    .cover = m_cover.isEmpty() ? std::nullopt : std::optional<QString>(m_cover),
                                    .description = m_description,
                                    .mustFollowOrder = m_mustFollowOrder,
                                    .selfCompletionAllowed = m_selfCompletion,
                                    .selfEnrollmentAllowed = m_selfEnrollment,
                                    .title = m_title,
                                    .visibility = m_visible};
    if (!m_track) {
        setSaving(true);
        run(
            [this, fields](presenter::RequestGuard guard) -> QCoro::Task<void> {
                auto inserting = withPrefix(QStringLiteral("Erro ao criar jornada: "), Api::journey().insertJourneyTrack(fields));
                const JourneyTrack created = co_await guard(std::move(inserting));
                navigatorKey()->popWithResult(QVariant::fromValue(created));  // saving stays: the page goes
            },
            RunOptions{.onError = [this](const QString&) { setSaving(false); }, .dialog = checkDialog()});
        return;
    }
    const QString id = m_track->id.value_or(QString());
    run(
        [id, fields](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto updating = withPrefix(QStringLiteral("Erro ao salvar jornada: "), Api::journey().updateJourneyTrack(id, fields));
            const JourneyTrack stored = co_await guard(std::move(updating));
            navigatorKey()->popWithResult(QVariant::fromValue(stored));
        },
        RunOptions{.overlay = true, .dialog = checkDialog()});
}

void JourneyTrackFormController::deleteTrack() {
    if (!m_track || !m_track->id) return;
    const QString id = *m_track->id;
    run(
        [id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto removing = withPrefix(QStringLiteral("Erro ao excluir jornada: "), Api::journey().deleteJourneyTrack(id));
            co_await guard(std::move(removing));
            navigatorKey()->popWithResult(true);
        },
        RunOptions{.overlay = true, .dialog = checkDialog()});
}

}  // namespace velmar::journey

#include "moc_journey_track_form_controller.cpp"
