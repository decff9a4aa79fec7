#pragma once

#include "core/features/apis/people_api.h"
#include "core/features/people/domain/entities/people.h"
#include "core/shared/presenter/pages/address_form_controller.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::people {

// What the CPF check does after a failure whose text is `text`.
enum class CheckFailure { OpenForm, OnlyCpf, ShowError };
// A valid CPF opens the new-person form with it; a valid CNPJ is refused with the CPF-only
// message (the form could never be sent); anything else is shown as it is.
CheckFailure afterCheckFailure(const QString& text);

// The add flow's first page: the CPF, checked with the service.
class CheckUserExistsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The CPF as shown, masked "000.000.000-00".
    Q_PROPERTY(QString document READ document WRITE setDocument NOTIFY documentChanged)
    // "Digite um CPF válido" after a refused check; "" otherwise (cleared by any edit).
    Q_PROPERTY(QString errorText READ errorText NOTIFY documentChanged)
public:
    explicit CheckUserExistsPageController(QObject* parent = nullptr) : PageController(parent) {}

    QString document() const { return m_document; }
    void setDocument(const QString& text);
    QString errorText() const { return m_error; }

    // Sets or clears the error; true when the CPF's check digits hold.
    Q_INVOKABLE bool isValid();
    // "Verificar" and Enter: the check, then the invitation or the new-person form.
    Q_INVOKABLE void onPressed();

signals:
    void documentChanged();

private:
    QString m_document;
    QString m_error;
};

// A registered user is invited to the church in the role chosen on the chips.
class UserExistsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The check's result (CheckIfPeopleExistsParams).
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // "member" at first; "visitor" or "attendee".
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY roleChanged)
    // [{value, label}] of the chips: member, visitor, attendee.
    Q_PROPERTY(QVariantList roleOptions READ roleOptions CONSTANT)
public:
    explicit UserExistsPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant record() const { return QVariant::fromValue(m_check); }
    void setRecord(const QVariant& record);
    QString role() const { return m_role; }
    void setRole(const QString& role);
    static QVariantList roleOptions();

    // "Enviar convite": the new link's page opens over the pending list, where the check was.
    Q_INVOKABLE void invite();
    Q_INVOKABLE void cancel();

signals:
    void recordChanged();
    void roleChanged();

private:
    CheckIfPeopleExistsParams m_check;
    QString m_role = QStringLiteral("member");
};

// The new-person form; its address part is the kit's postal-code form.
class AddPeoplePageController : public presenter::AddressFormController {
    Q_OBJECT
    QML_ELEMENT
    // The document text the check handed over.
    Q_PROPERTY(QString record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // The CPF masked, or "Sem CPF" when it has not 11 digits.
    Q_PROPERTY(QString document READ document NOTIFY recordChanged)
    Q_PROPERTY(QString photo MEMBER m_photo NOTIFY personChanged)
    Q_PROPERTY(QString name READ name WRITE setName NOTIFY personChanged)
    // "dd/MM/yyyy" as typed.
    Q_PROPERTY(QString birthday READ birthday WRITE setBirthday NOTIFY personChanged)
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY personChanged)
    Q_PROPERTY(QString maritalStatus MEMBER m_maritalStatus NOTIFY personChanged)
    Q_PROPERTY(QString gender MEMBER m_gender NOTIFY personChanged)
    // "member", "visitor" or "attendee".
    Q_PROPERTY(QString role MEMBER m_role NOTIFY personChanged)
    // "automatic" or "manual"; "automatic" empties the number.
    Q_PROPERTY(QString registrationMode READ registrationMode WRITE setRegistrationMode NOTIFY personChanged)
    Q_PROPERTY(QString registrationNumber MEMBER m_registrationNumber NOTIFY personChanged)
    Q_PROPERTY(QString note MEMBER m_note NOTIFY personChanged)
    // Street and neighbourhood opened for editing by hand.
    Q_PROPERTY(bool streetEditing MEMBER m_streetEditing NOTIFY formChanged)
    // The errors under the fields; "" for none.
    Q_PROPERTY(QString nameError READ nameError NOTIFY errorsChanged)
    Q_PROPERTY(QString birthdayError READ birthdayError NOTIFY errorsChanged)
    Q_PROPERTY(QString emailError READ emailError NOTIFY errorsChanged)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY errorsChanged)
    // "Mínimo de 2 caracteres." while the trimmed complement has one character.
    Q_PROPERTY(QString complementHelper READ complementHelper NOTIFY formChanged)
    Q_PROPERTY(QVariantList maritalOptions READ maritalOptions CONSTANT)
    Q_PROPERTY(QVariantList genderOptions READ genderOptions CONSTANT)
    Q_PROPERTY(QVariantList roleOptions READ roleOptions CONSTANT)
