/*
 * Creates, changes, lists, finds, removes and reports testimonies by running one factory-made use
 * case per call. Insert and update pass a body to run, whereas the other methods give their
 * parameters to the factory. The two lists share one page size and the same keys, and no state is
 * kept between calls.
 */
#include "core/features/apis/testimony_api.h"

#include "core/features/testimony/data/repositories/testimony_factories.h"
#include "core/shared/data/use_case_factory.h"

namespace velmar {

using namespace apis;

namespace {
// Shared by both lists, so a caller paging either one moves skip in steps of 30.
constexpr qint64 kTestimonyPage = 30;
}  // namespace

// The first four parameters are all QString, so swapped arguments still compile; the order is
// category, church, description, user.
QCoro::Task<Testimony> TestimonyApi::insert(QString category, QString church, QString description, QString user,
                                            bool visibility) {
    return run(makeRemoteInsertTestimony(),
               Json{{"church", json::write(church)}, {"category", json::write(category)},
                    {"description", json::write(description)}, {"user", json::write(user)}, {"visibility", visibility}});
}

// All five keys are sent whatever was set. Approving with validatedBy "u7" and visibility true,
// for instance, sends those two values and null for category and description.
QCoro::Task<Testimony> TestimonyApi::update(QString id, Update c) {
    return run(makeRemoteUpdateTestimony(),
               Json{{"id", json::write(id)}, {"validatedBy", json::write(c.validatedBy)},
                    {"visibility", json::write(c.visibility)}, {"category", json::write(c.category)},
                    {"description", json::write(c.description)}});
}

QCoro::Task<ListResponse<Testimony>> TestimonyApi::listByChurchDashboard(QString id, qint64 skip,
                                                                         std::optional<bool> visibility) {
    return run(makeRemoteListTestimonyByChurchDashboard(Json{
        {"id", json::write(id)}, {"skip", skip}, {"limit", kTestimonyPage}, {"visibility", json::write(visibility)}}));
}

// Here "id" carries the user's id, where the church list puts the church's id under the same key.
QCoro::Task<ListResponse<Testimony>> TestimonyApi::listByUser(QString id, qint64 skip, std::optional<bool> visibility) {
    return run(makeRemoteListTestimonyByUser(Json{
        {"id", json::write(id)}, {"skip", skip}, {"limit", kTestimonyPage}, {"visibility", json::write(visibility)}}));
}

QCoro::Task<Testimony> TestimonyApi::findById(QString id) {
    return run(makeRemoteFindTestimony(Json{{"id", json::write(id)}}));
}

QCoro::Task<bool> TestimonyApi::remove(QString id) { return run(makeRemoteDeleteTestimony(id)); }

// The dates go out as the texts received; nothing here parses them or checks that the start
// precedes the end.
QCoro::Task<TestimonyStatistics> TestimonyApi::report(QString church, QString startDate, QString endDate) {
    return run(makeRemoteGetTestimonyReport(Json{{"church", json::write(church)},
                                                 {"startDate", json::write(startDate)},
                                                 {"endDate", json::write(endDate)}}));
}

}  // namespace velmar
