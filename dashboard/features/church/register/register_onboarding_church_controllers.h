#pragma once

#include "core/features/cnpj/domain/entities/cnpj.h"
#include "dashboard/features/church/register/register_church_step_controller.h"

namespace velmar::church {

// "/auth/church/start": the welcome step; for a CNPJ it fetches the registry entry that prefills
// the registration.
class RegisterOnboardingDashboardPageController : public RegisterChurchStepController {
    Q_OBJECT
    QML_ELEMENT
    // The document as typed on the check page, with its mask (the navigation's record).
    Q_PROPERTY(QString document MEMBER m_document NOTIFY changed)
    // The document is a valid CNPJ: the notice on legal representation shows.
    Q_PROPERTY(bool isCnpj READ isCnpj NOTIFY changed)
public:
    using RegisterChurchStepController::RegisterChurchStepController;

    bool isCnpj() const;

    // The new registration from the registry entry (none for a CPF).
    static RegisterChurchParams prefilled(const QString& document, const std::optional<Cnpj>& entry);

    // "Cadastrar igreja".
    Q_INVOKABLE void onPressed();

signals:
    void changed();

private:
    QString m_document;
};

// "/auth/church/basic": the church's name, e-mail and phone.
class RegisterBasicChurchDashboardPageController : public RegisterChurchStepController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(QString email MEMBER m_email NOTIFY changed)
    // The phone to start the phone field from, in international form; "" for none.
    Q_PROPERTY(QString initialPhone READ initialPhone NOTIFY changed)
    // The phone field's number in international form, reported by the field.
    Q_PROPERTY(QString phone MEMBER m_phone NOTIFY changed)
    Q_PROPERTY(bool phoneValid READ phoneValid WRITE setPhoneValid NOTIFY changed)
    Q_PROPERTY(QString nameError READ nameError NOTIFY changed)
    Q_PROPERTY(QString emailError READ emailError NOTIFY changed)
    Q_PROPERTY(QString phoneError READ phoneError NOTIFY changed)
public:
    using RegisterChurchStepController::RegisterChurchStepController;

    QString initialPhone() const { return m_initialPhone; }
    bool phoneValid() const { return m_phoneValid; }
    // A validation report of the phone field: it clears the phone error.
    void setPhoneValid(bool valid);
    QString nameError() const { return m_nameError; }
    QString emailError() const { return m_emailError; }
    QString phoneError() const { return m_phoneError; }

    // A stored phone's digits, an old eight-digit mobile given its ninth digit, masked
    // "(00) 0000 0000" or "(00) 00000 0000"; "" below six characters.
    static QString prefillPhoneText(const QString& stored);

    Q_INVOKABLE void initState();
    Q_INVOKABLE void onPressed();

signals:
    void changed();

private:
    QString m_name, m_email, m_phone, m_initialPhone;
    bool m_phoneValid = false;
    QString m_nameError, m_emailError, m_phoneError;
};

}  // namespace velmar::church
