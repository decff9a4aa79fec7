#pragma once

#include "core/features/address/domain/entities/address.h"
#include "core/features/church/domain/entities/register_payment_params_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantMap>

#include <optional>

namespace velmar::payment_wizard {

// "/.../register/review": everything gathered, the representative's address and, for a company,
// the legal representative's profession, income and declaration; then the registration.
class RegisterReviewPaymentChurchDashboardPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY formChanged REQUIRED)
    Q_PROPERTY(bool company READ company NOTIFY formChanged)
    // Label and value pairs of the record for the review boxes: [{"label", "value"}].
    Q_PROPERTY(QVariantList holderRows READ holderRows NOTIFY formChanged)
    Q_PROPERTY(QVariantList bankRows READ bankRows NOTIFY formChanged)
    // The open church's rows and the signed-in user's, read-only.
    Q_PROPERTY(QVariant churchRows READ churchRowsMap CONSTANT)
    Q_PROPERTY(QVariantList managerRows READ managerRows CONSTANT)
    Q_PROPERTY(QString profession MEMBER m_profession NOTIFY formChanged)
    // Whole cents.
    Q_PROPERTY(qint64 monthlyIncome MEMBER m_monthlyIncome NOTIFY formChanged)
    Q_PROPERTY(bool legalRepresentative MEMBER m_legalRepresentative NOTIFY formChanged)
    // The chosen address as one line; empty: none chosen.
    Q_PROPERTY(QString addressText READ addressText NOTIFY formChanged)
public:
    using PageController::PageController;
    QVariant record() const { return QVariant::fromValue(m_record); }
    void setRecord(const QVariant& record);
    bool company() const { return m_record.type == u"company"; }
    QVariantList holderRows() const;
    QVariantList bankRows() const;
    static QVariantMap churchRowsMap();
    static QVariantList managerRows();
    QString addressText() const;

    // A company's profession starts with the signed-in user's occupation.
    Q_INVOKABLE void initState();
    // The address picker closed: an Address becomes the chosen one; anything else keeps it.
    Q_INVOKABLE void chooseAddress(const QVariant& picked);
    // "Começar receber pagamentos".
    Q_INVOKABLE void submit();
    RegisterPaymentChurch request() const;

signals:
    void formChanged();

private:
    RegisterPaymentChurch m_record;
    QString m_profession;
    qint64 m_monthlyIncome = 0;
    bool m_legalRepresentative = true;
    std::optional<Address> m_address;
};

}  // namespace velmar::payment_wizard
