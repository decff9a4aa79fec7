#pragma once

#include "core/features/ministry/domain/entities/ministry.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QtQml/qqmlregistration.h>

namespace velmar::ministry {

// A new ministry or an existing one to edit or delete. The checks answer with a toast; the
// page closes with the stored ministry, or true after a delete.
class MinistryDetailsPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString subtitle MEMBER m_subtitle NOTIFY formChanged)
    Q_PROPERTY(QString content MEMBER m_content NOTIFY formChanged)
    // The cover's address; "" without one (also while a new upload runs).
    Q_PROPERTY(QString image MEMBER m_image NOTIFY formChanged)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY formChanged)
    // The phone field's number in international form ("" when none is valid) and what is typed.
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY formChanged)
    Q_PROPERTY(QString phoneTyped MEMBER m_phoneTyped NOTIFY formChanged)
    Q_PROPERTY(bool phoneValid MEMBER m_phoneValid NOTIFY formChanged)
    // The stored phone the field starts from, with a leading "+" ("" for none).
    Q_PROPERTY(QString initialPhone READ initialPhone NOTIFY formChanged)

public:
    explicit MinistryDetailsPageController(QObject* parent = nullptr);

    QString initialPhone() const { return m_initialPhone; }

    std::optional<Problem> firstProblem() const override;
    // The first check the form fails, as its toast text; "" when it may be sent.
    QString problemText() const;
    // A stored phone as the phone field reads it: "+" in front when missing; "" for none.
    static QString storedPhoneForField(const std::optional<QString>& phone);

protected:
    // Fills the form from the ministry to edit (a Ministry).
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    // The failed check answers as a toast, not a dialog.
    bool accepts() override;
    bool removable() const override { return m_ministry && m_ministry->id; }

private:
    std::optional<Ministry> m_ministry;
    QString m_title, m_subtitle, m_content, m_image, m_email, m_phone, m_phoneTyped, m_initialPhone, m_videoUrl;
    bool m_phoneValid = true;
};

}  // namespace velmar::ministry
