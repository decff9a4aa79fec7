#pragma once

#include "dashboard/features/church/register/register_church_step_controller.h"

#include <QVariantList>

namespace velmar::church {

// "/auth/church/review": everything gathered, the terms, and the creation of the church.
class RegisterReviewChurchDashboardPageController : public RegisterChurchStepController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // "CNPJ: ...", "Nome: ...", "Telefone: ...", "E-mail: ...".
    Q_PROPERTY(QStringList churchLines READ churchLines NOTIFY recordChanged)
    // CEP, street, number, district, city, complement and reference point, with their fallbacks.
    Q_PROPERTY(QStringList addressLines READ addressLines NOTIFY recordChanged)
public:
    using RegisterChurchStepController::RegisterChurchStepController;

    QStringList churchLines() const;
    QStringList addressLines() const;

    // The copy that is sent: the masks gone from document, phone and CEP, the name trimmed.
    static RegisterChurchParams cleaned(const RegisterChurchParams& typed);

    // Keeps the record as the wizard state.
    Q_INVOKABLE void initState();
    // Opens the service's transparency page outside the program.
    Q_INVOKABLE void openTerms();
    // "Cadastrar igreja".
    Q_INVOKABLE void onPressed();
};

}  // namespace velmar::church
