/*
 * Reads one page of up to 30 speakers of a church, with visibility sent as null so no choice is
 * expressed.
 */
#include "core/features/apis/speaker_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

QCoro::Task<ListResponse<Speaker>> SpeakerApi::listByChurchDashboard(QString id, qint64 skip) {
    return apis::run(makeRemoteListSpeakerByChurchDashboard(
        Json{{"id", json::write(id)}, {"skip", skip}, {"limit", 30}, {"visibility", nullptr}}));
}

}  // namespace velmar
