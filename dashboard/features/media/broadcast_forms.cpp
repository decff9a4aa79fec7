#include "dashboard/features/media/broadcast_forms.h"

#include "core/features/apis/api.h"
#include "core/features/apis/online_radio_api.h"
#include "core/features/apis/online_worship_api.h"
#include "core/shared/presenter/state/record_list_page.h"
#include "dashboard/features/media/media_form_rules.h"

namespace velmar::media {

namespace detail_broadcast_forms {
template <typename T>
void fillBroadcastForm(const std::optional<T>& record, const std::function<void(const QString&, const QVariant&)>& set) {
    set(QStringLiteral("title"), record ? record->title : QString());
    set(QStringLiteral("description"), record ? record->description.value_or(QString()) : QString());
    set(QStringLiteral("link"), record ? record->link : QString());
    set(QStringLiteral("cover"), record ? record->cover.value_or(QString()) : QString());
    set(QStringLiteral("visibility"), record ? record->visibility : true);
}

template <typename T>
T editedBroadcast(const T& record, const MediaFormPage& form) {
    return record.copyWith(form.text(QStringLiteral("title")), form.text(QStringLiteral("description")),
                           form.text(QStringLiteral("link")), form.text(QStringLiteral("cover")),
                           form.flag(QStringLiteral("visibility")));
}

NewOnlineBroadcast newBroadcast(const MediaFormPage& form) {
    return {.church = presenter::RecordListPage::churchId(),
            .cover = form.text(QStringLiteral("cover")),
            .description = form.text(QStringLiteral("description")),
            .link = form.text(QStringLiteral("link")),
            .title = form.text(QStringLiteral("title")),
            .visibility = form.flag(QStringLiteral("visibility"))};
}
}  // namespace detail_broadcast_forms

// radio
void RadioDetailsPageController::start(const QVariant& record) {
    if (record.metaType() == QMetaType::fromType<OnlineRadio>()) m_radio = record.value<OnlineRadio>();
    detail_broadcast_forms::fillBroadcastForm(m_radio, [this](const QString& f, const QVariant& v) { setValue(f, v); });
}

void RadioDetailsPageController::save() {
    if (!form_rules::present(text(QStringLiteral("title"))) || !form_rules::present(text(QStringLiteral("link")))) {
        showCheckDialog(form_rules::kFillRequired);
        return;
    }
    if (m_radio) {
        const OnlineRadio edited = detail_broadcast_forms::editedBroadcast(*m_radio, *this);
        saveRecord<OnlineRadio>([edited] { return Api::onlineRadio().update(edited); },
                                QStringLiteral("Rádio atualizada com sucesso"));
    } else {
        const NewOnlineBroadcast fresh = detail_broadcast_forms::newBroadcast(*this);
        saveRecord<OnlineRadio>([fresh] { return Api::onlineRadio().insert(fresh); }, QStringLiteral("Rádio criada com sucesso"));
    }
}

void RadioDetailsPageController::remove() {
    if (!m_radio || !m_radio->id) return;
    const QString id = *m_radio->id;
    removeRecord([id] { return Api::onlineRadio().remove(id); });
}

// worship
void WorshipDetailsPageController::start(const QVariant& record) {
    if (record.metaType() == QMetaType::fromType<OnlineWorship>()) m_worship = record.value<OnlineWorship>();
    detail_broadcast_forms::fillBroadcastForm(m_worship, [this](const QString& f, const QVariant& v) { setValue(f, v); });
}

bool WorshipDetailsPageController::clearsOnEdit(const QString& field, const QVariant&) const {
    return field == QStringLiteral("title") || field == QStringLiteral("description") || field == QStringLiteral("link");
}

void WorshipDetailsPageController::save() {
    const QString link = text(QStringLiteral("link"));
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    if (!form_rules::present(link) || !form_rules::isValidYouTubeLiveLink(link))
        setError(QStringLiteral("link"), QStringLiteral("Link inválido. Informe um link válido de uma transmissão ao vivo do YouTube."));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    changed();
    if (hasErrors()) {
        showCheckDialog(form_rules::kFillCorrectly);
        return;
    }
    if (m_worship) {
        const OnlineWorship edited = detail_broadcast_forms::editedBroadcast(*m_worship, *this);
        saveRecord<OnlineWorship>([edited] { return Api::onlineWorship().update(edited); },
                                  QStringLiteral("Culto atualizado com sucesso"));
    } else {
        const NewOnlineBroadcast fresh = detail_broadcast_forms::newBroadcast(*this);
        saveRecord<OnlineWorship>([fresh] { return Api::onlineWorship().insert(fresh); },
                                  QStringLiteral("Culto criado com sucesso"));
    }
}

void WorshipDetailsPageController::remove() {
    if (!m_worship || !m_worship->id) return;
    const QString id = *m_worship->id;
    removeRecord([id] { return Api::onlineWorship().remove(id); });
}

}  // namespace velmar::media

#include "moc_broadcast_forms.cpp"
