#pragma once

#include "core/features/donationDetail/domain/entities/donation_detail.h"
#include "core/shared/presenter/state/page_controller.h"

#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace velmar::member {

// One of the member's donations. A stored "pending" status hands the whole page to the pending
// payment page; otherwise it shows the record it was given and calls nothing.
class DonationDetailsUserPageController : public presenter::PageController {
    Q_OBJECT
    QML_ELEMENT
    // The DonationDetail passed with the navigation.
    Q_PROPERTY(QVariant record READ record WRITE setRecord NOTIFY recordChanged REQUIRED)
    Q_PROPERTY(bool pending READ pending NOTIFY recordChanged)
    Q_PROPERTY(QString statusLabel READ statusLabel NOTIFY recordChanged)
    // "paid", "failure", "pending", "scheduled" or "other", from the stored status.
    Q_PROPERTY(QString glyph READ glyph NOTIFY recordChanged)
    Q_PROPERTY(bool struck READ struck NOTIFY recordChanged)
    Q_PROPERTY(QString amountText READ amountText NOTIFY recordChanged)
    // "" hides the "Descrição" box.
    Q_PROPERTY(QString observation READ observation NOTIFY recordChanged)
    // "Ver comprovante": paid donations only.
    Q_PROPERTY(bool showsReceipt READ showsReceipt NOTIFY recordChanged)
    // [{title, value, icon, image, round}]: the giving option, the church or the platform, the
    // date and the payment method.
    Q_PROPERTY(QVariantList cards READ cards NOTIFY recordChanged)
    Q_PROPERTY(bool showMoreInfo READ showMoreInfo NOTIFY showMoreInfoChanged)
    // [{title, value}] of the last transaction, while showMoreInfo.
    Q_PROPERTY(QVariantList paymentRows READ paymentRows NOTIFY showMoreInfoChanged)
    // "-" when neither the transaction nor the record names one.
    Q_PROPERTY(QString helpTransactionId READ helpTransactionId NOTIFY recordChanged)
public:
    explicit DonationDetailsUserPageController(QObject* parent = nullptr) : PageController(parent) {}

    QVariant record() const { return QVariant::fromValue(m_donation); }
    void setRecord(const QVariant& record);
    bool pending() const { return m_donation.paymentStatus == QLatin1String("pending"); }
    QString statusLabel() const;
    QString glyph() const;
    bool struck() const;
    QString amountText() const;
    QString observation() const;
    bool showsReceipt() const { return m_donation.paymentStatus == QLatin1String("paid"); }
    QVariantList cards() const;
    bool showMoreInfo() const { return m_showMoreInfo; }
    QVariantList paymentRows() const;
    QString helpTransactionId() const;

    Q_INVOKABLE void toggleMoreInfo();
    Q_INVOKABLE void openHelp();

signals:
    void recordChanged();
    void showMoreInfoChanged();

private:
    DonationDetail m_donation;
    bool m_showMoreInfo = false;
};

}  // namespace velmar::member
