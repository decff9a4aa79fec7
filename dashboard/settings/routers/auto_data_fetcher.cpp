/*
 * Gives a details page opened by its address alone the record it needs. checkAndFetchData finds
 * the table row for the path, takes the id from the route parameters, runs the loader registered
 * under the row's key and returns a redirect location carrying the record as JSON. When the id,
 * the loader or the record is missing it returns the row's fallback page, and nullopt means no
 * redirect. Loaders have to be registered before a path is checked; instance() does this on first
 * use.
 */
#include "dashboard/settings/routers/auto_data_fetcher.h"

#include "dashboard/settings/routers/facade_record_loaders.h"

#include <QUrl>

namespace velmar::routers {

namespace {
QList<AutoDataFetcher::Entry> buildEntries() {
    // The columns are the loader key, the path pattern, the parameter that holds the record's id,
    // and the fallback page. The parameter has to repeat the pattern's placeholder without its
    // colon, and placeholders in the fallback have to occur in the pattern too, as they are filled
    // from the same route.
    const auto e = [](const char* key, const char* pattern, const char* parameter, const char* fallback) {
        return AutoDataFetcher::Entry{QString::fromLatin1(key), QString::fromLatin1(pattern),
                                      QString::fromLatin1(parameter), QString::fromLatin1(fallback)};
    };
    // Keys may repeat: both "note" rows share one loader, and so do the three "people" rows, whose
    // pages all need the same person.
    QList<AutoDataFetcher::Entry> list = {
        e("album", "/igreja/:churchId/albums/detalhes/:albumId", "albumId", "/igreja/:churchId/albums"),
        e("event", "/igreja/:churchId/events/detalhes/:eventId", "eventId", "/igreja/:churchId/events"),
        e("news", "/igreja/:churchId/news/detalhes/:newsId", "newsId", "/igreja/:churchId/news"),
        e("ministry", "/igreja/:churchId/ministries/detalhes/:ministryId", "ministryId", "/igreja/:churchId/ministries"),
        e("billboard", "/igreja/:churchId/billboard/detalhes/:billboardId", "billboardId", "/igreja/:churchId/billboard"),
        e("download", "/igreja/:churchId/downloads/detalhes/:downloadId", "downloadId", "/igreja/:churchId/downloads"),
        e("schedule", "/igreja/:churchId/schedule/detalhes/:scheduleId", "scheduleId", "/igreja/:churchId/schedule"),
        e("onlineWorship", "/igreja/:churchId/online-worship/detalhes/:onlineWorshipId", "onlineWorshipId",
          "/igreja/:churchId/online-worship"),
        e("channel", "/igreja/:churchId/channels/detalhes/:channelId", "channelId", "/igreja/:churchId/channels"),
        e("onlineRadio", "/igreja/:churchId/online-radio/detalhes/:onlineRadioId", "onlineRadioId",
          "/igreja/:churchId/online-radio"),
        e("testimony", "/igreja/:churchId/testimonials/detalhes/:testimonyId", "testimonyId",
          "/igreja/:churchId/testimonials"),
        e("pastoralCare", "/u/:userId/profile/pastoral-care/detalhes/:pastoralCareId", "pastoralCareId",
          "/u/:userId/profile/pastoral-care"),
        // care: the church's pastoral-care details, loaded like the member's
        e("pastoralCareChurch", "/igreja/:churchId/pastoral-care/detalhes/:pastoralCareId", "pastoralCareId",
          "/igreja/:churchId/pastoral-care"),
        e("devotional", "/igreja/:churchId/devotionals/detalhes/:devotionalId", "devotionalId",
          "/igreja/:churchId/devotionals"),
        e("note", "/igreja/:churchId/notes/detalhes/:noteId", "noteId", "/igreja/:churchId/notes"),
        e("profile", "/u/:userId/profile", "userId", "/home"),
        e("donation", "/u/:userId/profile/donations/detalhes/:donationId", "donationId", "/u/:userId/profile/donations"),
        e("ticket", "/u/:userId/profile/tickets/detalhes/:ticketId", "ticketId", "/u/:userId/profile/tickets"),
        // The member's address routes are singular ("/profile/address/..."), so is this entry.
        e("address", "/u/:userId/profile/address/detalhes/:addressId", "addressId", "/u/:userId/profile/address"),
        e("connection", "/u/:userId/profile/connections/detalhes/:connectionId", "connectionId",
          "/u/:userId/profile/connections"),
        e("eventGeneral", "/eventos/detalhes/:eventId", "eventId", "/eventos"),
        e("postGeneral", "/posts/detalhes/:postId", "postId", "/posts"),
        e("devotionalGeneral", "/devocionais/detalhes/:devotionalId", "devotionalId", "/devocionais"),
        e("profileGeneral", "/perfil/:profileId", "profileId", "/perfil"),
        // member: the member's own notes (the church row above has no route)
        e("note", "/u/:userId/profile/notes/detalhes/:noteId", "noteId", "/u/:userId/profile/notes"),
        // people: a person of the church and the pages under it, opened without the link
        e("people", "/igreja/:churchId/manager/peoples/detalhes/:peopleId", "peopleId", "/igreja/:churchId/manager/peoples"),
        e("people", "/igreja/:churchId/manager/peoples/detalhes/:peopleId/address", "peopleId",
          "/igreja/:churchId/manager/peoples"),
        e("people", "/igreja/:churchId/manager/peoples/detalhes/:peopleId/carteirinhas", "peopleId",
          "/igreja/:churchId/manager/peoples"),
    };
    return list;
}

// Church entries first, table order kept within each group.
QList<AutoDataFetcher::Entry> searchOrder() {
    // The order matters because the first matching row wins. The "people" rows, last in the table,
    // are therefore tried before "profile".
    QList<AutoDataFetcher::Entry> church, other;
    for (const auto& entry : AutoDataFetcher::entries())
        (entry.pattern.contains(QLatin1String("/igreja/")) ? church : other) << entry;
    return church + other;
}
}  // namespace

AutoDataFetcher::AutoDataFetcher(const RecordTypes& types) : m_types(types) {}

AutoDataFetcher& AutoDataFetcher::instance() {
    // The outer static is set only after the loaders are in place, so no caller receives a fetcher
    // without them. registerShellRecordLoaders must work on the object it is given: calling
    // instance() from there would re-enter this unfinished initialisation.
    static AutoDataFetcher& fetcher = [] () -> AutoDataFetcher& {
        static AutoDataFetcher f;
        registerShellRecordLoaders(f);
        return f;
    }();
    return fetcher;
}

const QList<AutoDataFetcher::Entry>& AutoDataFetcher::entries() {
    static const QList<Entry> list = buildEntries();
    return list;
}

// The key has to match the first column of the table, otherwise checkAndFetchData does not find
// the loader.
void AutoDataFetcher::registerLoader(const QString& key, Loader loader) {
    m_loaders.insert(key, std::move(loader));
}

// Afterwards matching paths without a record end at their fallback page until loaders are
// registered again; instance() does not repeat its registration.
void AutoDataFetcher::clearLoaders() {
    m_loaders.clear();
}

QCoro::Task<std::optional<QString>> AutoDataFetcher::checkAndFetchData(NavigationState state) const {
    // A state that already carries its record needs no loading.
    if (state.record.isValid() || state.path == QLatin1String("/redirect")) co_return std::nullopt;
    static const QList<Entry> order = searchOrder();
    // Points into the static list, which is not changed after it is built, so the row stays valid
    // after the loop.
    const Entry* found = nullptr;
    for (const Entry& entry : order) {
        if (matchPattern(entry.pattern, state.path)) {
            found = &entry;
            break;
        }
    }
    if (!found) co_return std::nullopt;
    // Worked out before loading because each failure below returns it. For
    // /igreja/7/albums/detalhes/42 the row is "album", the fallback /igreja/7/albums and the id
    // 42.
    const QString fallback = fillPlaceholders(found->fallback, state.params);
    const QString id = state.params.value(found->parameter);
    // An id equal to the placeholder itself, such as ":albumId", means the address was opened with
    // its pattern unfilled, so there is nothing to load.
    if (!state.params.contains(found->parameter) || id == QLatin1Char(':') + found->parameter) co_return fallback;

    // A local copy keeps the loader alive while the coroutine is suspended, even if clearLoaders
    // runs in the meantime.
    const Loader loader = m_loaders.value(found->key);
    if (!loader) co_return fallback;
    const RecordTypes& types = m_types;
    QVariant record;
    try {
        auto loading = loader(id);
        record = co_await std::move(loading);
    } catch (...) {
        // A load that throws is treated like a record that was not found: the user lands on the
        // fallback page and the error goes no further.
        co_return fallback;
    }
    // An invalid variant is how a loader reports that it has no record for this id.
    if (!record.isValid()) co_return fallback;
    const auto json = types.toJson(record);
    if (!json) co_return fallback;
    // The path passed on is the one asked for, not the matched pattern, so the id and a subpage
    // such as "/address" are kept.
    co_return redirectLocation(state.path, json);
}

}  // namespace velmar::routers
