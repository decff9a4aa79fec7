/*
 * Backs the forms for channels, playlists and sermons, and the section state of a podcast's or
 * channel's page. load takes either the record to edit or, for playlists and sermons, a channel to
 * create under; pickers and remove calls then change the linked lists held in members, and
 * formChanged makes the chips and labels be read again. accepts checks the fields and submit turns
 * members and fields into an update or an insert. The template helpers at the top hold the list
 * handling and the background lookup of a channel's title that playlists and sermons share.
 */
#include "dashboard/features/media/channel_forms.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/channel_api.h"
#include "core/features/apis/playlist_api.h"
#include "core/features/apis/sermon_api.h"
#include "core/features/media/domain/entities/podcast.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/presenter/state/modal_answer.h"
#include "core/shared/presenter/ui_feedback.h"
#include "dashboard/features/media/media_form_rules.h"

namespace velmar::media {

namespace detail_channel_forms {
QString churchId() { return ChurchSMStore::instance()->currentId(); }
const QString kNoChannel = QStringLiteral("Selecione um canal");

// A channel known by its id alone is chosen all the same: its card does not ask for one.
QString channelLabel(const std::optional<Channel>& channel) {
    // With no title but a present id, the result is the empty title rather than the prompt: a
    // channel with id "c7" and title "" gives "", while no channel at all gives kNoChannel.
    if (!channel || (channel->title.isEmpty() && !form_rules::present(channel->id.value_or(QString())))) return kNoChannel;
    return channel->title;
}

// The records of a picker's result, when it is a list of T; none for anything else.
template <typename T>
std::optional<QList<T>> recordsOf(const QVariant& result) {
    const QVariant plain = presenter::plainAnswer(result);
    // An empty list passes this test and comes back as an empty list, not as nullopt, so callers
    // that need a first element must check for it.
    if (plain.typeId() != QMetaType::QVariantList) return std::nullopt;
    QList<T> out;
    for (const QVariant& element : plain.toList()) {
        // One element of another type rejects the whole result. The exact type is compared because
        // value<T>() would otherwise yield a default record for an element it cannot convert.
        if (element.metaType() != QMetaType::fromType<T>()) return std::nullopt;
        out.append(element.value<T>());
    }
    return out;
}

// Appends the picked records whose id is not on the list yet, in the picker's order.
template <typename T>
bool addUnique(QList<T>& list, const QVariant& result) {
    const std::optional<QList<T>> picked = recordsOf<T>(result);
    // False means only that the result was not usable. A usable list returns true even when it
    // adds nothing, so callers may announce a change that left the list as it was.
    if (!picked) return false;
    QSet<QString> known;
    // Records without an id all share the empty key, so at most one of them can be added, and none
    // when the list already holds one.
    for (const T& r : list) known.insert(r.id.value_or(QString()));
    for (const T& r : *picked) {
        const QString id = r.id.value_or(QString());
        if (known.contains(id)) continue;
        // Adding each new id at once also drops repeats within the picked records: a list with ids
        // a, b and a pick of b, c, c ends as a, b, c.
        known.insert(id);
        list.append(r);
    }
    return true;
}

// Yields one chip per record, in list order and with empty labels kept, so a chip's index is also
// the index the remove methods expect.
template <typename T, typename Label>
QVariantList chipsOf(const QList<T>& list, Label label) {
    QStringList labels;
    for (const T& r : list) labels.append(label(r));
    return chipLabels(labels);
}

// A channel read from a bare id (as a listed sermon or playlist may carry it) has no title: the
// church's channel list names it, so the card can. Not found, or the list failed: it stays unnamed.
template <typename Form>
void nameChannel(Form* form, std::optional<Channel>& channel) {
    // Nothing is requested when the channel already has a title or has no id to look for.
    if (!channel || !channel->title.isEmpty() || !form_rules::present(channel->id.value_or(QString()))) return;
    // A copy of the id asked for, since the channel itself may be replaced while a page is being
    // fetched.
    const QString id = *channel->id;
    // The task holds a reference to the form's own optional, so callers must pass a member that
    // lives as long as the form. It runs silently and leaves the busy state alone, as a missing
    // title does not stop the form from being used.
    form->run(
        [form, &channel, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            constexpr int kPageSize = 30;
            constexpr int kMostPages = 10;  // a church has a handful of channels
            for (int page = 0; page < kMostPages; ++page) {
                // The second argument is the number of channels to skip: page 0 starts at 0, page
                // 2 at 60. The widening to qint64 comes before the multiplication.
                auto call = Api::channel().listByChurchDashboard(churchId(), qint64(page) * kPageSize);
                // The form can change during this wait, so everything known about the channel has
                // to be checked again afterwards.
                const ListResponse<Channel> listed = co_await guard(std::move(call));
                // Another channel may have been chosen meanwhile.
                if (!channel || channel->id != id || !channel->title.isEmpty()) co_return;
                for (const Channel& known : listed.items) {
                    if (known.id != channel->id) continue;
                    // Replaces the whole record, not just its title; the ids are equal, so the
                    // chosen channel stays the same.
                    channel = known;
                    // Makes the card read channelLabel again, now with the title.
                    emit form->formChanged();
                    co_return;
                }
                // Stops at a short page or at the last one: 12 items end the search, and so does
                // page 1 of 2, as 1 + 1 >= 2. With the loop's own limit, at most 10 pages or 300
                // channels are searched.
                if (listed.items.size() < kPageSize || page + 1 >= listed.totalPages) co_return;
            }
        },
        {.presentation = presenter::PageController::Presentation::Silent, .setsBusy = false});
}

// A record without an id contributes an empty text, so the result has as many entries as the list.
template <typename T>
QStringList idsOf(const QList<T>& list) {
    QStringList ids;
    for (const T& r : list) ids.append(r.id.value_or(QString()));
    return ids;
}

// Copies a container of another type into a QList, which the form can then append to and remove
// from by index.
template <typename L>
QList<typename L::value_type> asList(const L& list) {
    return QList<typename L::value_type>(list.cbegin(), list.cend());
}
}  // namespace detail_channel_forms

// Each label becomes a map with one key, so the labels "A" and "B" give [{label: "A"}, {label:
// "B"}].
QVariantList chipLabels(const QStringList& labels) {
    QVariantList out;
    for (const QString& label : labels) out.append(QVariantMap{{QStringLiteral("label"), label}});
    return out;
}

// channel
bool ChannelDetailsCrudPageController::load(const QVariant& record) {
    // Only an exact Channel switches the form to editing; for anything else a fresh form opens
    // with empty texts and visibility on.
    if (record.metaType() == QMetaType::fromType<Channel>()) m_channel = record.value<Channel>();
    setValue(QStringLiteral("title"), m_channel ? m_channel->title : QString());
    setValue(QStringLiteral("description"), m_channel ? m_channel->description.value_or(QString()) : QString());
    setValue(QStringLiteral("cover"), m_channel ? m_channel->cover : QString());
    setValue(QStringLiteral("visibility"), m_channel ? m_channel->visibility : true);
    return m_channel.has_value();
}

bool ChannelDetailsCrudPageController::accepts() {
    // Unlike the playlist and sermon forms, this one sets no field messages: the dialog alone
    // reports a missing title or cover.
    if (form_rules::present(text(QStringLiteral("title"))) && form_rules::present(text(QStringLiteral("cover")))) return true;
    showCheckDialog(form_rules::kFillRequired);
    return false;
}

QCoro::Task<QVariant> ChannelDetailsCrudPageController::submit() const {
    const QString title = text(QStringLiteral("title"));
    const QString description = text(QStringLiteral("description"));
    const QString cover = text(QStringLiteral("cover"));
    const bool visibility = flag(QStringLiteral("visibility"));
    // copyWith takes title, description and cover by position and all three are texts, so their
    // order must be kept.
    if (m_channel) return presenter::storedRecord(Api::channel().update(m_channel->copyWith(title, description, cover, visibility)));
    return presenter::storedRecord(Api::channel().insert(NewChannel{.church = detail_channel_forms::churchId(), .cover = cover,
                                                   .description = description, .title = title, .visibility = visibility}));
}

QCoro::Task<bool> ChannelDetailsCrudPageController::removeRecord() const {
    // Needs a loaded channel, which removable confirms together with its id.
    return Api::channel().remove(m_channel->id.value_or(QString()));
}

QString ChannelDetailsCrudPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Canal atualizado com sucesso") : QStringLiteral("Canal criado com sucesso");
}

