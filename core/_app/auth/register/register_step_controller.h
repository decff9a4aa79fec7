#pragma once

#include "core/features/register/domain/entities/register_params.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

namespace velmar::auth {

// What every wizard step shares: the route's query (its redirect travels to the next step)
// and the record the step was opened with.
class RegisterStepController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("base of the registration steps")
    Q_PROPERTY(QVariantMap query MEMBER m_query NOTIFY queryChanged REQUIRED)
    // The RegisterParams passed with the navigation: the steps whose route carries one declare
    // `record` as a required property of their own (the first step and the password have none).

public:
    using PageController::PageController;

    QVariant record() const { return QVariant::fromValue(m_record); }
    void setRecord(const QVariant& record);
    const RegisterParams& routeRecord() const { return m_record; }

    // The wizard's record to build on: the wizard state, else the route's record.
    RegisterParams base() const;
    // Writes the record to the wizard state and pushes the next step with a copy that carries
    // no password: the typed password stays in the wizard's memory only.
    void continueTo(const QString& route, const RegisterParams& next);

signals:
    void queryChanged();
    void recordChanged();

protected:
    QVariantMap m_query;
    RegisterParams m_record;
};

}  // namespace velmar::auth
