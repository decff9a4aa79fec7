#pragma once

#include "dashboard/features/church/register/register_church_step_controller.h"

namespace velmar::church {

// "/auth/church/onboarding": the church's CNPJ (or a CPF), checked with the service before the
// wizard goes on or sends the user to ask to join the church that already holds it.
class RegisterCheckCnpjDashboardPageController : public RegisterChurchStepController {
    Q_OBJECT
    QML_ELEMENT
    // The document as typed, with its mask; every change clears the error.
    Q_PROPERTY(QString document READ document WRITE setDocument NOTIFY changed)
    // The message under the field; "" for none.
    Q_PROPERTY(QString errorText READ errorText NOTIFY changed)
    // A valid CPF or CNPJ: "Continuar" is enabled.
    Q_PROPERTY(bool isValid READ isValid NOTIFY changed)
public:
    using RegisterChurchStepController::RegisterChurchStepController;

    QString document() const { return m_document; }
    void setDocument(const QString& text);
    QString errorText() const { return m_error; }
    bool isValid() const { return isValidated(m_document); }

    static bool isValidated(const QString& typed);

    // Restores the document of an abandoned registration.
    Q_INVOKABLE void initState();
    Q_INVOKABLE void onPressed();

signals:
    void changed();

private:
    void redirectNextPage();
    void linkToExistingChurch();
    void setError(const QString& text);

    QString m_document;
    QString m_error;
};

}  // namespace velmar::church