// sections
void MediaSectionsController::setRecord(const QVariant& record) {
    // Only stores the value; editedRecord keeps its former content until initState runs again.
    m_record = record;
    emit recordChanged();
}

void MediaSectionsController::setKind(const QString& kind) {
    if (m_kind == kind) return;
    m_kind = kind;
    emit kindChanged();
}

void MediaSectionsController::initState() {
    // The kind and the record's type must agree: a Channel record on a page of kind "Podcast"
    // opens it in new mode, as does an unknown kind.
    const bool wanted = (m_kind == QStringLiteral("Podcast") && m_record.metaType() == QMetaType::fromType<Podcast>()) ||
                        (m_kind == QStringLiteral("Channel") && m_record.metaType() == QMetaType::fromType<Channel>());
    m_edited = wanted ? m_record : QVariant();
    // Every run returns to the first section, so calling this again on an open page also moves the
    // user back there.
    m_selected = 0;
    emit editedRecordChanged();
    emit selectedIndexChanged();
}

// playlist
bool PlaylistDetailsPageController::load(const QVariant& record) {
    // A playlist means editing and brings its own channel and sermons. A channel means a new
    // playlist inside it, and the card is then hidden. Any other value leaves these members
    // untouched, including a channel set earlier by applyChannelId.
    if (record.metaType() == QMetaType::fromType<Playlist>()) {
        m_playlist = record.value<Playlist>();
        m_channel = m_playlist->channel;
        m_sermons = detail_channel_forms::asList(m_playlist->sermons);
    } else if (record.metaType() == QMetaType::fromType<Channel>()) {
        m_channel = record.value<Channel>();
        m_givenChannel = true;
    }
    setValue(QStringLiteral("title"), m_playlist ? m_playlist->title : QString());
    setValue(QStringLiteral("description"), m_playlist ? m_playlist->description.value_or(QString()) : QString());
    setValue(QStringLiteral("cover"), m_playlist ? m_playlist->cover : QString());
    setValue(QStringLiteral("visibility"), m_playlist ? m_playlist->visibility : true);
    // Comes after m_channel has been settled, since the lookup acts on the channel held at this
    // moment. The form does not wait for it and may show an unnamed channel until it ends.
    detail_channel_forms::nameChannel(this, m_channel);
    return m_playlist.has_value();
}

