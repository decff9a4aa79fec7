/*
 * Lists, creates and updates sermons through use cases run by apis::run. Insert and update share
 * one body builder and differ in the first key and in the factory, so a field added to the builder
 * reaches both requests. The list is read in pages of 30 that the caller walks with skip.
 */
#include "core/features/apis/sermon_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

namespace detail_sermon_api {
// The body after its first key ("church" for a new sermon, "id" for an update). This client
// never writes "link" or "tags".
Json sermonBody(const char* firstKey, const QString& first, const SermonFields& f) {
    // Each inner pair starts with a string, which makes the JSON library build an object here and
    // not an array. Every key is written even when its field is blank, so an update from a fresh
    // SermonFields would carry empty texts and visibility true. Callers therefore fill in the
    // stored values they want to keep.
    return Json{{firstKey, write(first)},
                {"title", write(f.title)},
                {"description", write(f.description)},
                {"visibility", f.visibility},
                {"subtitle", write(f.subtitle)},
                {"startTime", write(f.startTime)},
                {"video", write(f.video)},
                {"audio", write(f.audio)},
                {"channel", write(f.channel)},
                {"link", nullptr},
                {"speaker", write(f.speaker)},
                {"playlist", write(f.playlist)},
                {"scripture", write(f.scripture)},
                {"tags", nullptr},
                {"topic", write(f.topic)},
                {"download", write(f.download)},
                {"imgSquare", write(f.imgSquare)},
                {"imgWide", write(f.imgWide)},
                {"imgBanner", write(f.imgBanner)}};
}
}  // namespace detail_sermon_api

// The limit is fixed at 30, so the caller asks for later pages with skip 30, 60 and so on.
QCoro::Task<ListResponse<Sermon>> SermonApi::listByChurchDashboard(QString id, qint64 skip, std::optional<QString> channelId,
                                                                   std::optional<bool> visibility) {
    return apis::run(makeRemoteListSermonByChurchDashboard(Json{{"id", write(id)},
                                                                {"channel", write(channelId)},
                                                                {"skip", skip},
                                                                {"limit", 30},
                                                                {"visibility", write(visibility)}}));
}

QCoro::Task<Sermon> SermonApi::insert(QString church, SermonFields fields) {
    return apis::run(makeRemoteInsertSermon(), detail_sermon_api::sermonBody("church", church, fields));
}

// The church is not sent; the id alone says which sermon is meant.
QCoro::Task<Sermon> SermonApi::update(QString id, SermonFields fields) {
    return apis::run(makeRemoteUpdateSermon(), detail_sermon_api::sermonBody("id", id, fields));
}

}  // namespace velmar
