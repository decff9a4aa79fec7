#pragma once

#include "core/features/testimony/domain/entities/testimony.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// What the form holds when "Salvar testemunho" is pressed.
struct TestimonyForm {
    QString text;
    std::optional<User> owner;
    std::optional<User> approver;
    std::optional<QString> category;  // a category name
    bool isPublic = true;
};

// Whether the form may be saved: a category, an owner and, for a new testimony, a text of at
// least 6 characters once trimmed (an edit cannot change its text, so it is not held to it).
bool testimonyFormComplete(const TestimonyForm& form, bool isNew);

// "Adicionar Testemunho" (no record: a testimony on behalf of a person of the church) and
// "Editar Testemunho" (the approval of an existing one). Closes with the saved Testimony.
class TestimonyDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isNew READ isNew NOTIFY formChanged)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY formChanged)
    // The owner's name, "" for none.
    Q_PROPERTY(QString ownerName READ ownerName NOTIFY formChanged)
    // The approver's name, "" for none.
    Q_PROPERTY(QString approverName READ approverName NOTIFY formChanged)
    Q_PROPERTY(bool hasApprover READ hasApprover NOTIFY formChanged)
    // [{value, label}] of the eight categories; value is the category's enumToString text.
    Q_PROPERTY(QVariantList categoryItems READ categoryItems CONSTANT)
    // The chosen category's enumToString text, "" for none.
    Q_PROPERTY(QString category READ category WRITE setCategory NOTIFY formChanged)
    Q_PROPERTY(bool isPublic READ isPublic WRITE setPublic NOTIFY formChanged)
    // New mode, or an edit of a testimony the system owns.
    Q_PROPERTY(bool showsPublic READ showsPublic NOTIFY formChanged)
    // Edit mode only: an insert takes no approver.
    Q_PROPERTY(bool showsApproval READ showsApproval NOTIFY formChanged)
public:
    explicit TestimonyDetailsPageController(QObject* parent = nullptr);

    bool isNew() const { return !editing(); }
    QString text() const { return m_form.text; }
    void setText(const QString& text);
    QString ownerName() const { return m_form.owner ? m_form.owner->name : QString(); }
    QString approverName() const { return m_form.approver ? m_form.approver->name : QString(); }
    bool hasApprover() const { return m_form.approver.has_value(); }
    QVariantList categoryItems() const;
    QString category() const;
    void setCategory(const QString& enumText);
    bool isPublic() const { return m_form.isPublic; }
    void setPublic(bool on);
    bool showsPublic() const { return !m_record || m_record->owner == QLatin1String("system"); }
    bool showsApproval() const { return m_record.has_value(); }
    const TestimonyForm& form() const { return m_form; }

    Q_INVOKABLE void pickOwner();
    // The signed-in user approves (replacing any approver shown).
    Q_INVOKABLE void approve();
    Q_INVOKABLE void removeApproval();

    // The people picker's users: the first of a non-empty list becomes the owner.
    void takeOwner(const std::optional<QList<User>>& users);

    std::optional<Problem> firstProblem() const override;

protected:
    // The Testimony passed with the navigation; anything else is a new one.
    bool load(const QVariant& record) override;
    void clear() override;
    QCoro::Task<QVariant> submit() const override;
    // Testimonies are not deleted from this page.
    bool removable() const override { return false; }
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    // The saved toast replaces whatever toasts are still showing.
    void finish(const QVariant& result, const QString& toast) override;

private:
    std::optional<Testimony> m_record;
    TestimonyForm m_form;
};

}  // namespace velmar::dashboard
