#include "dashboard/features/media/podcast_forms.h"

#include "core/features/apis/api.h"
#include "core/features/apis/episode_api.h"
#include "core/features/apis/podcast_api.h"
#include "core/shared/presenter/components/date_rules.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/presenter/state/record_list_page.h"
#include "dashboard/features/media/media_form_rules.h"

namespace velmar::media {

namespace detail_podcast_forms {
QString churchId() { return presenter::RecordListPage::churchId(); }
const QString kPodcastCoverMessage = QStringLiteral("Capa inválida. Selecione uma capa para a playlist.");
const QString kEpisodeDateMessage = QStringLiteral("Data inválida. Selecione uma data para a pregação.");
}  // namespace detail_podcast_forms

// podcast
void PodcastDetailsCrudPageController::start(const QVariant& record) {
    if (record.metaType() == QMetaType::fromType<Podcast>()) m_podcast = record.value<Podcast>();
    setValue(QStringLiteral("title"), m_podcast ? m_podcast->title : QString());
    setValue(QStringLiteral("description"), m_podcast ? m_podcast->description : QString());
    setValue(QStringLiteral("cover"), m_podcast ? m_podcast->cover : QString());
    setValue(QStringLiteral("visibility"), m_podcast ? m_podcast->visibility : true);
}

bool PodcastDetailsCrudPageController::clearsOnEdit(const QString&, const QVariant&) const { return true; }

void PodcastDetailsCrudPageController::save() {
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    setError(QStringLiteral("cover"),
             form_rules::coverError(text(QStringLiteral("cover")), detail_podcast_forms::kPodcastCoverMessage));
    changed();
    if (hasErrors()) return;
    const PodcastFields fields{.cover = text(QStringLiteral("cover")),
                               .description = text(QStringLiteral("description")),
                               .title = text(QStringLiteral("title")),
                               .visibility = flag(QStringLiteral("visibility"))};
    if (m_podcast) {
        const QString id = m_podcast->id.value_or(QString());
        saveRecord<Podcast>([id, fields] { return Api::podcast().update(id, fields); },
                            QStringLiteral("Podcast atualizado com sucesso"));
    } else {
        const QString church = detail_podcast_forms::churchId();
        saveRecord<Podcast>([church, fields] { return Api::podcast().insert(church, fields); },
                            QStringLiteral("Podcast criado com sucesso"));
    }
}

void PodcastDetailsCrudPageController::remove() {
    if (!m_podcast || !m_podcast->id) return;
    const QString id = *m_podcast->id;
    removeRecord([id] { return Api::podcast().remove(id); });
}

// episode
void EpisodeDetailsPageController::start(const QVariant& record) {
    if (record.metaType() == QMetaType::fromType<Episode>()) m_episode = record.value<Episode>();
    if (record.metaType() == QMetaType::fromType<Podcast>()) m_podcast = record.value<Podcast>();
    const Episode e = m_episode.value_or(Episode{});
    setValue(QStringLiteral("title"), e.title);
    setValue(QStringLiteral("date"), m_episode ? QzFormat::convertDate(e.releaseDate, QStringLiteral("dd/MM/yyyy")) : QString());
    setValue(QStringLiteral("duration"), m_episode ? QString::number(e.duration) : QString());
    setValue(QStringLiteral("description"), e.description.value_or(QString()));
    setValue(QStringLiteral("video"), e.videoFile.value_or(QString()));
    setValue(QStringLiteral("audio"), e.audioFile.value_or(QString()));
    setValue(QStringLiteral("visibility"), m_episode ? e.visibility : true);
}

// Only the date clears its message while typing, once it reads as a day that has come.
bool EpisodeDetailsPageController::clearsOnEdit(const QString& field, const QVariant& value) const {
    return field == QStringLiteral("date") && form_rules::dateError(value.toString(), m_today, QString()).isEmpty();
}

QDate EpisodeDetailsPageController::firstDay() const { return form_rules::pickerFirstDay(); }

QDate EpisodeDetailsPageController::pickerOpeningDay() const {
    return form_rules::pickerOpeningDay(text(QStringLiteral("date")), m_today);
}

void EpisodeDetailsPageController::pickDay(const QDate& day) {
    if (!day.isValid()) return;
    edit(QStringLiteral("date"), presenter::dates::formatDay(day));
    setError(QStringLiteral("date"), QString());
    changed();
}

qint64 EpisodeDetailsPageController::durationOf(const QString& typed) {
    bool ok = false;
    const qint64 minutes = typed.trimmed().toLongLong(&ok);
    return ok ? minutes : 1;
}

void EpisodeDetailsPageController::save() {
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    setError(QStringLiteral("date"),
             form_rules::dateError(text(QStringLiteral("date")), m_today, detail_podcast_forms::kEpisodeDateMessage));
    changed();
    if (hasErrors()) {
        showCheckDialog(form_rules::kFillCorrectly);
        return;
    }
    const EpisodeFields fields{.audioFile = text(QStringLiteral("audio")),
                               .description = text(QStringLiteral("description")),
                               .releaseDate = text(QStringLiteral("date")),
                               .title = text(QStringLiteral("title")),
                               .videoFile = text(QStringLiteral("video")),
                               .duration = durationOf(text(QStringLiteral("duration"))),
                               .visibility = flag(QStringLiteral("visibility"))};
    if (m_episode) {
        const QString id = m_episode->id.value_or(QString());
        saveRecord<Episode>([id, fields] { return Api::episode().update(id, fields); },
                            QStringLiteral("Episódio atualizado com sucesso"));
    } else {
        const QString church = detail_podcast_forms::churchId();
        const QString podcast = m_podcast ? m_podcast->id.value_or(QString()) : QString();
        saveRecord<Episode>([church, podcast, fields] { return Api::episode().insert(church, podcast, fields); },
                            QStringLiteral("Episódio criado com sucesso"));
    }
}

void EpisodeDetailsPageController::remove() {
    if (!m_episode || !m_episode->id) return;
    const QString id = *m_episode->id;
    removeRecord([id] { return Api::episode().remove(id); });
}

}  // namespace velmar::media

#include "moc_podcast_forms.cpp"
