#pragma once

#include "core/features/donation/domain/entities/donation.h"
#include "core/shared/presenter/state/record_form_page.h"

#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

// The donation option form: a new option for the current church, or an edit of the one the
// route carries (with its deletion). Closes with the stored option, or true after a deletion.
class CrudDonationPageController : public presenter::RecordFormPage {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY formChanged)
    Q_PROPERTY(QString description MEMBER m_description NOTIFY formChanged)
    // The cover's address; "" for none.
    Q_PROPERTY(QString cover MEMBER m_cover NOTIFY formChanged)
    Q_PROPERTY(bool creditCard MEMBER m_creditCard NOTIFY formChanged)
    Q_PROPERTY(bool pix MEMBER m_pix NOTIFY formChanged)
    Q_PROPERTY(bool boleto MEMBER m_boleto NOTIFY formChanged)
    Q_PROPERTY(bool publish MEMBER m_visibility NOTIFY formChanged)

public:
    explicit CrudDonationPageController(QObject* parent = nullptr) : RecordFormPage(parent) {}

    // The first failing check's message, or none: title of 4, description of 6 characters as
    // typed, and a published option needs a payment method.
    std::optional<QString> validationError() const;
    // The methods to send: the three switches in their order, then the opened option's other
    // methods, which the form does not show and keeps.
    QStringList paymentMethods() const;

    // Cover picker report: an address, or nothing (no cover).
    Q_INVOKABLE void setCoverUrl(const QVariant& url);

    std::optional<Problem> firstProblem() const override;

protected:
    bool load(const QVariant& record) override;
    QCoro::Task<QVariant> submit() const override;
    // A refusal shows the dialog, then the page closes without a result.
    QCoro::Task<bool> removeRecord() const override;
    QString savedToast(bool editing) const override;
    // Shows the "Erro de Validação" dialog on the first failing check.
    bool accepts() override;
    bool removable() const override { return m_opened && m_opened->id; }

private:
    std::optional<Donation> m_opened;
    QString m_title, m_description, m_cover;
    bool m_creditCard = true, m_pix = true, m_boleto = true;
};

}  // namespace velmar::dashboard
