/*
 * Backs two forms, one for an online radio and one for an online worship service, that create or
 * edit a record through the API. The loaded record decides the mode: load keeps it when its type
 * matches, and submit then sends an update, otherwise an insert. Shared helpers move the same five
 * values between record and fields, so the two controllers differ mainly in what accepts demands
 * before a save.
 */
#include "dashboard/features/media/broadcast_forms.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/online_radio_api.h"
#include "core/features/apis/online_worship_api.h"
#include "dashboard/features/media/media_form_rules.h"

namespace velmar::media {

namespace detail_broadcast_forms {
// Without a record the texts start empty and visibility starts on; a record's missing description
// or cover also becomes empty text.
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
    // The values go by position and four of the five are texts, so a swapped pair would still
    // compile and be saved under the wrong field.
    return record.copyWith(form.text(QStringLiteral("title")), form.text(QStringLiteral("description")),
                           form.text(QStringLiteral("link")), form.text(QStringLiteral("cover")),
                           form.flag(QStringLiteral("visibility")));
}

NewOnlineBroadcast newBroadcast(const MediaFormPage& form) {
    // The church id is read from the store when the record is built for saving, not when the form
    // opens.
    return {.church = ChurchSMStore::instance()->currentId(),
            .cover = form.text(QStringLiteral("cover")),
            .description = form.text(QStringLiteral("description")),
            .link = form.text(QStringLiteral("link")),
            .title = form.text(QStringLiteral("title")),
            .visibility = form.flag(QStringLiteral("visibility"))};
}
}  // namespace detail_broadcast_forms

// radio
bool RadioDetailsPageController::load(const QVariant& record) {
    // A value of another type is ignored, so a fresh form stays in new mode and the return value
    // is false.
    if (record.metaType() == QMetaType::fromType<OnlineRadio>()) m_radio = record.value<OnlineRadio>();
    detail_broadcast_forms::fillBroadcastForm(m_radio, [this](const QString& f, const QVariant& v) { setValue(f, v); });
    return m_radio.has_value();
}

bool RadioDetailsPageController::accepts() {
    if (form_rules::present(text(QStringLiteral("title"))) && form_rules::present(text(QStringLiteral("link")))) return true;
    showCheckDialog(form_rules::kFillRequired);
    return false;
}

QCoro::Task<QVariant> RadioDetailsPageController::submit() const {
    // Not a coroutine itself: the fields are read during this call, so edits made while the task
    // is awaited do not reach the request.
    if (m_radio) return presenter::storedRecord(Api::onlineRadio().update(detail_broadcast_forms::editedBroadcast(*m_radio, *this)));
    return presenter::storedRecord(Api::onlineRadio().insert(detail_broadcast_forms::newBroadcast(*this)));
}

QCoro::Task<bool> RadioDetailsPageController::removeRecord() const {
    // Needs a loaded record; removable answers yes only when there is one and it has an id.
    return Api::onlineRadio().remove(m_radio->id.value_or(QString()));
}

QString RadioDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Rádio atualizada com sucesso") : QStringLiteral("Rádio criada com sucesso");
}

// worship
bool WorshipDetailsPageController::load(const QVariant& record) {
    if (record.metaType() == QMetaType::fromType<OnlineWorship>()) m_worship = record.value<OnlineWorship>();
    detail_broadcast_forms::fillBroadcastForm(m_worship, [this](const QString& f, const QVariant& v) { setValue(f, v); });
    return m_worship.has_value();
}

// Yes for the three texts that accepts can mark with a message.
bool WorshipDetailsPageController::clearsOnEdit(const QString& field, const QVariant&) const {
    return field == QStringLiteral("title") || field == QStringLiteral("description") || field == QStringLiteral("link");
}

bool WorshipDetailsPageController::accepts() {
    const QString link = text(QStringLiteral("link"));
    // Messages of an earlier attempt go first, so hasErrors below judges this attempt alone.
    clearErrors();
    setError(QStringLiteral("title"), form_rules::titleError(text(QStringLiteral("title"))));
    // A missing link and one that is not a YouTube live link share one message.
    if (!form_rules::present(link) || !form_rules::isValidYouTubeLiveLink(link))
        setError(QStringLiteral("link"), QStringLiteral("Link inválido. Informe um link válido de uma transmissão ao vivo do YouTube."));
    setError(QStringLiteral("description"), form_rules::descriptionError(text(QStringLiteral("description"))));
    changed();
    if (!hasErrors()) return true;
    showCheckDialog(form_rules::kFillCorrectly);
    return false;
}

QCoro::Task<QVariant> WorshipDetailsPageController::submit() const {
    if (m_worship) return presenter::storedRecord(Api::onlineWorship().update(detail_broadcast_forms::editedBroadcast(*m_worship, *this)));
    return presenter::storedRecord(Api::onlineWorship().insert(detail_broadcast_forms::newBroadcast(*this)));
}

// Has the same precondition as the radio's: m_worship must be set.
QCoro::Task<bool> WorshipDetailsPageController::removeRecord() const {
    return Api::onlineWorship().remove(m_worship->id.value_or(QString()));
}

QString WorshipDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Culto atualizado com sucesso") : QStringLiteral("Culto criado com sucesso");
}

}  // namespace velmar::media

#include "moc_broadcast_forms.cpp"
