#pragma once

#include "core/features/document/domain/entities/document_entity.h"
#include "core/shared/presenter/state/record_form_page.h"

namespace velmar::document {

// "Detalhes": a new document (its file uploaded privately) or an existing one to edit, view or
// remove. System documents are read-only: nothing is saved or removed.
class DocumentDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // The stored file's address: the first upload of a new document, the record's otherwise.
    Q_PROPERTY(QString link READ link NOTIFY formChanged)
    Q_PROPERTY(QString tagInput READ tagInput WRITE setTagInput NOTIFY formChanged)
    Q_PROPERTY(QStringList tags READ tags NOTIFY formChanged)
    // Under the tag input; "" for none.
    Q_PROPERTY(QString tagError READ tagError NOTIFY formChanged)
    Q_PROPERTY(bool isSystemDocument READ isSystemDocument NOTIFY formChanged)
    Q_PROPERTY(QString mimeTypeText READ mimeTypeText NOTIFY formChanged)

public:
    explicit DocumentDetailsPageController(QObject* parent = nullptr) : presenter::RecordFormPage(parent) {}

    QString link() const { return m_link; }
    QString tagInput() const { return m_tagInput; }
    void setTagInput(const QString& text);
    QStringList tags() const { return m_tags; }
    QString tagError() const { return m_tagError; }
    bool isSystemDocument() const { return m_document && m_document->system; }
    QString mimeTypeText() const { return QStringLiteral("Tipo de arquivo: ") + (m_document ? m_document->mimeType : QString()); }
    std::optional<Problem> firstProblem() const override;

    // The "+" button: the trimmed input joins the tags unless a tag rule refuses it.
    Q_INVOKABLE void addTag();
    Q_INVOKABLE void removeTag(int index);
    // The uploader's stored addresses: the first becomes the link; none keeps it.
    Q_INVOKABLE void takeUploads(const QStringList& addresses);
    // Asks for a temporary address of the file; viewReady carries it.
    Q_INVOKABLE void viewDocument();
    // Opens the temporary address in the program the system has for it (web addresses only).
    Q_INVOKABLE void openExternally(const QString& address);

signals:
    void viewReady(const QString& address);

protected:
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    bool readOnly() const override { return isSystemDocument(); }

private:
    std::optional<DocumentEntity> m_document;
    QString m_title, m_description, m_link, m_tagInput, m_tagError;
    QStringList m_tags;
};

}  // namespace velmar::document
