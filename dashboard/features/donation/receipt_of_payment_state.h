#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

// The receipt of one paid donation, as rows: the page and the shared image draw the same ones.
class ReceiptOfPaymentState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant donation READ donation WRITE setDonation NOTIFY changed REQUIRED)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    // [{label, value}]: the amounts always, the rest only when the value is there.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // The payer block: shown only with a transaction that has a payer or a card.
    Q_PROPERTY(bool showsPayer READ showsPayer NOTIFY changed)
    Q_PROPERTY(QVariantList payerRows READ payerRows NOTIFY changed)
    // "ID da transação: …" / "Identificador: …"; "" when there is no such identifier.
    Q_PROPERTY(QString transactionLine READ transactionLine NOTIFY changed)
    Q_PROPERTY(QString identifierLine READ identifierLine NOTIFY changed)

public:
    explicit ReceiptOfPaymentState(QObject* parent = nullptr) : QObject(parent) {}

    QVariant donation() const { return QVariant::fromValue(m_donation); }
    void setDonation(const QVariant& value);
    QString dateText() const;
    QVariantList rows() const;
    bool showsPayer() const;
    QVariantList payerRows() const;
    QString transactionLine() const;
    QString identifierLine() const;

signals:
    void changed();

private:
    DonationDetail m_donation;
};

}  // namespace velmar::dashboard
