/*
 * Loads the member's notes into list rows, saves a new note and prepares one note for display. The
 * pages share no state and hand a PostEntity from one to the next: the list keeps it in each row,
 * the details page receives it as its record, and the new-note page closes with the saved one.
 * That result makes the list load again from its first page.
 */
#include "core/_app/user/notes/notes_user_page_controller.h"

#include "core/features/apis/api.h"
#include "core/features/apis/post_api.h"
#include "core/shared/presenter/ui_feedback.h"
#include "core/shared/utils/qz_format.h"
#include "core/shared/utils/text_conversion.h"
#include "core/shared/utils/valid.h"
#include "core/shared/configs/globals.h"

namespace velmar::member {

using presenter::PageRequest;
using presenter::PageResult;

namespace {
QCoro::Task<PageResult> fetchMemberNotes(PageRequest request) {
    auto call = Api::post().listAlls(request.offset);
    const ListResponse<PostEntity> page = co_await std::move(call);
    co_return memberPage(page, &NotesUserPageController::rowOf);
}

// Tells a saved note from the invalid or foreign value that comes back when nothing was saved.
bool isNote(const QVariant& v) { return memberRecordOf<PostEntity>(v).has_value(); }
}  // namespace

// The row maker is left empty because foldBackResult is overridden here and reloads the list
// instead of placing a single row.
NotesUserPageController::NotesUserPageController(QObject* parent)
    : MemberListPage({.moduleSegment = QStringLiteral("notes"),
                      .emptyTexts = {QStringLiteral("Tente voltar mais tarde para conferir novas opções.")},
                      .fetch = fetchMemberNotes},
                     {}, parent) {
    list()->setGridView(false);
    list()->setGridBreakpoints({360, 720, 960, 1250, 1580, 1900});
}

// A missing creation date is passed on as empty text, and a missing title counts as an empty one.
QVariant NotesUserPageController::rowOf(const PostEntity& note) {
    const QString created = note.createdAt.value_or(QString());
    return memberRow(note, {{QStringLiteral("dateText"), QzFormat::convertDate(created, QStringLiteral("dd/MM/yyyy"))},
                            {QStringLiteral("hasTitle"), !note.title.value_or(QString()).isEmpty()}});
}

void NotesUserPageController::applyCreated(const QVariant& result) {
    if (isNote(result)) refresh();
}

void NewNotesUserPageController::setTitle(const QString& t) {
    if (m_title == t) return;
    m_title = t;
    emit titleChanged();
}

// The signal also refreshes progress and overLimit, which are computed from the text and have no
// signal of their own.
void NewNotesUserPageController::setText(const QString& t) {
    if (m_text == t) return;
    m_text = t;
    emit textChanged();
}

// The first broken rule gives the message, the title's before the text's. Lengths are taken after
// trimming: an empty title passes, "ab" is refused and "abc" passes, while the text needs 6 to
// 512.
std::optional<QString> NewNotesUserPageController::validationMessage(const QString& rawTitle, const QString& rawText) {
    const QString title = rawTitle.trimmed();
    const QString text = rawText.trimmed();
    if (!title.isEmpty() && title.size() < 3) return QStringLiteral("O título deve ter no mínimo 3 caracteres.");
    if (text.size() < 6) return QStringLiteral("O texto deve ter no mínimo 6 caracteres.");
    if (text.size() > kMaxText) return QStringLiteral("O texto deve ter no máximo 512 caracteres.");
    return std::nullopt;
}

void NewNotesUserPageController::handlePost() {
    const presenter::ErrorDialogOptions dialog{.title = QStringLiteral("Erro")};
    if (const auto message = validationMessage(m_title, m_text)) {
        presenter::ErrorSink::instance()->showError(*message, dialog);
        return;
    }
    // The request works on trimmed copies, so edits made while it is pending do not alter what is
    // sent.
    const QString title = m_title.trimmed();
    const QString text = m_text.trimmed();
    run(
        [title, text](presenter::RequestGuard guard) -> QCoro::Task<void> {
            // The text goes before the title; both are strings, so a swap would still compile.
            auto call = Api::post().insert(text, title);
            const PostEntity saved = co_await guard(std::move(call));
            presenter::UiFeedback::instance()->showToast(QStringLiteral("Anotação criada com sucesso"));
            // A failed call throws above, so the page closes only with a note that was saved.
            navigatorKey()->popWithResult(QVariant::fromValue(saved));
        },
        RunOptions{.overlay = true, .dialog = dialog});
}

// A value of another type clears the note, so the previous one does not stay on display.
void NotesDetailsUserPageController::setRecord(const QVariant& record) {
    m_note = memberRecordOf<PostEntity>(record).value_or(PostEntity{});
    emit recordChanged();
}

QString NotesDetailsUserPageController::imageUrl() const {
    const QString image = m_note.image.value_or(QString());
    return Valid::text(image) ? image.trimmed() : QString();
}

QString NotesDetailsUserPageController::contentFormat() const {
    switch (classifyText(m_note.content)) {
    case TextType::pure: return QStringLiteral("plain");
    case TextType::markdown: return QStringLiteral("markdown");
    case TextType::html:
    // Text that mixes HTML and Markdown is shown as HTML.
    case TextType::htmlAndMarkdown: break;
    }
    return QStringLiteral("html");
}

QString NotesDetailsUserPageController::dateText() const {
    return QzFormat::convertDate(m_note.createdAt.value_or(QString()), QStringLiteral("dd/MM/yyyy - HH:mm"));
}

}  // namespace velmar::member

#include "moc_notes_user_page_controller.cpp"
