/*
 * Holds the form of one document and sends it to the service. `load` fills the fields from a
 * record and keeps that record in `m_document`; without one the form describes a new document.
 * That difference decides whether `submit` updates or inserts, and whether there is a file to
 * view. Edits go to the separate fields and leave `m_document` untouched until a record is loaded
 * again. Tags are checked one by one as they are added and once more, as a whole, in
 * `firstProblem`.
 */
#include "dashboard/features/document/document_details_page_controller.h"

#include "core/shared/stores/church_sm_store.h"
#include "core/features/apis/api.h"
#include "core/features/apis/document_api.h"
#include "core/shared/utils/v_file.h"
#include "core/shared/utils/valid.h"
#include "dashboard/features/cloud/cloud_browser_rules.h"
#include "dashboard/features/document/document_rules.h"

namespace velmar::document {

// A value of another type is refused before any field changes. Missing description and tags become
// empty values, so the form needs no optional handling.
bool DocumentDetailsPageController::load(const QVariant& record) {
    if (record.metaType() != QMetaType::fromType<DocumentEntity>()) return false;
    m_document = record.value<DocumentEntity>();
    m_title = m_document->title;
    m_description = m_document->description.value_or(QString());
    m_link = m_document->link;
    m_tags = m_document->tags.value_or(QStringList());
    setDates(m_document->createdAt, m_document->updatedAt);
    return true;
}

void DocumentDetailsPageController::setTagInput(const QString& text) {
    if (m_tagInput == text) return;
    m_tagInput = text;
    emit formChanged();
}

// A refused tag stays in the input for correction: "  ab " is trimmed to "ab", fails the
// three-character minimum and is not added. The error text stays until the next attempt, as typing
// does not clear it; a successful one empties it.
void DocumentDetailsPageController::addTag() {
    if (isSystemDocument()) return;
    const QString candidate = m_tagInput.trimmed();
    m_tagError = tagProblem(candidate, m_tags);
    if (m_tagError.isEmpty()) {
        m_tags.append(candidate);
        m_tagInput.clear();
    }
    emit formChanged();
}

void DocumentDetailsPageController::removeTag(int index) {
    if (isSystemDocument() || index < 0 || index >= m_tags.size()) return;
    m_tags.removeAt(index);
    emit formChanged();
}

// Only the first address is used. An empty list keeps the current link.
void DocumentDetailsPageController::takeUploads(const QStringList& addresses) {
    if (addresses.isEmpty()) return;
    m_link = addresses.first();
    emit formChanged();
}

// Returns the first failure only, so the order of the checks decides which message appears. The
// title and description problems name their field; the others carry no field name.
std::optional<presenter::RecordFormPage::Problem> DocumentDetailsPageController::firstProblem() const {
    if (!Valid::title(m_title))
        return Problem{QStringLiteral("title"), QStringLiteral("Título inválido. Deve ter entre 3 e 100 caracteres.")};
    if (!m_description.isEmpty() && !Valid::content(m_description))
        return Problem{QStringLiteral("description"), QStringLiteral("Descrição inválida. Deve ter no mínimo 6 caracteres.")};
    if (m_link.isEmpty()) return Problem{QString(), QStringLiteral("Selecione um arquivo para o documento.")};
    // Loaded tags did not pass through `addTag`, so they are checked here too. Ten tags are
    // accepted and eleven refused, matching `tagProblem`, which refuses once ten are present.
    if (m_tags.size() > 10) return Problem{QString(), QStringLiteral("Você pode adicionar no máximo 10 tags.")};
    for (const QString& tag : m_tags) {
        if (tag.size() < 3) return Problem{QString(), QStringLiteral("Cada tag deve ter no mínimo 3 caracteres.")};
        if (tag.size() > 32) return Problem{QString(), QStringLiteral("Cada tag deve ter no máximo 32 caracteres.")};
    }
    return std::nullopt;
}

// An update sends the loaded record with a new title, description and tags; `m_link` is not part
// of it. Only an insert uses the link, and takes the MIME type from it.
QCoro::Task<QVariant> DocumentDetailsPageController::submit() const {
    if (m_document)
        return presenter::storedRecord(
            Api::documents().update(m_document->copyWith({.title = m_title, .description = m_description, .tags = m_tags})));
    return presenter::storedRecord(Api::documents().insert({.church = ChurchSMStore::instance()->currentId(),
                                                                            .description = m_description,
                                                                            .link = m_link,
                                                                            .mimeType = VFile::determineMimeType(m_link),
                                                                            .title = m_title,
                                                                            .tags = m_tags}));
}

// Needs a loaded record: `m_document` is dereferenced without a check.
QCoro::Task<bool> DocumentDetailsPageController::removeRecord() const {
    return Api::documents().remove(m_document->id.value_or(QString()));
}

QString DocumentDetailsPageController::savedToast(bool editing) const {
    return editing ? QStringLiteral("Documento atualizado com sucesso") : QStringLiteral("Documento criado com sucesso");
}

// Does nothing for a new document, which has no id to ask with. The id is copied into the request,
// so it does not depend on `m_document` afterwards.
void DocumentDetailsPageController::viewDocument() {
    if (!m_document) return;
    const QString id = m_document->id.value_or(QString());
    run(
        [this, id](presenter::RequestGuard guard) -> QCoro::Task<void> {
            auto pending = Api::documents().downloadUrl(id);
            const QString address = co_await guard(std::move(pending));
            emit viewReady(address);
        },
        RunOptions{.overlay = true});
}

// Captures only the address, not the page.
void DocumentDetailsPageController::openExternally(const QString& address) {
    run(
        [address]() -> QCoro::Task<void> {
            auto opening = cloud::openOutside(address);
            co_await std::move(opening);
        },
        RunOptions{.presentation = Presentation::Toast, .setsBusy = false});
}

}  // namespace velmar::document

#include "moc_document_details_page_controller.cpp"
