/*
 * Fills, checks, saves and removes the forms for news, banners, billboard notices and downloads.
 * In each controller load() copies a typed record into plain form members and keeps the record
 * itself in an optional. That optional later steers submit(): when set, the form values are laid
 * over the kept record and sent as an update; when empty, a new record is inserted for the current
 * church. removeRecord() takes its id from the same optional, so it needs a successful load()
 * first. Validation returns the first problem found, except that billboard notices also keep an
 * error per field.
 */
#include "dashboard/features/publishing/publishing_details_page_controllers.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/banner_api.h"
#include "core/features/apis/billboard_api.h"
#include "core/features/apis/download_api.h"
#include "core/features/apis/news_api.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/utils/valid.h"
#include "dashboard/features/cloud/cloud_browser_rules.h"

namespace velmar::publishing {

namespace detail_publishing_forms {
// Shared by the news, billboard and download checks; the banner form has one general message
// instead.
const QString kTitleProblem = QStringLiteral("Título inválido. Deve ter entre 3 e 100 caracteres.");
}  // namespace detail_publishing_forms

namespace df = detail_publishing_forms;
using Problem = presenter::RecordFormPage::Problem;

// news

bool NewsDetailsPageController::load(const QVariant& record) {
    // The type must match exactly. Any other record is turned down before a member changes, so the
    // form stays as it was.
    if (record.metaType() != QMetaType::fromType<News>()) return false;
    m_news = record.value<News>();
    m_title = m_news->title;
    // An absent subtitle or image becomes "" in the form, the value firstProblem() treats as not
    // filled in.
    m_subtitle = m_news->subtitle.value_or(QString());
    m_content = m_news->content;
    m_image = m_news->image.value_or(QString());
    m_visibility = m_news->visibility;
    setDates(m_news->createdAt, m_news->updatedAt);
    return true;
}

// Checks run from title to image and stop at the first failure: with a bad title and a bad
// content, only the title is reported. The return type relies on the Problem alias above, because
// names there are not yet looked up in the class.
std::optional<Problem> NewsDetailsPageController::firstProblem() const {
    if (!Valid::title(m_title)) return Problem{QStringLiteral("title"), df::kTitleProblem};
    // The subtitle is optional: "" passes, and the length rule applies only once something is
    // typed.
    if (!m_subtitle.isEmpty() && !Valid::subtitle(m_subtitle))
        return Problem{QStringLiteral("subtitle"), QStringLiteral("Subtítulo inválido. Deve ter entre 2 e 32 caracteres.")};
    if (!Valid::content(m_content))
        return Problem{QStringLiteral("content"), QStringLiteral("Conteúdo inválido. Deve ter no mínimo 6 caracteres.")};
    // The image is optional too. Its problem carries an empty field name, so no input is named as
    // the culprit.
    if (!m_image.isEmpty() && !Valid::isValidUrl(m_image))
        return Problem{QString(), QStringLiteral("URL da imagem inválida. Verifique se a URL é válida.")};
    return std::nullopt;
}

QCoro::Task<QVariant> NewsDetailsPageController::submit() const {
    // copyWith() starts from the loaded record, so values the form does not edit, such as the id,
    // come from there. A cleared subtitle or image is passed as "".
    if (m_news)
        return presenter::storedRecord(Api::news().update(m_news->copyWith(
            {.title = m_title, .subtitle = m_subtitle, .content = m_content, .image = m_image, .visibility = m_visibility})));
    // The church is read when the insert is built, not when the page opens. Designated
    // initializers must keep the order in which the struct declares its fields.
    return presenter::storedRecord(Api::news().insert({.church = ChurchSMStore::instance()->currentId(),
                                             .content = m_content,
                                             .image = m_image,
                                             .subtitle = m_subtitle,
                                             .title = m_title,
                                             .visibility = m_visibility}));
}

// Dereferences m_news, so a record must be loaded; a record without an id sends "".
QCoro::Task<bool> NewsDetailsPageController::removeRecord() const { return Api::news().remove(m_news->id.value_or(QString())); }

QString NewsDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Notícia atualizada com sucesso") : QStringLiteral("Notícia criada com sucesso");
}

// banners