// Yes for every field, whatever the new value is, so a message does not wait for the text to
// become valid.
bool PlaylistDetailsPageController::clearsOnEdit(const QString&, const QVariant&) const { return true; }

QString PlaylistDetailsPageController::channelLabel() const {
    return detail_channel_forms::channelLabel(m_channel);
}

QVariantList PlaylistDetailsPageController::sermonChips() const {
    return detail_channel_forms::chipsOf(m_sermons, [](const Sermon& s) { return s.title; });
}

void PlaylistDetailsPageController::applyChannelId(const QString& id) {
    // An empty id means that the route named no channel, and the present choice is kept.
    if (id.isEmpty()) return;
    // Only the id is given here and no lookup starts; the title is searched for when load runs
    // with this channel in place.
    m_channel = Channel::fromMap(Json{{"id", json::write(id)}});
    emit formChanged();
}

void PlaylistDetailsPageController::pickChannels(const QVariant& result) {
    const std::optional<QList<Channel>> picked = detail_channel_forms::recordsOf<Channel>(result);
    // An existing playlist keeps its channel, matching channelSelectable. Cancelled or empty picks
    // change nothing.
    if (!picked || picked->isEmpty() || m_playlist) return;
    // Only the first record counts, even if the picker returned several.
    m_channel = picked->first();
    emit formChanged();
}

