#pragma once

#include "core/features/user/domain/entities/user.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>

namespace velmar {

// The signed-in member's profile form. Save sends the whole record with the changes and makes
// the answer the signed-in user, with the session tokens that are current when it arrives.
class EditUserPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString username MEMBER m_username NOTIFY formChanged)
    Q_PROPERTY(QString nickname MEMBER m_nickname NOTIFY formChanged)
    Q_PROPERTY(QString biography MEMBER m_biography NOTIFY formChanged)
    Q_PROPERTY(QString occupation MEMBER m_occupation NOTIFY formChanged)
    // A code ("male", "female"); empty: none chosen.
    Q_PROPERTY(QString gender MEMBER m_gender NOTIFY formChanged)
    // The picture's address; a new one only once its upload has finished.
    Q_PROPERTY(QString avatar MEMBER m_avatar NOTIFY formChanged)
    // Codes; empty: none chosen (a stored code outside the tables shows the hint).
    Q_PROPERTY(QString maritalStatus MEMBER m_maritalStatus NOTIFY formChanged)
    Q_PROPERTY(QString bloodType MEMBER m_bloodType NOTIFY formChanged)
    Q_PROPERTY(QString schooling MEMBER m_schooling NOTIFY formChanged)
    Q_PROPERTY(bool visibility MEMBER m_visibility NOTIFY formChanged)
    // The phone editor: region ("BR") and the number as typed.
    Q_PROPERTY(QString phoneRegion READ phoneRegion WRITE setPhoneRegion NOTIFY formChanged)
    Q_PROPERTY(QString phoneNumber READ phoneNumber WRITE setPhoneNumber NOTIFY formChanged)
    Q_PROPERTY(bool phoneValid READ phoneValid NOTIFY formChanged)
    Q_PROPERTY(bool phoneEditorOpen MEMBER m_phoneEditorOpen NOTIFY formChanged)
    // Error lines; empty: none.
    Q_PROPERTY(QVariant errors READ errors NOTIFY formChanged)
    // The topmost field with an error ("nickname", ..., "phone"); empty: none.
    Q_PROPERTY(QString firstInvalidField READ firstInvalidField NOTIFY formChanged)
    // Read-only rows from the user store's current user.
    Q_PROPERTY(QVariant rows READ rows NOTIFY userChanged)
    Q_PROPERTY(QVariantList maritalStatusOptions READ maritalStatusOptions CONSTANT)
    Q_PROPERTY(QVariantList schoolingOptions READ schoolingOptions CONSTANT)
    Q_PROPERTY(QVariantList bloodTypeOptions READ bloodTypeOptions CONSTANT)
    Q_PROPERTY(QVariantList genderOptions READ genderOptions CONSTANT)
    Q_PROPERTY(QVariantList phoneRegions READ phoneRegions CONSTANT)
public:
    explicit EditUserPageController(QObject* parent = nullptr);

    // Fills the form from the signed-in user.
    Q_INVOKABLE void initLoading();
    // Clears one error line ("username", "nickname", "biography", "maritalStatus", "gender",
    // "phone") when it is shown.
    Q_INVOKABLE void clearError(const QString& field);
    // Validates every rule and sets the error lines; false: nothing may be sent.
    Q_INVOKABLE bool isValid();
    // "Salvar": validates, sends, stores the answer; an incomplete form shows its dialog and invalidForm.
    Q_INVOKABLE void save();

    QString phoneNumber() const { return m_phoneNumber; }
    void setPhoneNumber(const QString& number);
    QString phoneRegion() const { return m_phoneRegion; }
    // Another country: the typed number is checked again against it.
    void setPhoneRegion(const QString& region);
    bool phoneValid() const { return m_phoneValid; }
    QVariantMap errors() const { return m_errors; }
    QString firstInvalidField() const;
    QVariantMap rows() const;
    static QVariantList maritalStatusOptions();
    static QVariantList schoolingOptions();
    static QVariantList bloodTypeOptions();
    static QVariantList genderOptions();
    static QVariantList phoneRegions();

    // The phone in international form ("+5511..."); empty when no number is typed.
    QString internationalPhone() const;
    // The record save sends.
    User changedUser(const User& current) const;

signals:
    void formChanged();
    void userChanged();
    void invalidForm();
    void saved();

private:
    void checkPhone();

    // The username as the service gave it, which is not judged again unless changed.
    QString m_storedUsername;
    QString m_username, m_nickname, m_biography, m_occupation, m_gender, m_avatar, m_maritalStatus, m_bloodType,
        m_schooling;
    bool m_visibility = true;
    QString m_phoneRegion = QStringLiteral("BR");
    QString m_phoneNumber;
    bool m_phoneValid = true;
    bool m_phoneEditorOpen = false;
    QVariantMap m_errors;
};

}  // namespace velmar
