/*
 * Builds the requests for a church's channels and returns the tasks that apis::run makes of them.
 * Lookups hand their parameters to the factory, while insert and update hand a body to run.
 */
#include "core/features/apis/channel_api.h"

#include "core/features/media/data/repositories/media_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using json::write;

QCoro::Task<ListResponse<Channel>> ChannelApi::listByChurchDashboard(QString id, qint64 skip, std::optional<bool> visibility) {
    // An unset visibility still sends the key, so it stays distinct from false, which asks for
    // hidden channels. Page two starts at skip 30.
    return apis::run(makeRemoteListChannelByChurchDashboard(
        Json{{"id", write(id)}, {"skip", skip}, {"limit", 30}, {"visibility", write(visibility)}}));
}

QCoro::Task<Channel> ChannelApi::findById(QString id) { return apis::run(makeRemoteFindChannel(Json{{"id", write(id)}})); }

QCoro::Task<Channel> ChannelApi::insert(NewChannel c) {
    const Json body{{"church", write(c.church)},           {"title", write(c.title)},
                    {"description", write(c.description)}, {"cover", write(c.cover)},
                    {"visibility", c.visibility}};
    return apis::run(makeRemoteInsertChannel(), body);
}

QCoro::Task<Channel> ChannelApi::update(Channel channel) { return apis::run(makeRemoteUpdateChannel(), channel.toMap()); }

QCoro::Task<bool> ChannelApi::remove(QString id) { return apis::run(makeRemoteDeleteChannel(id)); }

}  // namespace velmar
