#pragma once

#include "core/features/journey/domain/entities/journey_records.h"
#include "core/shared/data/list_response.h"

#include <QCoro/QCoroTask>

#include <optional>

namespace velmar {

// What the track editor sends on insert and update.
struct JourneyTrackFields {
    QString churchId;
    std::optional<QString> cover;
    QString description;
    bool mustFollowOrder = false;
    bool selfCompletionAllowed = false;
    bool selfEnrollmentAllowed = false;
    QString title;
    bool visibility = true;
};

// What the stage pages send on insert and update.
struct JourneyStageFields {
    QString churchId;
    QString description;
    std::optional<qint64> order;
    bool skippable = false;
    std::optional<qint64> timeLimitDays;
    QString title;
    QString trackId;
};

// Journey tracks, their stages and steps, and the participants' progress.
class JourneyApi {
public:
    static constexpr qint64 kTrackPage = 15;
    static constexpr qint64 kPage = 30;

    // visibility: true, false or none for every track.
    QCoro::Task<ListResponse<JourneyTrack>> listDashboardJourneyTrack(QString churchId, qint64 skip,
                                                                      std::optional<bool> visibility = std::nullopt);
    QCoro::Task<ListResponse<JourneyStage>> listDashboardJourneyStage(QString churchId, qint64 skip, QString trackId);
    QCoro::Task<ListResponse<JourneyStep>> listDashboardJourneyStep(QString churchId, qint64 skip, QString stageId,
                                                                    QString trackId);
    QCoro::Task<ListResponse<JourneyUserProgress>> listJourneyUserProgress(QString churchId, qint64 skip, QString trackId);
    QCoro::Task<JourneyTrack> insertJourneyTrack(JourneyTrackFields fields);
    QCoro::Task<JourneyTrack> updateJourneyTrack(QString id, JourneyTrackFields fields);
    QCoro::Task<JourneyStage> insertJourneyStage(JourneyStageFields fields);
    QCoro::Task<JourneyStage> updateJourneyStage(QString id, JourneyStageFields fields);
    // The service's step insert takes neither description nor study material.
    QCoro::Task<JourneyStep> insertJourneyStep(QString churchId, std::optional<qint64> order, QString stageId,
                                               QString title, QString trackId);
    QCoro::Task<bool> deleteJourneyTrack(QString id);
    QCoro::Task<bool> deleteJourneyStage(QString id);
    QCoro::Task<bool> deleteJourneyStep(QString id);
};

}  // namespace velmar
