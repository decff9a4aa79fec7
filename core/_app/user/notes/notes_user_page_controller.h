#pragma once

#include "core/features/post/domain/entities/post_entity.h"
#include "core/_app/user/member/member_list_page.h"

namespace velmar::member {

// The member's notes, 30 a page, as a list (the start) or a grid. A row is the note's map plus
// "dateText" (the creation day, local; "" when it does not parse) and "hasTitle".
class NotesUserPageController : public MemberListPage {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit NotesUserPageController(QObject* parent = nullptr);

    static QVariant rowOf(const PostEntity& note);

    // What the new-note page ("Adicionar": create()) closed with: a saved note reloads from the
    // first page; going back without saving changes nothing.
    void applyCreated(const QVariant& result);
    // A note's page only shows it, so the one result that comes back is a saved new note.
    void foldBackResult(const QVariant& result, const QVariant&) override { applyCreated(result); }
};

// "Nova anotação": the title and the text, checked, then saved as a private note.
class NewNotesUserPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY titleChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // The text's length over 512 (above 1 past the limit).
    Q_PROPERTY(qreal progress READ progress NOTIFY textChanged)
    // The text is longer than 512 characters: the bar turns to the error colour.
    Q_PROPERTY(bool overLimit READ overLimit NOTIFY textChanged)
public:
    static constexpr int kMaxText = 512;
    static constexpr int kMaxTitle = 100;

    explicit NewNotesUserPageController(QObject* parent = nullptr) : PageController(parent) {}

    QString title() const { return m_title; }
    void setTitle(const QString& t);
    QString text() const { return m_text; }
    void setText(const QString& t);
    qreal progress() const { return qreal(m_text.size()) / kMaxText; }
    bool overLimit() const { return m_text.size() > kMaxText; }

    // The message that refuses the fields; none when they may be sent.
    static std::optional<QString> validationMessage(const QString& title, const QString& text);

    // "Salvar".
    Q_INVOKABLE void handlePost();

signals:
    void titleChanged();
    void textChanged();

private:
    QString m_title;
    QString m_text;
};

// One note: its image, its content (plain, or rendered when it is HTML or Markdown) and date.
class NotesDetailsUserPageController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The PostEntity passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // "" when the note has no image.
    Q_PROPERTY(QString imageUrl READ imageUrl NOTIFY recordChanged)
    Q_PROPERTY(QString content READ content NOTIFY recordChanged)
    // "plain", "html" or "markdown".
    Q_PROPERTY(QString contentFormat READ contentFormat NOTIFY recordChanged)
    // createdAt as "dd/MM/yyyy - HH:mm", local.
    Q_PROPERTY(QString dateText READ dateText NOTIFY recordChanged)
public:
    explicit NotesDetailsUserPageController(QObject* parent = nullptr) : QObject(parent) {}

    QVariant record() const { return QVariant::fromValue(m_note); }
    void setRecord(const QVariant& record);
    QString imageUrl() const;
    QString content() const { return m_note.content; }
    QString contentFormat() const;
    QString dateText() const;

signals:
    void recordChanged();

private:
    PostEntity m_note;
};

}  // namespace velmar::member