void PlaylistDetailsPageController::pickSermons(const QVariant& result) {
    if (detail_channel_forms::addUnique(m_sermons, result)) emit formChanged();
}

void PlaylistDetailsPageController::removeSermon(int index) {
    // The index comes from the page, so one outside the list is ignored without a signal.
    if (index < 0 || index >= m_sermons.size()) return;
    m_sermons.removeAt(index);
    emit formChanged();
}

bool PlaylistDetailsPageController::accepts() {
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    setError(QStringLiteral("cover"), form_rules::coverError(text(QStringLiteral("cover")),
                                                             QStringLiteral("Capa inválida. Selecione uma capa para a playlist.")));
    changed();
    // Checked after the field messages have been announced, so the user sees both those and the
    // toast. A channel without an id counts as no channel, because submit sends that id.
    if (!m_channel || !form_rules::present(m_channel->id.value_or(QString()))) {
        presenter::UiFeedback::instance()->showToast(QStringLiteral("Por favor, selecione um canal para continuar."));
        return false;
    }
    return !hasErrors();
}

// The fields are gathered before the request is made. An update sends no channel, which fits the
// rule that an existing playlist cannot change its own.
QCoro::Task<QVariant> PlaylistDetailsPageController::submit() const {
    const PlaylistFields fields{.cover = text(QStringLiteral("cover")),
                                .description = text(QStringLiteral("description")),
                                .title = text(QStringLiteral("title")),
                                .sermon = detail_channel_forms::idsOf(m_sermons),
                                .visibility = flag(QStringLiteral("visibility"))};
    if (m_playlist) return presenter::storedRecord(Api::playlist().update(m_playlist->id.value_or(QString()), fields));
    // Dereferences the channel and its id directly, relying on accepts having refused a form that
    // lacks either.
    return presenter::storedRecord(Api::playlist().insert(detail_channel_forms::churchId(), *m_channel->id, fields));
}

QString PlaylistDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Playlist atualizada com sucesso") : QStringLiteral("Playlist criada com sucesso");
}

// sermon
bool SermonDetailsPageController::load(const QVariant& record) {
    // The optional lists of a sermon become plain lists here, absent ones empty, so the chips,
    // pickers and remove methods need not tell absent from empty.
    if (record.metaType() == QMetaType::fromType<Sermon>()) {
        m_sermon = record.value<Sermon>();
        m_channel = m_sermon->channel;
        m_playlists = m_sermon->playlist.value_or(QList<Playlist>());
        m_downloads = m_sermon->download.value_or(QList<Download>());
        m_speakers = m_sermon->speaker.value_or(QList<Speaker>());
        m_topics = m_sermon->topic.value_or(QList<Topic>());
        m_scriptures = m_sermon->scripture.value_or(QStringList());
    } else if (record.metaType() == QMetaType::fromType<Channel>()) {
        // A new sermon started from a channel: its channel is fixed by the page and the card is
        // hidden.
        m_channel = record.value<Channel>();
        m_givenChannel = true;
    }
    // An empty sermon stands in for new mode, so the texts below need no test for a record.
    const Sermon s = m_sermon.value_or(Sermon{});
    setValue(QStringLiteral("title"), s.title);
    setValue(QStringLiteral("subtitle"), s.subtitle.value_or(QString()));
    setValue(QStringLiteral("description"), s.description);
    // The field holds the day as text in day/month/year order, and submit sends that same text as
    // startTime.
    setValue(QStringLiteral("date"), QzFormat::convertDate(s.startTime.value_or(QString()), QStringLiteral("dd/MM/yyyy")));
    // The form has a single cover field, filled from the wide image; saving writes its value to
    // all three image fields.
    setValue(QStringLiteral("cover"), s.imgWide);
    setValue(QStringLiteral("video"), s.video.value_or(QString()));
    setValue(QStringLiteral("audio"), s.audio.value_or(QString()));
    // Tests m_sermon rather than using s alone, so that a new sermon starts visible whatever the
    // default of an empty Sermon is.
    setValue(QStringLiteral("visibility"), m_sermon ? s.visibility : true);
    // This field is only the entry box for the next reference; the accepted ones are in
    // m_scriptures.
    setValue(QStringLiteral("scripture"), QString());
    detail_channel_forms::nameChannel(this, m_channel);
    return m_sermon.has_value();
}

