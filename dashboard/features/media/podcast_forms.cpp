/*
 * Backs two QML form pages, one for a podcast and one for an episode. In both, load copies the
 * given record into named form fields, accepts puts a message on each field that fails its check,
 * and submit reads the fields back and sends them. Whether load found a record of the page's own
 * type decides the rest: with one kept, submit updates it by id, and without one it inserts under
 * the current church. An episode form may instead receive a podcast, which becomes the parent of
 * the new episode. The checks and picker dates come from form_rules, shared with the header's
 * m_today for episodes.
 */
#include "dashboard/features/media/podcast_forms.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/episode_api.h"
#include "core/features/apis/podcast_api.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/utils/qz_format.h"
#include "dashboard/features/media/media_form_rules.h"

namespace velmar::media {

namespace detail_podcast_forms {
// Read from the store at each call, so a new record goes to the church that is current when the
// form is sent, not when it was opened.
QString churchId() { return ChurchSMStore::instance()->currentId(); }
const QString kPodcastCoverMessage = QStringLiteral("Capa inválida. Selecione uma capa para o podcast.");
const QString kEpisodeDateMessage = QStringLiteral("Data inválida. Selecione uma data para o episódio.");
}  // namespace detail_podcast_forms

// podcast
bool PodcastDetailsCrudPageController::load(const QVariant& record) {
    // A record of another type leaves m_podcast empty, and the form then counts as new: blank
    // texts and visibility on. The return value tells the two cases apart, true meaning a stored
    // podcast is being edited.
    if (record.metaType() == QMetaType::fromType<Podcast>()) m_podcast = record.value<Podcast>();
    setValue(QStringLiteral("title"), m_podcast ? m_podcast->title : QString());
    setValue(QStringLiteral("description"), m_podcast ? m_podcast->description : QString());
    setValue(QStringLiteral("cover"), m_podcast ? m_podcast->cover : QString());
    setValue(QStringLiteral("visibility"), m_podcast ? m_podcast->visibility : true);
    return m_podcast.has_value();
}

// Any edit clears the message of its field, whatever the new value; the rules run again in
// accepts. The episode form below is stricter.
bool PodcastDetailsCrudPageController::clearsOnEdit(const QString&, const QVariant&) const { return true; }

bool PodcastDetailsCrudPageController::accepts() {
    // Old messages go first, then all three rules run without stopping at the first failure, so
    // the user sees every problem at once. changed() comes after the last setError so that it
    // announces the finished set.
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    setError(QStringLiteral("cover"),
             form_rules::coverError(text(QStringLiteral("cover")), detail_podcast_forms::kPodcastCoverMessage));
    changed();
    return !hasErrors();
}

QCoro::Task<QVariant> PodcastDetailsCrudPageController::submit() const {
    const PodcastFields fields{.cover = text(QStringLiteral("cover")),
                               .description = text(QStringLiteral("description")),
                               .title = text(QStringLiteral("title")),
                               .visibility = flag(QStringLiteral("visibility"))};
    // The kept podcast supplies only the id here; the content sent comes wholly from the form
    // fields.
    if (m_podcast) return presenter::storedRecord(Api::podcast().update(m_podcast->id.value_or(QString()), fields));
    return presenter::storedRecord(Api::podcast().insert(detail_podcast_forms::churchId(), fields));
}

QCoro::Task<bool> PodcastDetailsCrudPageController::removeRecord() const {
    // Dereferences m_podcast without a check, so it may run only while removable() holds, that is,
    // with a loaded podcast that has an id.
    return Api::podcast().remove(m_podcast->id.value_or(QString()));
}

QString PodcastDetailsCrudPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Podcast atualizado com sucesso") : QStringLiteral("Podcast criado com sucesso");
}