bool BannerDetailsPageController::load(const QVariant& record) {
    // Only a BannerHighlight is accepted; a false result leaves m_banner empty on a fresh page,
    // and submit() then inserts.
    if (record.metaType() != QMetaType::fromType<BannerHighlight>()) return false;
    m_banner = record.value<BannerHighlight>();
    m_title = m_banner->title;
    m_link = m_banner->link.value_or(QString());
    m_image = m_banner->image;
    m_visibility = m_banner->visibility;
    setDates(m_banner->createdAt, m_banner->updatedAt);
    return true;
}

std::optional<Problem> BannerDetailsPageController::firstProblem() const {
    // Title and image are both required and share one message, so the problem names no field.
    if (!Valid::title(m_title) || !Valid::text(m_image))
        return Problem{QString(), QStringLiteral("Preencha todos os campos obrigatórios.")};
    return std::nullopt;
}

QCoro::Task<QVariant> BannerDetailsPageController::submit() const {
    // The loaded banner decides the call: present means update, absent means insert. The link goes
    // out as typed, "" included.
    if (m_banner)
        return presenter::storedRecord(Api::banners().update(
            m_banner->copyWith({.title = m_title, .link = m_link, .image = m_image, .visibility = m_visibility})));
    return presenter::storedRecord(Api::banners().insert({.church = ChurchSMStore::instance()->currentId(),
                                                .image = m_image,
                                                .link = m_link,
                                                .title = m_title,
                                                .visibility = m_visibility}));
}

QCoro::Task<bool> BannerDetailsPageController::removeRecord() const {
    // Needs a loaded banner, since the optional is dereferenced without a test.
    return Api::banners().remove(m_banner->id.value_or(QString()));
}

QString BannerDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Banner atualizado com sucesso") : QStringLiteral("Banner criado com sucesso");
}

// billboard

bool BillboardDetailsPageController::load(const QVariant& record) {
    // Checked before anything is copied, so a foreign record cannot leave the form half filled.
    if (record.metaType() != QMetaType::fromType<Billboard>()) return false;
    m_billboard = record.value<Billboard>();
    m_title = m_billboard->title;
    m_description = m_billboard->description;
    m_visibility = m_billboard->visibility;
    setDates(m_billboard->createdAt, m_billboard->updatedAt);
    return true;
}

void BillboardDetailsPageController::setTitle(const QString& text) {
    // Writing the same text again emits nothing and keeps a shown error; only a real change goes
    // on to clear it.
    if (m_title == text) return;
    m_title = text;
    m_titleError.clear();
    emit formChanged();
}

void BillboardDetailsPageController::setDescription(const QString& text) {
    if (m_description == text) return;
    // Clears just this field's error. The title's error stays until the title changes or accepts()
    // runs again.
    m_description = text;
    m_descriptionError.clear();
    emit formChanged();
}

// Applies the same two rules as accepts() but stops at the first failure and leaves the stored
// errors alone. The description message is written out in both methods, so a change of wording has
// to be made twice.
std::optional<Problem> BillboardDetailsPageController::firstProblem() const {
    if (!Valid::title(m_title)) return Problem{QStringLiteral("title"), df::kTitleProblem};
    if (!Valid::content(m_description))
        return Problem{QStringLiteral("description"), QStringLiteral("Descrição inválida.  Deve ter no mínimo 6 caracteres.")};
    return std::nullopt;
}

// Evaluates both fields without stopping, so a form with a bad title and a bad description shows
// two errors at once. Each run overwrites both members, which also removes errors that no longer
// apply.
bool BillboardDetailsPageController::accepts() {
    m_titleError = Valid::title(m_title) ? QString() : df::kTitleProblem;
    m_descriptionError =
        Valid::content(m_description) ? QString() : QStringLiteral("Descrição inválida.  Deve ter no mínimo 6 caracteres.");
    // Emitted before the result is returned, on success as well, so that bindings pick up cleared
    // errors too.
    emit formChanged();
    return m_titleError.isEmpty() && m_descriptionError.isEmpty();
}

QCoro::Task<QVariant> BillboardDetailsPageController::submit() const {
    // Only title, description and visibility are replaced; the rest comes from the loaded notice.
    if (m_billboard)
        return presenter::storedRecord(Api::billboard().update(
            m_billboard->copyWith({.title = m_title, .description = m_description, .visibility = m_visibility})));
    return presenter::storedRecord(Api::billboard().insert({.church = ChurchSMStore::instance()->currentId(),
                                                  .description = m_description,
                                                  .title = m_title,
                                                  .visibility = m_visibility}));
}

