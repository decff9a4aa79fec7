#pragma once

#include "core/_app/auth/register/register_step_controller.h"

namespace velmar::auth {

// Step 5: shows the record and creates the account.
class RegisterReviewPageController : public RegisterStepController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    // The review's lines, in order: {heading} or {text}; built from the route's record.
    Q_PROPERTY(QVariantList personalLines READ personalLines NOTIFY recordChanged)
    Q_PROPERTY(QVariantList addressLines READ addressLines NOTIFY recordChanged)

public:
    explicit RegisterReviewPageController(QObject* parent = nullptr);

    QVariantList personalLines() const;
    QVariantList addressLines() const;

    Q_INVOKABLE void createAccount();
    Q_INVOKABLE void openTerms();
};

}  // namespace velmar::auth
