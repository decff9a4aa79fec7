/*
 * Lists, finds and creates the member's notes. Listing and inserting both fix the type to "note",
 * which is what keeps other kinds of post out of this class's list.
 */
#include "core/features/apis/post_api.h"

#include "core/features/post/data/repositories/post_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
constexpr qint64 kPostPage = 30;
}  // namespace

QCoro::Task<ListResponse<PostEntity>> PostApi::listAlls(qint64 skip) {
    return run(makeRemoteListPostsAlls(Json{{"skip", skip}, {"limit", kPostPage}, {"type", "note"}}));
}

// Asks by id alone, without the "note" type.
QCoro::Task<PostEntity> PostApi::findById(QString id) { return run(makeRemoteFindPost(Json{{"id", json::write(id)}})); }

QCoro::Task<PostEntity> PostApi::insert(QString content, QString title) {
    // Only title and content come from the caller.
    return run(makeRemoteInsertPost(), Json{{"title", json::write(title)}, {"content", json::write(content)},
                                            {"type", "note"}, {"tags", nullptr}, {"media", nullptr},
                                            {"image", nullptr}, {"visibility", false}, {"public", false}});
}

}  // namespace velmar