bool SermonDetailsPageController::clearsOnEdit(const QString& field, const QVariant& value) const {
    const QString typed = value.toString();
    // A title message stays until the new text would pass the check, so it does not vanish at the
    // first keystroke.
    if (field == QStringLiteral("title")) return !typed.isEmpty() && form_rules::titleError(typed).isEmpty();
    if (field == QStringLiteral("subtitle")) return !typed.isEmpty() && form_rules::descriptionError(typed).isEmpty();
    if (field == QStringLiteral("date")) return form_rules::dateError(typed, m_today, QString()).isEmpty();
    // Counts characters without the surrounding spaces: "  abc  " counts as 3 and keeps the
    // message.
    if (field == QStringLiteral("cover")) return typed.trimmed().size() >= 6;
    return false;
}

QString SermonDetailsPageController::channelLabel() const {
    return detail_channel_forms::channelLabel(m_channel);
}

QVariantList SermonDetailsPageController::playlistChips() const {
    return detail_channel_forms::chipsOf(m_playlists, [](const Playlist& p) { return p.title; });
}
QVariantList SermonDetailsPageController::downloadChips() const {
    return detail_channel_forms::chipsOf(m_downloads, [](const Download& d) { return d.title; });
}
QVariantList SermonDetailsPageController::speakerChips() const {
    return detail_channel_forms::chipsOf(m_speakers, [](const Speaker& s) { return s.name; });
}
QVariantList SermonDetailsPageController::topicChips() const {
    return detail_channel_forms::chipsOf(m_topics, [](const Topic& t) { return t.title; });
}

QDate SermonDetailsPageController::firstDay() const { return form_rules::pickerFirstDay(); }

// Routes a picker's result to the list its kind names; an unknown kind changes nothing and sends
// no signal.
void SermonDetailsPageController::pick(const QString& kind, const QVariant& result) {
    using detail_channel_forms::addUnique;
    bool changedLists = false;
    if (kind == QStringLiteral("Channel")) {
        const std::optional<QList<Channel>> picked = detail_channel_forms::recordsOf<Channel>(result);
        // The channel can be chosen for a new sermon only. It is replaced by the first record
        // picked, whereas the other kinds add to their lists.
        if (picked && !picked->isEmpty() && !m_sermon) {
            m_channel = picked->first();
            changedLists = true;
        }
    } else if (kind == QStringLiteral("Playlist")) {
        changedLists = addUnique(m_playlists, result);
    } else if (kind == QStringLiteral("Download")) {
        changedLists = addUnique(m_downloads, result);
    } else if (kind == QStringLiteral("Speaker")) {
        changedLists = addUnique(m_speakers, result);
    } else if (kind == QStringLiteral("Topic")) {
        changedLists = addUnique(m_topics, result);
    }
    if (changedLists) emit formChanged();
}

void SermonDetailsPageController::removeLinked(const QString& kind, int index) {
    // Generic because the four lists hold different record types; it reports whether the index was
    // valid, so a signal follows only a real removal.
    const auto drop = [index](auto& list) {
        if (index < 0 || index >= list.size()) return false;
        list.removeAt(index);
        return true;
    };
    bool removed = false;
    if (kind == QStringLiteral("Playlist")) removed = drop(m_playlists);
    else if (kind == QStringLiteral("Download")) removed = drop(m_downloads);
    else if (kind == QStringLiteral("Speaker")) removed = drop(m_speakers);
    else if (kind == QStringLiteral("Topic")) removed = drop(m_topics);
    if (removed) emit formChanged();
}

