/*
 * Defines the concrete media lists, each made of chip labels, empty texts, a fetch coroutine, a
 * record type and its routes. A fetch combines the current church, the request's offset and the
 * filters, then converts the typed answer with pageOf(). Lists under a podcast or channel first
 * take that record in takeParent(), which puts its id among the filters, where the fetch finds it
 * by the same key. The same parent is handed on to the form of a new record. Routes come from
 * area(), and an empty one means nothing opens.
 */
#include "dashboard/features/media/media_list_pages.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/channel_api.h"
#include "core/features/apis/episode_api.h"
#include "core/features/apis/online_radio_api.h"
#include "core/features/apis/online_worship_api.h"
#include "core/features/apis/playlist_api.h"
#include "core/features/apis/podcast_api.h"
#include "core/features/apis/sermon_api.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"
#include "dashboard/ui/shell/module_list_fold.h"

#include <QUrl>

namespace velmar::media {

namespace detail_media_list_pages {
using presenter::PageRequest;
using presenter::PageResult;

// Asked at every request and not kept, so a page fetched after the store's current id changes goes
// out with the new one.
QString church() { return ChurchSMStore::instance()->currentId(); }

// T is deduced from the response, so one helper serves all the fetches below, whatever entity they
// list.
template <typename T>
PageResult pageOf(const ListResponse<T>& page) {
    return PageResult::of(page.items, std::nullopt, static_cast<int>(page.totalPages));
}

// The request is taken by value, here and in the other fetches, so the coroutine frame owns it; a
// reference could dangle once the coroutine suspends.
QCoro::Task<PageResult> fetchPodcasts(PageRequest r) {
    auto call = Api::podcast().listByChurchDashboard(church(), r.offset, MediaListPage::visibilityOf(r.filters));
    co_return pageOf(co_await std::move(call));
}
QCoro::Task<PageResult> fetchEpisodes(PageRequest r) {
    // The key must match the one EpisodesDashboardPageController::takeParent() sets. This call
    // takes a plain string, so a missing podcast goes out as an empty id.
    const QString podcast = MediaListPage::textOf(r.filters, QStringLiteral("podcast")).value_or(QString());
    auto call = Api::episode().listByPodcastDashboard(church(), podcast, r.offset, MediaListPage::visibilityOf(r.filters));
    co_return pageOf(co_await std::move(call));
}
QCoro::Task<PageResult> fetchChannels(PageRequest r) {
    auto call = Api::channel().listByChurchDashboard(church(), r.offset, MediaListPage::visibilityOf(r.filters));
    co_return pageOf(co_await std::move(call));
}
QCoro::Task<PageResult> fetchPlaylists(PageRequest r) {
    // Here the channel stays optional: textOf() turns a missing or empty id into nullopt, so a
    // list opened without a channel sends a request that names none. The key must match the one in
    // ChannelListPage::takeParent().
    auto call = Api::playlist().listByChurchDashboard(church(), r.offset, MediaListPage::textOf(r.filters, QStringLiteral("channel")),
                                                      MediaListPage::visibilityOf(r.filters));
    co_return pageOf(co_await std::move(call));
}
QCoro::Task<PageResult> fetchSermons(PageRequest r) {
    auto call = Api::sermon().listByChurchDashboard(church(), r.offset, MediaListPage::textOf(r.filters, QStringLiteral("channel")),
                                                    MediaListPage::visibilityOf(r.filters));
    co_return pageOf(co_await std::move(call));
}
QCoro::Task<PageResult> fetchRadios(PageRequest r) {
    auto call = Api::onlineRadio().listDashboard(church(), r.offset, MediaListPage::visibilityOf(r.filters));
    co_return pageOf(co_await std::move(call));
}
QCoro::Task<PageResult> fetchWorships(PageRequest r) {
    auto call = Api::onlineWorship().list(church(), r.offset, MediaListPage::visibilityOf(r.filters));
    co_return pageOf(co_await std::move(call));
}

// The order is a contract with visibilityRow(), which maps the labels to no filter, true and false
// by position. The three texts of emptyTexts() follow the same order.
const QStringList kPublicPrivate{QStringLiteral("Todos"), QStringLiteral("Público"), QStringLiteral("Privado")};
const QStringList kActiveInactive{QStringLiteral("Todos"), QStringLiteral("Ativos"), QStringLiteral("Inativos")};

// "Ainda não há <noun> ..." for the three chips.
QStringList emptyTexts(const char* all, const char* first, const char* second, const char* every = "todos") {
    const QString tail = QStringLiteral(" Assim que houver, você verá %1 aqui.").arg(QLatin1String(every));
    return {QStringLiteral("Ainda não há ") + QString::fromUtf8(all) + QLatin1Char('.') + tail,
            QStringLiteral("Ainda não há ") + QString::fromUtf8(first) + QLatin1Char('.') + tail,
            QStringLiteral("Ainda não há ") + QString::fromUtf8(second) + QLatin1Char('.') + tail};
}

// May come back empty, which callers take as "no route yet": test the result before appending
// anything to it.
QString area(const QString& tail) { return dashboard::churchAreaLocation(tail); }
}  // namespace detail_media_list_pages

namespace lp = detail_media_list_pages;

// podcasts
PodcastsDashboardPageController::PodcastsDashboardPageController(QObject* parent)
    : MediaListPage({lp::kPublicPrivate,
                     lp::emptyTexts("podcasts cadastrados", "podcasts públicos", "podcasts privados"),
                     &lp::fetchPodcasts, mediaListKind<Podcast>()},
                    parent) {}

// open() refuses an empty id before asking for this route, so a tap never leads to a path that
// ends in "detalhes/".
QString PodcastsDashboardPageController::detailsLocation(const QString& id) const {
    return lp::area(QStringLiteral("/podcasts/detalhes/") + id);
}
QString PodcastsDashboardPageController::newLocation() const { return lp::area(QStringLiteral("/podcasts/new")); }

void PodcastsDashboardPageController::openEpisodes(int row, const QString& id) {
    // Looked up again by row and id, because the row may have changed since it was drawn; then
    // there is no podcast and the tap does nothing.
    const std::optional<Podcast> podcast = list()->model()->recordAt<Podcast>(row, id);
    const QString location = lp::area(QStringLiteral("/podcasts/%1/episodes").arg(id));
    if (!podcast || id.isEmpty() || location.isEmpty()) return;
    const QVariant record = QVariant::fromValue(*podcast);
    // What the episode list closes with changes nothing here.
    run([location, record]() -> QCoro::Task<void> {
        // This waits until the episode list closes, which is why the run is told not to set busy:
        // the podcast page would otherwise count as busy for the whole visit. Location and record
        // are captured by value since openEpisodes() has returned long before.
        auto pushing = navigatorKey()->pushForResult(location, record);
        co_await std::move(pushing);
    }, RunOptions{.setsBusy = false});
}

// episodes
EpisodesDashboardPageController::EpisodesDashboardPageController(QObject* parent)
    : MediaChildListPage({lp::kActiveInactive,
                          lp::emptyTexts("episódios cadastrados", "episódios ativos", "episódios inativos"),
                          &lp::fetchEpisodes, mediaListKind<Episode>()},
                         parent) {
    list()->setLoadingOverlay(true);
}

void EpisodesDashboardPageController::takeParent() {
    // The exact type is tested because value<Podcast>() on another type would quietly give a
    // default podcast. Without a podcast the filter stays unset and both locations below are
    // empty, so nothing can be opened or created.
    if (record().metaType() != QMetaType::fromType<Podcast>()) return;
    m_podcast = record().value<Podcast>();
    list()->setParentFilter(QStringLiteral("podcast"), m_podcast->id.value_or(QString()));
    emit podcastChanged();
}

QString EpisodesDashboardPageController::podcastLine() const {
    return QStringLiteral("de ") + (m_podcast ? m_podcast->title : QString());
}

QString EpisodesDashboardPageController::durationLine(const QVariant& minutes) {
    // A value that does not convert to a number gives 0 and so "Duração: 0 minutos"; only exactly
    // 1 takes the singular, "Duração: 1 minuto".
    const qint64 n = minutes.toLongLong();
    return QStringLiteral("Duração: %1 %2").arg(n).arg(n == 1 ? QStringLiteral("minuto") : QStringLiteral("minutos"));
}
QString EpisodesDashboardPageController::durationCell(const QVariant& minutes) {
    return QStringLiteral("%1 min").arg(minutes.toLongLong());
}

QString EpisodesDashboardPageController::detailsLocation(const QString& id) const {
    if (!m_podcast || !m_podcast->id) return {};
    // The two-argument arg() fills both places in one pass, so a "%2" inside the podcast's id
    // would not be replaced by the episode's id, as it would with chained calls.
    return lp::area(QStringLiteral("/podcasts/%1/episodes/detalhes/%2").arg(*m_podcast->id, id));
}
QString EpisodesDashboardPageController::newLocation() const {
    if (!m_podcast || !m_podcast->id) return {};
    return lp::area(QStringLiteral("/podcasts/%1/episodes/new").arg(*m_podcast->id));
}
// Goes along with the new-episode route as its parent record, from which the form can learn the
// podcast.
QVariant EpisodesDashboardPageController::newRecord() const {
    return m_podcast ? QVariant::fromValue(*m_podcast) : QVariant();
}

// channels
ChannelsDashboardPageController::ChannelsDashboardPageController(QObject* parent)
    : MediaListPage({lp::kPublicPrivate,
                     lp::emptyTexts("canais cadastrados", "canais públicos", "canais privados"),
                     &lp::fetchChannels, mediaListKind<Channel>()},
                    parent) {}

QString ChannelsDashboardPageController::detailsLocation(const QString& id) const {
    return lp::area(QStringLiteral("/channels/detalhes/") + id);
}
QString ChannelsDashboardPageController::newLocation() const { return lp::area(QStringLiteral("/channels/new")); }

// lists of one channel
void ChannelListPage::takeParent() {
    // Any other record, or none, leaves the list without a channel. Unlike the episodes, these
    // lists still work then: they send no channel and their routes do not depend on one.
    if (record().metaType() != QMetaType::fromType<Channel>()) return;
    m_channel = record().value<Channel>();
    list()->setParentFilter(QStringLiteral("channel"), m_channel->id.value_or(QString()));
    emit channelChanged();
}

QString ChannelListPage::channelTitle() const {
    // The same text test as for the covers, so an unusable title gives "" and hides the banner
    // while hasChannel() stays true.
    return m_channel && Valid::text(m_channel->title) ? m_channel->title : QString();
}

QVariant ChannelListPage::newRecord() const { return m_channel ? QVariant::fromValue(*m_channel) : QVariant(); }

// With reloadOnRecord set, a returned record makes foldBackResult() ask for the list again, where
// the podcast, episode, channel, radio and worship lists fold it into their rows. A bool result is
// still folded in place.
PlaylistsDashboardPageController::PlaylistsDashboardPageController(QObject* parent)
    : ChannelListPage({lp::kPublicPrivate,
                       lp::emptyTexts("playlists cadastradas", "playlists públicas", "playlists privadas"),
                       &lp::fetchPlaylists, mediaListKind<Playlist>(), /*reloadOnRecord=*/true},
                      parent) {}

QString PlaylistsDashboardPageController::detailsLocation(const QString& id) const {
    return lp::area(QStringLiteral("/playlists/detalhes/") + id);
}
QString PlaylistsDashboardPageController::newLocation() const {
    const QString location = lp::area(QStringLiteral("/playlists/new"));
    // The empty location must leave before the query is added: "" plus "?channelId=..." would no
    // longer be empty, and openRouted() would push it.
    if (location.isEmpty() || !channel() || !channel()->id) return location;
    // Encoding keeps the id one single query value: "a&b" becomes "a%26b" and cannot start a
    // second parameter.
    return location + QStringLiteral("?channelId=") + QString::fromUtf8(QUrl::toPercentEncoding(*channel()->id));
}

SermonDashboardPageController::SermonDashboardPageController(QObject* parent)
    : ChannelListPage({lp::kPublicPrivate,
                       lp::emptyTexts("pregações cadastradas", "pregações públicas", "pregações privadas", "todas"),
                       &lp::fetchSermons, mediaListKind<Sermon>(), /*reloadOnRecord=*/true},
                      parent) {}

QString SermonDashboardPageController::coverOf(const QVariant& imgSquare) {
    return Valid::text(imgSquare) ? imgSquare.toString() : QString();
}

QString SermonDashboardPageController::detailsLocation(const QString& id) const {
    return lp::area(QStringLiteral("/sermon/detalhes/") + id);
}
// No query here, unlike the playlists: the channel reaches the new sermon only as the record from
// newRecord().
QString SermonDashboardPageController::newLocation() const { return lp::area(QStringLiteral("/sermon/new")); }

// online radio and worship
OnlineRadioHomePageController::OnlineRadioHomePageController(QObject* parent)
    : MediaListPage({lp::kPublicPrivate,
                     lp::emptyTexts("rádios cadastrados", "rádios públicos", "rádios privados"),
                     &lp::fetchRadios, mediaListKind<OnlineRadio>()},
                    parent) {}

QString OnlineRadioHomePageController::detailsLocation(const QString& id) const {
    return lp::area(QStringLiteral("/online-radio/detalhes/") + id);
}
QString OnlineRadioHomePageController::newLocation() const { return lp::area(QStringLiteral("/online-radio/new")); }

// "Ativos" sends the same true as "Público" does in other lists, since the chip row goes by
// position and not by label.
OnlineWorshipPageController::OnlineWorshipPageController(QObject* parent)
    : MediaListPage({lp::kActiveInactive,
                     lp::emptyTexts("cultos cadastrados", "cultos ativos", "cultos inativos"),
                     &lp::fetchWorships, mediaListKind<OnlineWorship>()},
                    parent) {}

QString OnlineWorshipPageController::detailsLocation(const QString& id) const {
    return lp::area(QStringLiteral("/online-worship/detalhes/") + id);
}
QString OnlineWorshipPageController::newLocation() const { return lp::area(QStringLiteral("/online-worship/new")); }

}  // namespace velmar::media

#include "moc_media_list_pages.cpp"
