#pragma once

#include "core/features/media/domain/entities/online_broadcast.h"
#include "core/features/media/domain/entities/podcast.h"
#include "core/features/media/domain/entities/sermon.h"
#include "dashboard/features/media/media_list_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::media {

// The church's podcasts; the table's "Episódios" button opens a podcast's episodes.
class PodcastsDashboardPageController : public MediaListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PodcastsDashboardPageController(QObject* parent = nullptr);
    Q_INVOKABLE void openEpisodes(int row, const QString& id);

protected:
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
};

// One podcast's episodes, with the loading overlay over every fetch.
class EpisodesDashboardPageController : public MediaChildListPage {
    Q_OBJECT
    QML_ELEMENT
    // "de " and the podcast's title, the app bar's second line.
    Q_PROPERTY(QString podcastLine READ podcastLine NOTIFY podcastChanged)
public:
    explicit EpisodesDashboardPageController(QObject* parent = nullptr);
    QString podcastLine() const;
    // "Duração: 20 minutos" and "20 min", as the card and the table show a duration.
    Q_INVOKABLE static QString durationLine(const QVariant& minutes);
    Q_INVOKABLE static QString durationCell(const QVariant& minutes);

signals:
    void podcastChanged();

protected:
    void takeParent() override;
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
    QVariant newRecord() const override;

private:
    std::optional<Podcast> m_podcast;
};

// The church's channels.
class ChannelsDashboardPageController : public MediaListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChannelsDashboardPageController(QObject* parent = nullptr);

protected:
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
};

// A list that may belong to one channel (playlists, sermons): the channel's id goes with every
// request, its banner shows above the chips, and a saved record reloads from the first page.
class ChannelListPage : public MediaChildListPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the channel lists")
    Q_PROPERTY(bool hasChannel READ hasChannel NOTIFY channelChanged)
    // The channel's title; "" without a channel (no banner then, and none for an empty title).
    Q_PROPERTY(QString channelTitle READ channelTitle NOTIFY channelChanged)
public:
    bool hasChannel() const { return m_channel.has_value(); }
    QString channelTitle() const;

signals:
    void channelChanged();

protected:
    using MediaChildListPage::MediaChildListPage;
    void takeParent() override;
    QVariant newRecord() const override;
    const std::optional<Channel>& channel() const { return m_channel; }

private:
    std::optional<Channel> m_channel;
};

class PlaylistsDashboardPageController : public ChannelListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PlaylistsDashboardPageController(QObject* parent = nullptr);

protected:
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
};

class SermonDashboardPageController : public ChannelListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit SermonDashboardPageController(QObject* parent = nullptr);
    // The cover a card shows: imgSquare unless blank or "null".
    Q_INVOKABLE static QString coverOf(const QVariant& imgSquare);

protected:
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
};

class OnlineRadioHomePageController : public MediaListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnlineRadioHomePageController(QObject* parent = nullptr);

protected:
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
};

// Worship services: "Ativos" and "Inativos" stand for published and draft.
class OnlineWorshipPageController : public MediaListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit OnlineWorshipPageController(QObject* parent = nullptr);

protected:
    QString detailsLocation(const QString& id) const override;
    QString newLocation() const override;
};

}  // namespace velmar::media
