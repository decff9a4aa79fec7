#pragma once

#include "core/features/payment/domain/entities/charge_entity.h"
#include "core/features/payment/domain/entities/payable_payment_entity.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace velmar::dashboard {

namespace account {
// [{label, value}] rows; a row whose value is not a usable text is left out.
class Rows {
public:
    void add(const QString& label, const std::optional<QString>& value);
    void add(const QString& label, const QString& value) { add(label, std::optional<QString>(value)); }
    QVariantList list() const { return m_rows; }

private:
    QVariantList m_rows;
};

// The details page's rows and the receipt's, for a receivable and its charge.
QVariantList payableDetailRows(const PayablePaymentEntity& payable, const ChargeEntity& charge);
QVariantList paymentReceiptRows(const PayablePaymentEntity& payable, const ChargeEntity& charge);
// The refund rows both show for a receivable of type "refund"; none otherwise.
void addRefundRows(Rows& rows, const PayablePaymentEntity& payable, const QString& operationLabel);
// {title, message, error, refundId} or an empty map.
QVariantMap statusCardMap(const PayablePaymentEntity& payable);
QVariantList payerRowsOf(const TransactionPaymentEntity& transaction);
// "Prefix: ID" in capitals, or "" when the identifier is not there.
QString idLine(const QString& prefix, const std::optional<QString>& id);
}  // namespace account

// A receivable's details with the charge behind it, fetched when the sheet opens; a failed
// fetch shows the dialog and closes the sheet.
class PayableDetailsPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant payable READ payable WRITE setPayable NOTIFY changed REQUIRED)
    // The charge has arrived; until then the page shows its loading placeholder.
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    Q_PROPERTY(QString amountText READ amountText NOTIFY changed)
    Q_PROPERTY(QVariantMap statusCard READ statusCard NOTIFY changed)
    // "Pagamento aprovado. Data prevista…", only for approved receivables; "" otherwise.
    Q_PROPERTY(QString approvedLine READ approvedLine NOTIFY changed)
    Q_PROPERTY(QString accrualText READ accrualText NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList payerRows READ payerRows NOTIFY changed)
    // Footer lines; "" when their identifier is absent.
    Q_PROPERTY(QString transactionLine READ transactionLine NOTIFY changed)
    Q_PROPERTY(QString identifierLine READ identifierLine NOTIFY changed)

public:
    explicit PayableDetailsPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant payable() const { return QVariant::fromValue(m_payable); }
    void setPayable(const QVariant& value);
    bool loaded() const { return m_charge.has_value(); }
    QString statusLabel() const;
    QString amountText() const;
    QVariantMap statusCard() const { return account::statusCardMap(m_payable); }
    QString approvedLine() const;
    QString accrualText() const;
    QVariantList rows() const;
    QVariantList payerRows() const;
    QString transactionLine() const;
    QString identifierLine() const;

    Q_INVOKABLE void initState();
    // The charge for the receipt sheet; invalid before it arrived.
    Q_INVOKABLE QVariant charge() const { return m_charge ? QVariant::fromValue(*m_charge) : QVariant(); }

signals:
    void changed();
    // The fetch failed and its dialog was closed: the sheet goes.
    void closeRequested();

private:
    PayablePaymentEntity m_payable;
    std::optional<ChargeEntity> m_charge;
};

// The receipt of a received payment, from its charge and receivable; the page and the shared
// image draw the same rows.
class PaymentReceiptState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant charge READ charge WRITE setCharge NOTIFY changed REQUIRED)
    Q_PROPERTY(QVariant payable READ payable WRITE setPayable NOTIFY changed REQUIRED)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QVariantMap statusCard READ statusCard NOTIFY changed)
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    Q_PROPERTY(QVariantList payerRows READ payerRows NOTIFY changed)
    Q_PROPERTY(QString transactionLine READ transactionLine NOTIFY changed)
    Q_PROPERTY(QString identifierLine READ identifierLine NOTIFY changed)

public:
    explicit PaymentReceiptState(QObject* parent = nullptr) : QObject(parent) {}

    QVariant charge() const { return QVariant::fromValue(m_charge); }
    void setCharge(const QVariant& value);
    QVariant payable() const { return QVariant::fromValue(m_payable); }
    void setPayable(const QVariant& value);
    QString dateText() const;
    QVariantMap statusCard() const { return account::statusCardMap(m_payable); }
    QVariantList rows() const { return account::paymentReceiptRows(m_payable, m_charge); }
    QVariantList payerRows() const { return account::payerRowsOf(m_charge.lastTransaction); }
    QString transactionLine() const;
    QString identifierLine() const;

signals:
    void changed();

private:
    ChargeEntity m_charge;
    PayablePaymentEntity m_payable;
};

}  // namespace velmar::dashboard
