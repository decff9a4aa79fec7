#pragma once

#include "core/shared/presenter/state/page_controller.h"

namespace velmar::roadmap {

// The feature-request form: three texts checked after trimming, a priority from 1 to 5 (2 at
// first), sent as feedback of type "request" with the texts as typed.
class RequestFeatureController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString product MEMBER m_product NOTIFY textsChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY textsChanged)
    Q_PROPERTY(QString impact MEMBER m_impact NOTIFY textsChanged)
    Q_PROPERTY(int priority READ priority WRITE setPriority NOTIFY priorityChanged)
    // The texts under the fields; "" when the field passes.
    Q_PROPERTY(QString productError READ productError NOTIFY errorsChanged)
    Q_PROPERTY(QString descriptionError READ descriptionError NOTIFY errorsChanged)
    Q_PROPERTY(QString impactError READ impactError NOTIFY errorsChanged)
public:
    explicit RequestFeatureController(QObject* parent = nullptr);

    int priority() const { return m_priority; }
    void setPriority(int priority);
    QString productError() const { return m_productError; }
    QString descriptionError() const { return m_descriptionError; }
    QString impactError() const { return m_impactError; }

    // "Enviar": checks the three texts, then sends under the loading overlay.
    Q_INVOKABLE void validateAndSubmit();

signals:
    void textsChanged();
    void priorityChanged();
    void errorsChanged();
    // The request was stored: the sheet closes.
    void sent();

private:
    QCoro::Task<void> submit(presenter::RequestGuard guard);

    QString m_product;
    QString m_description;
    QString m_impact;
    int m_priority = 2;
    QString m_productError;
    QString m_descriptionError;
    QString m_impactError;
};

}  // namespace velmar::roadmap
