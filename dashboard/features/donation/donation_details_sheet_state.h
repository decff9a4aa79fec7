#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace velmar::dashboard {

// What the details sheet of one donation received shows, worked out from the record: the stored
// status (not the list's visual one), the amounts, the label rows and the payment details.
class DonationDetailsSheetState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The DonationDetail shown.
    Q_PROPERTY(QVariant donation READ donation WRITE setDonation NOTIFY changed REQUIRED)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY changed)
    // paid, failure, pending, scheduled or other ("expired" from the service is "other").
    Q_PROPERTY(QString statusGlyph READ statusGlyph NOTIFY changed)
    Q_PROPERTY(bool paid READ paid NOTIFY changed)
    Q_PROPERTY(bool failure READ failure NOTIFY changed)
    Q_PROPERTY(QString gross READ gross NOTIFY changed)
    Q_PROPERTY(QString net READ net NOTIFY changed)
    // The giver's note; "" hides the "Descrição" box.
    Q_PROPERTY(QString observation READ observation NOTIFY changed)
    // [{label, value, glyph, thumbnail, roundThumbnail}] in the sheet's order.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)
    // [{label, value}] of "Mais informações"; empty without a last transaction.
    Q_PROPERTY(QVariantList paymentRows READ paymentRows NOTIFY changed)
    // "ID da transação: …"; "" when the record carries no identifier (the line is left out).
    Q_PROPERTY(QString transactionLine READ transactionLine NOTIFY changed)
    // "Mais informações" is open: the sheet lists the payment rows too.
    Q_PROPERTY(bool moreInformation READ moreInformation WRITE setMoreInformation NOTIFY changed)
    // The rows the sheet lists: `rows`, then the payment rows while "Mais informações" is open.
    Q_PROPERTY(QVariantList shownRows READ shownRows NOTIFY changed)

public:
    explicit DonationDetailsSheetState(QObject* parent = nullptr) : QObject(parent) {}

    QVariant donation() const { return QVariant::fromValue(m_donation); }
    void setDonation(const QVariant& value);
    QString statusLabel() const;
    QString statusGlyph() const;
    bool paid() const { return m_donation.paymentStatus == QLatin1String("paid"); }
    bool failure() const;
    QString gross() const;
    QString net() const;
    QString observation() const;
    QVariantList rows() const;
    QVariantList paymentRows() const;
    QString transactionLine() const;
    QVariantList shownRows() const;
    bool moreInformation() const { return m_moreInformation; }
    void setMoreInformation(bool open);

signals:
    void changed();

private:
    DonationDetail m_donation;
    bool m_moreInformation = false;
};

}  // namespace velmar::dashboard