public:
    explicit AddPeoplePageController(QObject* parent = nullptr);

    QString record() const { return m_record; }
    void setRecord(const QString& document);
    QString document() const { return m_document; }
    QString name() const { return m_name; }
    void setName(const QString& text);
    QString birthday() const { return m_birthday; }
    void setBirthday(const QString& text);
    QString email() const { return m_email; }
    void setEmail(const QString& text);
    QString registrationMode() const { return m_registrationMode; }
    void setRegistrationMode(const QString& mode);
    QString nameError() const { return m_nameError; }
    QString birthdayError() const { return m_birthdayError; }
    QString emailError() const { return m_emailError; }
    QString phoneError() const { return m_phoneError; }
    QString complementHelper() const;
    static QVariantList maritalOptions();
    static QVariantList genderOptions();
    static QVariantList roleOptions();

    // The phone field's report: its number in international form ("" for none) and validity.
    Q_INVOKABLE void phoneReported(const QString& international, bool valid);
    // "Alterar CEP": the postal code and the place it found are cleared.
    Q_INVOKABLE void changeCep();
    // "Revisar dados": the checks; when they pass, reviewReady carries the review's values.
    Q_INVOKABLE void review();

    // Exactly 10 characters and an existing day ("29/02/2024" passes, "31/02/2023" fails).
    static bool isValidBirthday(const QString& text);
    // The address sent: only with latitude, city and street; none otherwise.
    std::optional<Address> reviewAddress() const;
    // The new person as the review sends it (the church is added there).
    NewPeople newPeople() const;

signals:
    void recordChanged();
    void personChanged();
    void errorsChanged();
    // The review sheet opens with these values (see ReviewAddPeoplePageController).
    void reviewReady(const QVariantMap& values);

protected:
    void onPostalCodeEdited(const QString& text) override;

private:
    void setError(QString& error, const QString& text);

    QString m_record, m_document, m_photo, m_name, m_birthday, m_email, m_registrationNumber, m_note;
    QString m_maritalStatus = QStringLiteral("single");
    QString m_gender = QStringLiteral("male");
    QString m_role = QStringLiteral("member");
    QString m_registrationMode = QStringLiteral("automatic");
    QString m_phone;
    bool m_phoneValid = false;
    bool m_documentInvalid = false;
    bool m_streetEditing = false;
    QString m_nameError, m_birthdayError, m_emailError, m_phoneError;
};

// The last look before the person is created; it lives in a sheet over the form.
class ReviewAddPeoplePageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // What the form handed over (AddPeoplePageController::reviewReady).
    Q_PROPERTY(QVariantMap values READ values WRITE setValues NOTIFY valuesChanged)
    // The lines of "Informações pessoais", in order.
    Q_PROPERTY(QStringList personalLines READ personalLines NOTIFY valuesChanged)
    // The lines of "Endereço pessoal"; empty without an address (no section).
    Q_PROPERTY(QStringList addressLines READ addressLines NOTIFY valuesChanged)
public:
    explicit ReviewAddPeoplePageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariantMap values() const { return m_values; }
    void setValues(const QVariantMap& values);
    QStringList personalLines() const;
    QStringList addressLines() const;

    // "Adicionar pessoa": the person is created; the sheet, the form and the check page close
    // and the people list gets the new link.
    Q_INVOKABLE void submit();

    // The values as the form's state holds them.
    static QVariantMap valuesOf(const NewPeople& people);
    NewPeople people() const;

signals:
    void valuesChanged();
    // The sheet closes before the pages beneath it do.
    void closeSheet();

private:
    QVariantMap m_values;
};

}  // namespace velmar::people
