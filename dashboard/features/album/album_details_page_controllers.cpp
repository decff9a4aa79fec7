/*
 * Backs two album pages: the form that creates, edits or deletes an album, and the page that hands
 * out its public link. In the form, load() copies a record into the editable fields, the setters
 * clear a field's error, accepts() checks everything, and submit() updates or inserts depending on
 * whether m_album was loaded. The promotion page derives its state from m_album alone: link()
 * joins churchSiteAddress() and the album's id, and share() and copyLink() do nothing while that
 * link is empty.
 */
#include "dashboard/features/album/album_details_page_controllers.h"

#include "core/features/apis/album_api.h"
#include "core/features/apis/api.h"
#include "core/shared/presenter/state/error_sink.h"
#include "core/shared/presenter/share_text.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/stores/church_sm_store.h"
#include "core/shared/utils/valid.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

namespace velmar::album {

namespace detail_album_details {
const QString kTitleProblem = QStringLiteral("Título inválido. Deve conter entre 4 e 100 caracteres.");
const QString kDescriptionProblem = QStringLiteral("Descrição inválida. Deve conter entre 6 e 512 caracteres.");

}  // namespace detail_album_details

namespace dad = detail_album_details;

QString churchSiteAddress() {
    const auto& church = ChurchSMStore::instance()->current();
    if (!church || !church->linkUrl) return {};
    const QUrl url(*church->linkUrl);
    if (!url.isValid() || url.host().isEmpty() || (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http")))
        return {};
    QString base = *church->linkUrl;
    while (base.endsWith(u'/')) base.chop(1);
    return base;
}

void shareText(presenter::PageController* page, const QString& text, const QString& subject) {
    // The lambda holds copies because both parameters are references, which may be gone when the
    // task runs.
    page->run([text, subject] { return presenter::shareText(text, subject); },
              presenter::PageController::RunOptions{.presentation = presenter::ErrorSink::Presentation::Toast, .setsBusy = false});
}

// form

bool AlbumDetailsCrudPageController::load(const QVariant& record) {
    // Only a QVariant holding exactly an Album is taken; with anything else the fields and m_album
    // stay as they were.
    if (record.metaType() != QMetaType::fromType<Album>()) return false;
    m_album = record.value<Album>();
    m_title = m_album->title;
    m_description = m_album->description;
    m_cover = m_album->cover;
    m_visibility = m_album->visibility;
    setDates(m_album->createdAt, m_album->updatedAt);
    return true;
}

void AlbumDetailsCrudPageController::setTitle(const QString& text) {
    // An unchanged text returns early and keeps its error. A real change clears the error without
    // checking again, so a message comes back only through accepts().
    if (m_title == text) return;
    m_title = text;
    m_titleError.clear();
    emit formChanged();
}

void AlbumDetailsCrudPageController::setDescription(const QString& text) {
    if (m_description == text) return;
    m_description = text;
    m_descriptionError.clear();
    emit formChanged();
}

// Reports in the order title, description, cover, and leaves the error fields alone, so asking
// does not make messages appear. The cover's problem carries no text.
std::optional<presenter::RecordFormPage::Problem> AlbumDetailsCrudPageController::firstProblem() const {
    if (!Valid::text(m_title, 4, 100)) return Problem{QStringLiteral("title"), dad::kTitleProblem};
    if (!Valid::text(m_description, 6, 512)) return Problem{QStringLiteral("description"), dad::kDescriptionProblem};
    if (!Valid::text(m_cover, 6)) return Problem{QStringLiteral("cover"), QString()};
    return std::nullopt;
}

bool AlbumDetailsCrudPageController::accepts() {
    // Both messages are refreshed before the verdict, so two bad fields show their errors
    // together, although firstProblem() stops at the first. The limits here, in firstProblem() and
    // in the message texts must change together.
    m_titleError = Valid::text(m_title, 4, 100) ? QString() : dad::kTitleProblem;
    m_descriptionError = Valid::text(m_description, 6, 512) ? QString() : dad::kDescriptionProblem;
    emit formChanged();
    if (!firstProblem()) return true;
    presenter::ErrorSink::instance()->showError(QStringLiteral("Preencha corretamente todos os campos necessários."),
                                                {.title = QStringLiteral("Informações incompletas")});
    return false;
}

QCoro::Task<QVariant> AlbumDetailsCrudPageController::submit() const {
    // A loaded album makes this an update built on that record; without one, a new album goes to
    // the church selected at the moment of saving.
    if (m_album)
        return presenter::storedRecord(Api::album().update(m_album->copyWith(
            {.title = m_title, .description = m_description, .cover = m_cover, .visibility = m_visibility})));
    return presenter::storedRecord(Api::album().insert({.church = ChurchSMStore::instance()->currentId(),
                                                 .cover = m_cover,
                                                 .description = m_description,
                                                 .title = m_title,
                                                 .visibility = m_visibility}));
}

// Needs a record taken by load(), as m_album is read without a check.
QCoro::Task<bool> AlbumDetailsCrudPageController::removeRecord() const { return Api::album().remove(m_album->id.value_or(QString())); }

QString AlbumDetailsCrudPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Álbum atualizado com sucesso") : QStringLiteral("Álbum criado com sucesso");
}

// promotion

void AlbumPromotionPageController::setAlbum(const QVariant& album) {
    // Any other type, an empty QVariant included, clears the album, which makes draft() true and
    // link() empty.
    if (album.metaType() == QMetaType::fromType<Album>()) m_album = album.value<Album>();
    else m_album.reset();
    emit albumChanged();
}

QString AlbumPromotionPageController::link() const {
    const QString site = churchSiteAddress();
    // draft() is false only for a published album with an id, so the dereference below depends on
    // this check.
    if (site.isEmpty() || draft()) return {};
    // Encoding keeps the id a single path segment: "a/b" becomes "a%2Fb".
    return site + QStringLiteral("/albums/detalhes/") + QString::fromUtf8(QUrl::toPercentEncoding(*m_album->id));
}

QString AlbumPromotionPageController::shareText() const {
    return QStringLiteral("Confira este álbum incrível: ") + (m_album ? m_album->title : QString()) +
           QStringLiteral("! Veja as fotos: ") + link();
}

void AlbumPromotionPageController::share() {
    if (link().isEmpty()) return;
    // The namespace is required: the member shareText() hides the free function of the same name.
    // A non-empty link also implies that m_album is set.
    album::shareText(this, shareText(), QStringLiteral("Álbum: ") + m_album->title);
}

void AlbumPromotionPageController::copyLink() {
    const QString address = link();
    if (address.isEmpty()) return;
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->setText(address);
    presenter::UiFeedback::instance()->showToast(QStringLiteral("Link copiado!"));
}

}  // namespace velmar::album

#include "moc_album_details_page_controllers.cpp"