// Moves the typed reference into the list if scriptureError has no objection; that check also
// receives the references already there.
void SermonDetailsPageController::addScripture() {
    const QString typed = text(QStringLiteral("scripture"));
    const QString problem = form_rules::scriptureError(typed, m_scriptures);
    // Set in both cases: an empty problem removes the message left by an earlier refusal.
    setError(QStringLiteral("scripture"), problem);
    if (problem.isEmpty()) {
        m_scriptures.append(typed.trimmed());
        // The box is emptied only on success, so a refused reference stays there to be corrected.
        setValue(QStringLiteral("scripture"), QString());
    }
    changed();
}

void SermonDetailsPageController::removeScripture(int index) {
    if (index < 0 || index >= m_scriptures.size()) return;
    m_scriptures.removeAt(index);
    emit formChanged();
}

// Works from the date field's current text and m_today, so it follows what was typed as well as
// what was picked.
QDate SermonDetailsPageController::pickerOpeningDay() const {
    return form_rules::pickerOpeningDay(text(QStringLiteral("date")), m_today);
}

void SermonDetailsPageController::pickDay(const QDate& day) {
    // An invalid day leaves both the field and its message as they were.
    if (!day.isValid()) return;
    edit(QStringLiteral("date"), presenter::dates::formatDay(day));
    // A picked day drops the date message outright, without depending on what clearsOnEdit answers
    // for the new text.
    setError(QStringLiteral("date"), QString());
    changed();
}

// Every check runs before the result is decided, so one refused save marks all the wrong fields.
// The channel is not among the checks: a sermon may be saved without one.
bool SermonDetailsPageController::accepts() {
    const QString cover = text(QStringLiteral("cover"));
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    setError(QStringLiteral("subtitle"), form_rules::subtitleError(text(QStringLiteral("subtitle"))));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    setError(QStringLiteral("cover"), form_rules::imageUrlError(cover, QStringLiteral("Capa inválida. Selecione uma capa para a pregação.")));
    setError(QStringLiteral("date"), form_rules::dateError(text(QStringLiteral("date")), m_today,
                                                           QStringLiteral("Data inválida. Selecione uma data para a pregação.")));
    // Comes before the dialog, so the field messages are already announced when it opens.
    changed();
    if (!hasErrors()) return true;
    showCheckDialog(form_rules::kFillCorrectly);
    return false;
}

QCoro::Task<QVariant> SermonDetailsPageController::submit() const {
    const QString cover = text(QStringLiteral("cover"));
    using detail_channel_forms::idsOf;
    // Stays without a value when there is no channel or it has no id, which tells the request
    // apart from one with a channel.
    std::optional<QString> channel;
    if (m_channel && m_channel->id) channel = *m_channel->id;
    const SermonFields fields{.audio = text(QStringLiteral("audio")),
                              .description = text(QStringLiteral("description")),
                              .imgBanner = cover,
                              .imgSquare = cover,
                              .imgWide = cover,
                              .startTime = text(QStringLiteral("date")),
                              .subtitle = text(QStringLiteral("subtitle")),
                              .title = text(QStringLiteral("title")),
                              .video = text(QStringLiteral("video")),
                              .channel = channel,
                              .download = idsOf(m_downloads),
                              .playlist = idsOf(m_playlists),
                              .scripture = m_scriptures,
                              .speaker = idsOf(m_speakers),
                              .topic = idsOf(m_topics),
                              .visibility = flag(QStringLiteral("visibility"))};
    // An update is addressed by the sermon's id and an insert by the church's id; both send the
    // same set of fields, with the linked records reduced to their ids.
    if (m_sermon) return presenter::storedRecord(Api::sermon().update(m_sermon->id.value_or(QString()), fields));
    return presenter::storedRecord(Api::sermon().insert(detail_channel_forms::churchId(), fields));
}

QString SermonDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Pregação atualizada com sucesso") : QStringLiteral("Pregação criada com sucesso");
}

}  // namespace velmar::media

#include "moc_channel_forms.cpp"
