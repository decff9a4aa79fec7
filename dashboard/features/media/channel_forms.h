#pragma once

#include "core/features/media/domain/entities/sermon.h"
#include "dashboard/features/media/media_form_page.h"

#include <QDate>
#include <QVariantList>

namespace velmar::media {

// A channel's form: name and cover must be there, else the check dialog; nothing else is checked.
class ChannelDetailsCrudPageController : public MediaFormPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit ChannelDetailsCrudPageController(QObject* parent = nullptr) : MediaFormPage(parent) {}

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    bool removable() const override { return m_channel && m_channel->id; }

private:
    std::optional<Channel> m_channel;
};

// The sections of a podcast's or a channel's page: "Detalhes" alone for a new record, the
// record's lists too when one is edited.
class MediaSectionsController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The navigation's record and the page's kind, "Podcast" or "Channel" (set before initState).
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QString kind READ kind WRITE setKind NOTIFY kindChanged REQUIRED)
    // The record the sections edit: the navigation's record when it is of the kind, none (new
    // mode) otherwise.
    Q_PROPERTY(bool hasRecord READ hasRecord NOTIFY editedRecordChanged)
    Q_PROPERTY(QVariant editedRecord READ editedRecord NOTIFY editedRecordChanged)
    // The shown section (0, "Detalhes", when the page opens).
    Q_PROPERTY(int selectedIndex MEMBER m_selected NOTIFY selectedIndexChanged)
public:
    explicit MediaSectionsController(QObject* parent = nullptr) : QObject(parent) {}
    QVariant record() const { return m_record; }
    void setRecord(const QVariant& record);
    QString kind() const { return m_kind; }
    void setKind(const QString& kind);
    bool hasRecord() const { return m_edited.isValid() && !m_edited.isNull(); }
    QVariant editedRecord() const { return m_edited; }
    Q_INVOKABLE void initState();

signals:
    void recordChanged();
    void kindChanged();
    void editedRecordChanged();
    void selectedIndexChanged();

private:
    QVariant m_record;
    QString m_kind;
    QVariant m_edited;
    int m_selected = 0;
};

// The chips of a form's linked records: their labels, in order.
QVariantList chipLabels(const QStringList& labels);

// A playlist's form: its channel (chosen in new mode unless the page came from a channel),
// texts, cover, visibility and its sermons.
class PlaylistDetailsPageController : public MediaFormPage {
    Q_OBJECT
    QML_ELEMENT
    // The channel card stands on the form (not when the page was given its channel).
    Q_PROPERTY(bool showsChannelCard READ showsChannelCard NOTIFY formChanged)
    // The card opens the channel picker (new mode only).
    Q_PROPERTY(bool channelSelectable READ channelSelectable NOTIFY formChanged)
    Q_PROPERTY(QString channelLabel READ channelLabel NOTIFY formChanged)
    // [{label}] per chosen sermon, in order.
    Q_PROPERTY(QVariantList sermonChips READ sermonChips NOTIFY formChanged)
public:
    explicit PlaylistDetailsPageController(QObject* parent = nullptr) : MediaFormPage(parent) {}
    bool showsChannelCard() const { return !m_givenChannel; }
    bool channelSelectable() const { return !m_playlist; }
    QString channelLabel() const;
    QVariantList sermonChips() const;

    // The route's "channelId": the form's channel is known by its id alone.
    Q_INVOKABLE void applyChannelId(const QString& id);
    // What a picker closed with: used only when it is a list of the expected records.
    Q_INVOKABLE void pickChannels(const QVariant& result);
    Q_INVOKABLE void pickSermons(const QVariant& result);
    Q_INVOKABLE void removeSermon(int index);

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QString savedToast(bool editing) const override;
    bool clearsOnEdit(const QString& field, const QVariant& value) const override;

private:
    std::optional<Playlist> m_playlist;
    std::optional<Channel> m_channel;
    bool m_givenChannel = false;
    QList<Sermon> m_sermons;
};

// A sermon's form: texts, date, cover, media, channel, four lists of linked records and the
// scripture references. A refused save shows the field messages and the check dialog.
class SermonDetailsPageController : public MediaFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsChannelCard READ showsChannelCard NOTIFY formChanged)
    Q_PROPERTY(bool channelSelectable READ channelSelectable NOTIFY formChanged)
    Q_PROPERTY(QString channelLabel READ channelLabel NOTIFY formChanged)
    // [{label}] per linked record of each list, in order.
    Q_PROPERTY(QVariantList playlistChips READ playlistChips NOTIFY formChanged)
    Q_PROPERTY(QVariantList downloadChips READ downloadChips NOTIFY formChanged)
    Q_PROPERTY(QVariantList speakerChips READ speakerChips NOTIFY formChanged)
    Q_PROPERTY(QVariantList topicChips READ topicChips NOTIFY formChanged)
    Q_PROPERTY(QStringList scriptures READ scriptures NOTIFY formChanged)
    Q_PROPERTY(QDate firstDay READ firstDay CONSTANT)
    Q_PROPERTY(QDate lastDay READ lastDay CONSTANT)
public:
    explicit SermonDetailsPageController(QObject* parent = nullptr) : MediaFormPage(parent) {}
    bool showsChannelCard() const { return !m_givenChannel; }
    bool channelSelectable() const { return !m_sermon; }
    QString channelLabel() const;
    QVariantList playlistChips() const;
    QVariantList downloadChips() const;
    QVariantList speakerChips() const;
    QVariantList topicChips() const;
    QStringList scriptures() const { return m_scriptures; }
    QDate firstDay() const;
    QDate lastDay() const { return m_today; }
    void setToday(const QDate& today) { m_today = today; }

    // kind: "Channel", "Playlist", "Download", "Speaker" or "Topic"; the picker's result.
    Q_INVOKABLE void pick(const QString& kind, const QVariant& result);
    Q_INVOKABLE void removeLinked(const QString& kind, int index);
    Q_INVOKABLE void addScripture();
    Q_INVOKABLE void removeScripture(int index);
    Q_INVOKABLE QDate pickerOpeningDay() const;
    Q_INVOKABLE void pickDay(const QDate& day);

protected:
    bool load(const QVariant& record) override;
    bool accepts() override;
    QCoro::Task<QVariant> submit() const override;
    QString savedToast(bool editing) const override;
    bool clearsOnEdit(const QString& field, const QVariant& value) const override;

private:
    std::optional<Sermon> m_sermon;
    std::optional<Channel> m_channel;
    bool m_givenChannel = false;
    QList<Playlist> m_playlists;
    QList<Download> m_downloads;
    QList<Speaker> m_speakers;
    QList<Topic> m_topics;
    QStringList m_scriptures;
    QDate m_today = QDate::currentDate();
};

}  // namespace velmar::media