// episode
bool EpisodeDetailsPageController::load(const QVariant& record) {
    // The record's type picks the mode: an Episode means editing, a Podcast means a new episode
    // under it. Only the Episode makes load return true; a Podcast merely gives submit its parent
    // id.
    if (record.metaType() == QMetaType::fromType<Episode>()) m_episode = record.value<Episode>();
    if (record.metaType() == QMetaType::fromType<Podcast>()) m_podcast = record.value<Podcast>();
    // A default Episode stands in when there is none, so the text fields need no test of their
    // own. Date, duration and visibility still ask m_episode, because QString::number would put a
    // digit in a field that must start empty, and a new episode must start visible.
    const Episode e = m_episode.value_or(Episode{});
    setValue(QStringLiteral("title"), e.title);
    setValue(QStringLiteral("date"), m_episode ? QzFormat::convertDate(e.releaseDate, QStringLiteral("dd/MM/yyyy")) : QString());
    setValue(QStringLiteral("duration"), m_episode ? QString::number(e.duration) : QString());
    setValue(QStringLiteral("description"), e.description.value_or(QString()));
    setValue(QStringLiteral("video"), e.videoFile.value_or(QString()));
    setValue(QStringLiteral("audio"), e.audioFile.value_or(QString()));
    setValue(QStringLiteral("visibility"), m_episode ? e.visibility : true);
    return m_episode.has_value();
}

// Only the date clears its message while typing, once it reads as a day that has come.
bool EpisodeDetailsPageController::clearsOnEdit(const QString& field, const QVariant& value) const {
    return field == QStringLiteral("date") && form_rules::dateError(value.toString(), m_today, QString()).isEmpty();
}

QDate EpisodeDetailsPageController::firstDay() const { return form_rules::pickerFirstDay(); }

QDate EpisodeDetailsPageController::pickerOpeningDay() const {
    // Works from the text now in the date field, so the picker follows what was typed as well as
    // what was loaded.
    return form_rules::pickerOpeningDay(text(QStringLiteral("date")), m_today);
}

void EpisodeDetailsPageController::pickDay(const QDate& day) {
    // An invalid date leaves the field and its message as they were.
    if (!day.isValid()) return;
    edit(QStringLiteral("date"), presenter::dates::formatDay(day));
    // Cleared explicitly, so a picked day removes the message without depending on what
    // clearsOnEdit answers for the edit above.
    setError(QStringLiteral("date"), QString());
    changed();
}

qint64 EpisodeDetailsPageController::durationOf(const QString& typed) {
    bool ok = false;
    // toLongLong also reports failure on overflow and on trailing characters: " 45 " gives 45,
    // while "", "45 min" and "12.5" all give 1. This fallback is why accepts has no duration
    // check.
    const qint64 minutes = typed.trimmed().toLongLong(&ok);
    return ok ? minutes : 1;
}

bool EpisodeDetailsPageController::accepts() {
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    setError(QStringLiteral("date"),
             form_rules::dateError(text(QStringLiteral("date")), m_today, detail_podcast_forms::kEpisodeDateMessage));
    changed();
    // Beyond the messages on the fields, a failed check here also opens a dialog, which the
    // podcast form does not do.
    if (hasErrors()) {
        showCheckDialog(form_rules::kFillCorrectly);
        return false;
    }
    return true;
}

QCoro::Task<QVariant> EpisodeDetailsPageController::submit() const {
    const EpisodeFields fields{.audioFile = text(QStringLiteral("audio")),
                               .description = text(QStringLiteral("description")),
                               .releaseDate = text(QStringLiteral("date")),
                               .title = text(QStringLiteral("title")),
                               .videoFile = text(QStringLiteral("video")),
                               .duration = durationOf(text(QStringLiteral("duration"))),
                               .visibility = flag(QStringLiteral("visibility"))};
    if (m_episode) return presenter::storedRecord(Api::episode().update(m_episode->id.value_or(QString()), fields));
    // The parent matters only for an insert; an update above returns before reaching it. Without a
    // podcast, or with one lacking an id, the parent id is an empty string.
    const QString podcast = m_podcast ? m_podcast->id.value_or(QString()) : QString();
    return presenter::storedRecord(Api::episode().insert(detail_podcast_forms::churchId(), podcast, fields));
}

QCoro::Task<bool> EpisodeDetailsPageController::removeRecord() const {
    // Same precondition as for podcasts: m_episode must be set, which removable() guarantees.
    return Api::episode().remove(m_episode->id.value_or(QString()));
}

QString EpisodeDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Episódio atualizado com sucesso") : QStringLiteral("Episódio criado com sucesso");
}

}  // namespace velmar::media

#include "moc_podcast_forms.cpp"
