#pragma once

#include "core/features/church/domain/entities/register_church_params.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariant>

namespace velmar::church {

// What the wizard's steps share: the record each step was opened with, the value a field
// starts from (the wizard state first, then that record) and the move to the next step.
class RegisterChurchStepController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the church registration steps")
    // The RegisterChurchParams passed with the navigation: the steps whose route carries it
    // publish `record` as a required property of their own (the first pages have none).
public:
    using PageController::PageController;

    QVariant record() const { return m_record ? QVariant::fromValue(*m_record) : QVariant(); }
    void setRecord(const QVariant& record);
    const RegisterChurchParams& routeRecord() const;

    // A field's starting value: the wizard state's when it holds one, else the route record's.
    static QString prefill(const std::optional<QString>& stateValue, const std::optional<QString>& routeValue);
    QString prefill(std::optional<QString> RegisterChurchParams::*field) const;

    // Keeps the record as the wizard state and opens the next step with it.
    static void continueTo(const QString& route, const RegisterChurchParams& next);

    // The standard failure dialog of the wizard.
    static RunOptions dialogOptions(const QString& title = QStringLiteral("Ocorreu um erro"));

signals:
    void recordChanged();

protected:
    std::optional<RegisterChurchParams> m_record;
};

}  // namespace velmar::church