QCoro::Task<bool> BillboardDetailsPageController::removeRecord() const {
    // The notice must have been loaded, as its id is read straight from the optional.
    return Api::billboard().remove(m_billboard->id.value_or(QString()));
}

QString BillboardDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Aviso atualizado com sucesso") : QStringLiteral("Aviso criado com sucesso");
}

// downloads

bool DownloadDetailsPageController::load(const QVariant& record) {
    if (record.metaType() != QMetaType::fromType<Download>()) return false;
    m_download = record.value<Download>();
    m_title = m_download->title;
    m_description = m_download->description;
    // Taken over unchanged, even when it is neither "file" nor "link"; this replaces the default
    // "file" of a new form.
    m_type = m_download->type;
    m_value = m_download->value;
    m_cover = m_download->cover.value_or(QString());
    m_visibility = m_download->visibility;
    setDates(m_download->createdAt, m_download->updatedAt);
    return true;
}

// What the value must be depends on the type: a link and a file both need a valid URL but report
// different problems, the link's tied to the "value" field. With another type, the value is not
// checked here.
std::optional<Problem> DownloadDetailsPageController::firstProblem() const {
    if (!Valid::title(m_title)) return Problem{QStringLiteral("title"), df::kTitleProblem};
    if (!Valid::content(m_description))
        return Problem{QStringLiteral("description"), QStringLiteral("Descrição inválida. Deve ter no mínimo 6 caracteres.")};
    if (m_type == QLatin1String("link") && !Valid::isValidUrl(m_value))
        return Problem{QStringLiteral("value"), QStringLiteral("URL inválida. Verifique se a URL é válida.")};
    // A file's value is the upload's address: typed text that is no web address is no file.
    if (m_type == QLatin1String("file") && (m_value.isEmpty() || !Valid::isValidUrl(m_value)))
        return Problem{QString(), QStringLiteral("Selecione um arquivo para o download.")};
    return std::nullopt;
}

void DownloadDetailsPageController::takeUploads(const QStringList& addresses) {
    if (addresses.isEmpty()) return;
    // Extra addresses are ignored: a list of two keeps the first. This overwrites a typed link as
    // well, since both types share m_value.
    m_value = addresses.first();
    emit formChanged();
}

void DownloadDetailsPageController::openStored() {
    // Reads the loaded record rather than m_value, so an upload or edit not yet saved does not
    // change what opens. Without a loaded record the address is "".
    const QString address = storedValue();
    // This run leaves the busy state alone and uses toast presentation, unlike a save.
    RunOptions options{.presentation = Presentation::Toast, .setsBusy = false};
    run(
        [address]() -> QCoro::Task<void> {
            auto opening = cloud::openOutside(address);
            co_await std::move(opening);
        },
        std::move(options));
}

QCoro::Task<QVariant> DownloadDetailsPageController::submit() const {
    // Type and value travel together, so switching from "file" to "link" updates both in one call.
    if (m_download)
        return presenter::storedRecord(Api::download().update(m_download->copyWith({.title = m_title,
                                                                           .description = m_description,
                                                                           .type = m_type,
                                                                           .value = m_value,
                                                                           .cover = m_cover,
                                                                           .visibility = m_visibility})));
    // A new download is sent with an empty start time, as the form has no input for it.
    return presenter::storedRecord(Api::download().insert({.church = ChurchSMStore::instance()->currentId(),
                                                 .cover = m_cover,
                                                 .description = m_description,
                                                 .startTime = QString(),
                                                 .title = m_title,
                                                 .type = m_type,
                                                 .value = m_value,
                                                 .visibility = m_visibility}));
}

QCoro::Task<bool> DownloadDetailsPageController::removeRecord() const {
    // Reads the id from the loaded download, so it must not run on a new form.
    return Api::download().remove(m_download->id.value_or(QString()));
}

QString DownloadDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Download atualizado com sucesso") : QStringLiteral("Download criado com sucesso");
}

}  // namespace velmar::publishing

#include "moc_publishing_details_page_controllers.cpp"
